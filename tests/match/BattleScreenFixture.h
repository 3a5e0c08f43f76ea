/*
 * Sets up a playable battle screen that tests drive through injected input and read back from its
 * widgets. The constructor builds the canvas, the controller and the lane targets, while the
 * recording fakes are already in place through their seams. A test shapes a table with BattleTable
 * and hands it to Running, which starts the match; from then on it alternates input with Frame and
 * checks the screen, the controller or the fakes. The battle advances only when Frame is called,
 * so effects that need a controller update are not visible before it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "BattleScreenFakes.h"
#include "MatchSessionFixture.h"
#include "NamedObject.h"
#include "app/PlatformServices.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/testing/EngineTestKit.h"
#include "match/game/GameManager.h"
#include "match/view/GameViewBattle.h"
#include "match/view/ZolviGameViewController.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/battle/BattleScreenTemplates.h"
#include "ui/battle/ChatServices.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/PlayerUIScript.h"

namespace mavrel::screentest {

using matchtest::kMe;
using matchtest::kOpp;
using matchtest::kTable;

// The shell as the battle screen sees it.
class RecordingScreenShell : public BattleScreenShell {
public:
    bool isDialogShown() override { return dialogShown; }
    void showToast(const std::string& m) override { toasts.push_back(m); }
    void showExitDialog() override { ++exitDialogs; }
    void checkIfSwitchToMainScene(bool, bool) override { ++mainScenes; }
    void hideRematchNotification() override {}
    void hideMatchMakingInvite() override {}
    // The bytes are ignored and each call gives a new blank sprite, so image decoding plays no
    // part in these tests.
    std::shared_ptr<engine::Sprite> spriteFromBytes(const std::vector<std::uint8_t>&) override {
        return std::make_shared<engine::Sprite>();
    }

    bool dialogShown = false;
    std::vector<std::string> toasts;
    int exitDialogs = 0;
    int mainScenes = 0;
};

// The analytics events of the battle screen, one line each.
class RecordingAnalytics : public Analytics {
public:
    void LogLaneNotTouched() override { events.push_back("laneNotTouched"); }
    void LogPurchaseSpell(int cost) override { events.push_back("spell:" + std::to_string(cost)); }
    void LogPurchaseSaveCharSlot(int cost) override {
        events.push_back("slot:" + std::to_string(cost));
    }
    // The flag picks the whole word, so an expected line is either "addLocked" or "add".
    void LogAddCard(bool locked) override { events.push_back(locked ? "addLocked" : "add"); }
    std::vector<std::string> events;
};

// Quick chat's side of the controller: the predefined messages and what
// was sent.
class RecordingChat : public ChatController {
public:
    void SendChatMessage(const Jid& to, const std::string& text) override {
        // The address is cut to its bare form, so a test compares without the resource part.
        sent.push_back(to.BareJid().Str() + "|" + text);
    }
    void addChatToDataBase(const std::string&, const std::string&, const std::string&,
                           GameMessageType, const std::string&, bool) override {}
    std::vector<GameMessageStruct> getAllChatMessages(const std::string&) override { return {}; }
    std::optional<Jid> OwnAddress() override { return Jid(kMe); }
    std::string OwnName() override { return "Me"; }
    // Null stands for a list that has not arrived. Otherwise the pointer leads to the member
    // itself, so later changes to list show through it.
    const std::vector<GetPdmDataStruct>* PdmList() override { return hasList ? &list : nullptr; }

    bool hasList = false;  // until the controller has the list
    std::vector<GetPdmDataStruct> list;
    std::vector<std::string> sent;
};

// A logged-in session for the view controller.
class LoggedInViewSession : public GameViewSession {
public:
    bool HasNetworkHub() override { return true; }
    bool IsLoggedIn() override { return true; }
    void RejoinTable(const Jid& table) override { rejoins.push_back(table.Str()); }
    std::vector<std::function<void()>> SubscribeTableErrors(
        std::function<void(const std::string&)>, std::function<void(const std::string&)>) override {
        // Both handlers are dropped and no subscription is returned, so table errors cannot reach
        // the view controller through this session.
        return {};
    }
    std::vector<std::string> rejoins;
};

// Definitions of the test battle: a character per hand type, specials bound
// to card values, and two spells.
inline std::vector<playerInfo> Deck() {
    // Every unit gets the same four numbers, so units differ only in id, name, hand type and
    // combinations.
    auto unit = [](std::int32_t id, const char* name, HandType hand,
                   std::vector<std::vector<std::int32_t>> combos = {}) {
        playerInfo p = battletest::Unit(id, name, 100, 10, 50, 10);
        p.handTypeAllowed = hand;
        p.combination = std::move(combos);
        return p;
    };
    // Combinations overlap: the values 14, 14, 3 contain AcePair's whole list as well as that of
    // AcesAndThree. LateFlush carries two lists, so 10, 7, 2 is found only by looking past its
    // first.
    return {unit(1, "Knight", HandType::HighCard),
            unit(2, "Guard", HandType::Pair),
            unit(3, "AcePair", HandType::Pair, {{14, 14}}),
            unit(4, "AcesAndThree", HandType::Pair, {{14, 14, 3}}),
            unit(5, "Fives", HandType::Pair, {{5, 5, 5}}),
            unit(6, "LateFlush", HandType::Color, {{13, 12, 11}, {10, 7, 2}}),
            unit(7, "Flush", HandType::Color),
            battletest::Spell(SpellType::FREEZE, "Freeze", 1, 5),
            battletest::Spell(SpellType::CARPET_BOMB, "CarpetBomb", 10, 1)};
}

// The real battle screen built from its template, over the real battle
// controller and match model, with lane buildings under a main camera.
// Frame runs the controller's step, which runs the screen's own.
class BattleScreenTest : public matchtest::MatchSessionTest {
protected:
    // Integer division gives 33, so thirty frames advance 990 ms rather than a full second.
    static constexpr std::int64_t kFrameMs = 1000 / 30;

    BattleScreenTest() {
        auto& engine = kit.GetEngine();
        // Has to come before Instantiate below, which looks the canvas up by its template name.
        RegisterBattleScreenTemplates(engine);
        auto& cameraObject = kit.Make("MainCamera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        canvas = engine.Instantiate("BattleCanvas");
        screen = canvas->GetComponentInChildren<GamePlayUIScreen>(true);
        // The controller is given plain pointers to the clock, screen, shell and timer, so all
        // four must outlive it.
        manager = std::make_unique<GameManager>(
            GameManager::Services{&kit.clock.clock, screen, &battleShell, &timer, {}});
        for (std::int32_t id = 1; id <= 6; ++id) {
            // Puts the buildings in two facing rows of three: id 1 gets x = -2, id 2 gets 0, id 3
            // gets 2, and ids 4 to 6 repeat that on the other side.
            const float x = float((id - 1) % 3 - 1) * 2.0f;
            manager->AddBuilding(id, id <= 3 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD, x,
                                 id <= 3 ? 0.0f : 9.379f);
            BuildBuildingTarget(engine, id, {x, id <= 3 ? -3.0f : 3.0f, 10}, {1, 1, 1});
        }
        for (const playerInfo& def : Deck()) {
            engine.GetResources().AddSprite("CharacterSprites/character/" + def.characterName,
                                            FaceOf(def.characterName));
        }
        view = &kit.Make("ViewController").AddComponent<ZolviGameViewController>(nullptr);
        kit.Step(kFrameMs);  // every widget starts
    }
    // Ends the controller while the screen, the fakes and the seams still exist. A derived
    // fixture's members are gone by this point, so one that owns something the battle uses must
    // reset the manager in its own destructor; the second reset then does nothing.
    ~BattleScreenTest() override { manager.reset(); }

    static std::shared_ptr<engine::Sprite> FaceOf(const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        return sprite;
    }

    // A table whose own seat unlocks `unlocked` cards at tick 0 and the rest
    // of `cards` much later.
    ZolviGameTableInfoStruct BattleTable(const std::vector<std::int32_t>& cards,
                                         std::size_t unlocked) {
        ZolviGameTableInfoStruct t = matchtest::Table();
        t.deltaTime = 200;
        // One score is worth 10 in the live tests, so a single one can reach this margin. Tests
        // that play on raise it, as those do with 100.
        t.allowedScoreDiffForGameOver = 10;
        for (SeatInfoStruct& seat : t.m_seats) {
            seat.allAvailableCharacterList = Deck();
            seat.m_spellsAvialable = true;
            seat.m_gems = "30";
            seat.m_spellPriceCSV = "10,20";
            seat.m_saveCharCSV = "20,30";
        }
        auto& mine = t.m_seats[0];
        // With three cards and unlocked = 2 the ticks are 0, 0 and 100000. An unlocked count at or
        // above the number of cards opens them all at once.
        for (std::size_t i = 0; i < cards.size(); ++i)
            mine.cardSequenceList.emplace_back(cards[i], i < unlocked ? 0 : 100000);
        return t;
    }

    // The table applied and the battle started.
    void Running(const ZolviGameTableInfoStruct& table) {
        // The order matters: Start provides the game that the view receives, and the first Frame
        // lets the controller take up the table before startTimeNow. The loopback test likewise
        // waits for GameState::READY before starting.
        Start(table);
        view->setZolviGame(game());
        Frame();
        manager->startTimeNow(true);
        Frame();
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            kit.Step(kFrameMs);
            manager->Update();
        }
    }

    // Asked for afresh on each call, because the published game can be replaced.
    std::shared_ptr<ZolviDemoGame> game() { return ZolviDemoGame::getInstance(); }
    // The first object of the screen (inactive ones too) named by the
    // path's first part, then its children by name.
    engine::GameObject& Find(const std::string& path) {
        const auto slash = path.find('/');
        // Without a slash, substr takes the whole path and the child lookup is skipped.
        // "CardPanel/CharacterSelected" finds CardPanel first, then that child. A missing object
        // throws with its path, so the test fails there and not on a null reference.
        engine::GameObject* found = battletest::Named(*canvas, path.substr(0, slash));
        if (found != nullptr && slash != std::string::npos)
            found = found->FindChild(path.substr(slash + 1));
        if (found == nullptr)
            throw std::runtime_error("no object " + path);
        return *found;
    }
    engine::GameObject& Slot(int i) {
        return Find("CharacterToSpawnParent/CardSlot" + std::to_string(i));
    }
    // Card numbers in slot order; in the loopback test the slots left without an open card read
    // -11.
    std::vector<std::int32_t> Row() {
        std::vector<std::int32_t> row;
        for (const auto& slot : screen->playerUIScriptArray)
            row.push_back(slot->m_CardIndex);
        return row;
    }
    // Sends the press alone, with no release or click after it; a test that needs the full tap
    // uses the input's Click.
    void Tap(int slot) { kit.GetInput().Press(Slot(slot)); }
    engine::Vector2 ScreenOf(std::int32_t building) {
        // Repeats the constructor's target positions, so both must change together or drags miss
        // their lane. Building 5 gives x = 0, y = 3.
        const float x = float((building - 1) % 3 - 1) * 2.0f;
        const auto at = camera->WorldToScreenPoint({x, building <= 3 ? -3.0f : 3.0f, 10});
        return {at.x, at.y};
    }

    // Member order is a rule here: the kit comes first and so is destroyed last, and each fake
    // precedes the seam that refers to it. The seams are in place before the constructor body
    // builds the screen.
    engine::EngineTestKit kit;
    RecordingScreenShell screenShell;
    RecordingAnalytics analytics;
    RecordingChat chat;
    ScopedSeam<BattleScreenShell> screenShellSeam{screenShell};
    ScopedSeam<Analytics> analyticsSeam{analytics};
    ScopedSeam<ChatController> chatSeam{chat};
    LoggedInViewSession viewSession;
    ScopedSeam<GameViewSession> viewSessionSeam{viewSession};
    battletest::RecordingBattleShell battleShell;
    battletest::ManualTimer timer;
    // These four point into objects made through the kit and are never deleted here.
    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
    GamePlayUIScreen* screen = nullptr;
    ZolviGameViewController* view = nullptr;
    std::unique_ptr<GameManager> manager;
};

}  // namespace mavrel::screentest
