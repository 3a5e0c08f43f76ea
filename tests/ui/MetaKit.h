/*
 * Provides the surroundings for tests of the store and chest screens: settings in memory, a
 * temporary data folder, the controller, chest pictures and the popup host, with a shell and
 * analytics that write each recorded request as a line of text. MetaKit installs these in its
 * constructor, settings before controller and pictures before popups, and removes them in the
 * opposite sense, engine first. Tests move it by frames, on a manual clock through Step and
 * StepFor, or against a test server through StepUntil, and then compare the recorded lines.
 */
#pragma once

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/characters/CharacterUIManager.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Clock.h"
#include "device/Config.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "testkit/FrameSteps.h"
#include "testkit/TempDir.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::metatest {

// Writes what the store and chest screens asked of the shell, one line each.
class StoreRecordingShell : public Shell {
public:
    void showWaitingForServerUI(const std::string& text) override { Add("wait:" + text); }
    void hideWaitingForServerUI() override { Add("hideWait"); }
    using Shell::showDialog;
    void showDialog(const std::string& heading, const std::string& text, DialogType type) override {
        // The type is written as its enum number, so a line reads "dialog:heading|text|number" and
        // changes if the enum is reordered.
        Add("dialog:" + heading + "|" + text + "|" + std::to_string(static_cast<int>(type)));
    }
    void showNotification(const std::string& text, bool, NotificationType) override {
        Add("notify:" + text);
    }
    void showToast(const std::string& text) override { Add("toast:" + text); }
    // These overrides leave no line, so such calls don't disturb a test that compares the whole
    // list.
    void queueAdminMessage(const std::string&, const std::string&, const std::string&) override {}
    void changeLoadingText(const std::string&) override {}
    void updateDataLoading(float) override {}
    void checkIfSwitchToMainScene(bool, bool) override { Add("switch"); }
    int ActiveSceneIndex() override { return 0; }
    float DataLoadingFill() override { return 1; }

    std::vector<std::string> calls;

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

// Writes each analytics event as a name, then ':' and its values parted by '|'. Chest types appear
// as their enum numbers and flags as 1 or 0.
class StoreRecordingAnalytics : public Analytics {
public:
    void LogOpenWinChest(EChestType type) override {
        Add("open_win_chest:" + std::to_string(static_cast<int>(type)));
    }
    void LogOpenFreeChest(bool available) override {
        Add(std::string("open_free_chest:") + (available ? "1" : "0"));
    }
    void LogOpenCrownChest(bool available) override {
        Add(std::string("open_crown_chest:") + (available ? "1" : "0"));
    }
    void LogStartChestUnlock(EChestType type, const std::string& arena, int gems,
                             const std::string& time) override {
        Add("start_unlock:" + std::to_string(static_cast<int>(type)) + "|" + arena + "|" +
            std::to_string(gems) + "|" + time);
    }
    // The arena is left out of this line and the next event's, unlike start_unlock: type 2 for 10
    // gems with time "3h" gives "open_with_gems:2|10|3h".
    void LogOpenChestWithDiamond(EChestType type, const std::string&, int gems,
                                 const std::string& time) override {
        Add("open_with_gems:" + std::to_string(static_cast<int>(type)) + "|" +
            std::to_string(gems) + "|" + time);
    }
    void LogOpenOtherChestWithDiamond(EChestType type, const std::string&, int gems,
                                      const std::string& time) override {
        Add("open_other_with_gems:" + std::to_string(static_cast<int>(type)) + "|" +
            std::to_string(gems) + "|" + time);
    }
    void LogOfferClicked() override { Add("offer_clicked"); }
    void LogWatchVideoClicked() override { Add("watch_video_clicked"); }
    void LogWatchTapjoy() override { Add("watch_tapjoy"); }
    void LogTrasureChestBuy() override { Add("treasure_chest_buy"); }
    void LogTreasureChestClicked(const std::string& name, std::int64_t gems) override {
        Add("treasure_chest_clicked:" + name + "|" + std::to_string(gems));
    }

    std::vector<std::string> events;

private:
    void Add(std::string line) { events.push_back(std::move(line)); }
};

// The lobby as the store and chest screens see it on a manual clock: the
// settings store, the controller (not logged in) on its long-lived object, a
// recording shell and analytics, and the popup host with its popups.
struct MetaKit {
    // With a port the controller points at the test server there and the
    // engine runs on the real clock; without, on a manual one.
    explicit MetaKit(std::uint16_t port = 0) {
        if (port == 0) {
            clock.emplace();
        } else {
            // The configuration must be current before MainApp is created below, so that the
            // controller can find the test server's port.
            Config config;
            config.chatHost = "127.0.0.1";
            config.chatPort = port;
            Config::SetCurrent(config);
            DeviceNetworkInformation::IsNetworkAvailable = true;
        }
        AppData::SetFolders(folder.path());
        keys = std::make_unique<ProtectedKeyStore>(folder.path());
        AppSettings::Install(store, *keys);
        auto& controller = Make("MainApplication");
        engine.KeepAlive(controller);
        app = &controller.AddComponent<MainApp>(store);
        // Registers 8 boxes in 2 states, 16 textures of one pixel. The closed wooden box is
        // "chestbox/woodenbox" and the open one "chestbox/woodenboxopen"; each texture's name is
        // its key without the folder, which tells the pictures apart.
        for (const char* box : {"woodenbox", "crownbox", "silverbox", "goldbox", "magicalbox",
                                "supermagicalbox", "legendarybox", "offerbox"}) {
            for (const std::string state : {"", "open"}) {
                auto texture = std::make_shared<engine::Texture>(1, 1);
                texture->name = box + state;
                engine.GetResources().AddTexture("chestbox/" + texture->name, texture);
            }
        }
        auto grey = std::make_shared<engine::Material>();
        grey->greyScale = true;
        engine.GetResources().AddMaterial("UiGreyScale", grey);
        lobby = &Make("Lobby");
        // Built after the textures and the grey material are registered, so the popups can find
        // them from the start.
        host = &BuildSubScreenPopUps(*lobby);
        Step();
    }
    ~MetaKit() {
        // The engine's objects, the controller among them, must go while the settings they use are
        // still installed. After this line the engine reference and the raw pointers are no longer
        // valid.
        engineOwner.reset();
        AppSettings::Reset();
        Config::SetCurrent(Config());
    }

    engine::GameObject& Make(std::string name, engine::GameObject* parent = nullptr) {
        return engine.CreateObject(std::move(name), parent);
    }
    // One frame of `ms` milliseconds (the manual clock moves with it).
    void Step(std::int64_t ms = 20) {
        // The clock moves before the frame runs, so code in the frame already reads the new time.
        // With a port there is no manual clock, and ms only sets the frame length given to the
        // engine.
        if (clock)
            clock->clock.Advance(ms);
        engine.Step(static_cast<double>(ms) / 1000.0);
    }
    // Runs whole frames, so the time is rounded up: 50 ms in frames of 20 runs three frames, 60
    // ms. frameMs must be above zero or the loop doesn't end.
    void StepFor(std::int64_t ms, std::int64_t frameMs = 20) {
        for (std::int64_t done = 0; done < ms; done += frameMs)
            Step(frameMs);
    }
    // Moves time without running a frame, as if the app had been paused; the next Step sees the
    // jump. It needs the manual clock, so use it only on a kit made without a port.
    void Advance(std::int64_t ms) { clock->clock.Advance(ms); }
    // Real frames until the condition holds; false when it never did.
    bool StepUntil(const std::function<bool()>& condition) {
        return testkit::StepFramesUntil(engine, condition);
    }
    // Waits until the log shows the callback handled at least `times` times. Earlier handlings
    // still in the log count too, so waiting for a second one needs times = 2.
    bool StepUntilHandled(const std::string& callbackName, std::size_t times = 1) {
        return StepUntil([&] { return testkit::HandledCount(log, callbackName) >= times; });
    }

    // Characters in the catalogue: (id, name, level, current XP, target XP,
    // spell).
    struct Card {
        int id;
        std::string name;
        int level;
        int xp;
        int target;
        bool spell = false;
        // Used for characters only; for a spell Catalogue ignores it and stores HandType::Nothing.
        HandType hand = HandType::Pair;
    };
    void Catalogue(const std::vector<Card>& cards) {
        auto& catalogue = CharacterUIManager::Instance();
        for (const Card& c : cards) {
            // Each card gets its own record, because the catalogue is handed a shared pointer and
            // one reused record could change cards added before.
            auto r = std::make_shared<ZolviGameCharacterDetailsStruct>();
            r->m_charID = c.id;
            r->m_name = c.name;
            r->m_level = c.level;
            r->m_currentXP = c.xp;
            r->m_targetXP = c.target;
            r->elementType = c.spell ? ElementType::spell : ElementType::character;
            r->m_combName = c.spell ? HandType::Nothing : c.hand;
            catalogue.UpdateCharacterData(r);
        }
    }

    // The name of the picture an image shows; "" for none.
    static std::string Picture(const engine::Image* image) {
        return image != nullptr && image->sprite ? image->sprite->name : std::string();
    }

    // Declared first, so it is there before the other members are built and goes after them.
    LogCapture log;
    // Empty when the kit was made with a port; Step tests it to know whether there is a clock to
    // move.
    std::optional<ScopedManualClock> clock;
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    std::unique_ptr<ProtectedKeyStore> keys;
    StoreRecordingShell shell;
    StoreRecordingAnalytics analytics;
    // Each seam is declared after the recorder it refers to, so it is destroyed first.
    ScopedSeam<Shell> shellSeam{shell};
    ScopedSeam<Analytics> analyticsSeam{analytics};
    // Held by pointer so that the destructor can end the engine early, ahead of the settings and
    // the other members.
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
    engine::Engine& engine = *engineOwner;
    MainApp* app = nullptr;
    engine::GameObject* lobby = nullptr;
    SubScreenPopUps* host = nullptr;
};

}  // namespace mavrel::metatest
