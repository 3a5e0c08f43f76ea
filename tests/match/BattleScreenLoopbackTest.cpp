#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleScreenFakes.h"
#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "engine/Camera.h"
#include "engine/Sprite.h"
#include "match/game/GameManager.h"
#include "match/session/AppDelegate.h"
#include "match/session/ZolviDemoGame.h"
#include "ui/battle/BattleScreenTemplates.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/PlayerUIScript.h"
#include "xmpp/xml/XmlElement.h"

namespace mavrel {
namespace {

using ::testing::ElementsAre;

const std::string kSpawnNs = "prux:iq:spawn:character";

// The element of every deploy the server received, in order.
std::vector<std::string> DeployedElements(const DevServer& server) {
    std::vector<std::string> elements;
    for (const auto& stanza : server.Stanzas()) {
        const XmlElement* q = stanza->FirstNamed(QName(kSpawnNs, "query"));
        if (q == nullptr)
            continue;
        const XmlElement* spell = q->FirstNamed(QName(kSpawnNs, "spell"));
        elements.emplace_back(
            (spell != nullptr ? spell : q)->TextNamed(QName(kSpawnNs, "elementid")));
    }
    return elements;
}

// The real battle screen on the controller's engine, against the test
// server: the table the server pushes fills the screen, and the player's
// drags, injected through the engine's input, deploy at the server. The
// battle controller's frame runs from a frame hook, as its scene component
// will; the start the server pushes is handed to it the same way the view
// controller will hand it over.
TEST(BattleScreenLoopbackTest, TheServersTableFillsTheScreenAndDragsDeployThere) {
    struct EndMatch {
        ~EndMatch() { ZolviDemoGame::Publish(nullptr); }
    } endMatch;
    LoginServer peer;
    ControllerHarness h(peer.port);
    auto& engine = *h.engine;
    auto* hub = dynamic_cast<AppDelegate*>(h.app->getAppDelegate());
    ASSERT_NE(hub, nullptr);
    std::vector<int> kinds;
    hub->OnUpdateUIOnNetworkEvent.Add(
        [&](const ZolviGameAnimations& a) { kinds.push_back(static_cast<int>(a.m_event)); });

    RegisterBattleScreenTemplates(engine);
    for (const char* name : {"Knight", "Giant", "Freeze"}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        engine.GetResources().AddSprite(std::string("CharacterSprites/character/") + name, sprite);
    }
    auto& cameraObject = engine.CreateObject("MainCamera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto* canvas = engine.Instantiate("BattleCanvas");
    auto* screen = canvas->GetComponentInChildren<GamePlayUIScreen>(true);
    battletest::RecordingBattleShell shell;
    GameManager manager({nullptr, screen, &shell, nullptr, {}});
    for (std::int32_t id = 1; id <= 6; ++id) {
        const float x = float((id - 1) % 3 - 1) * 2.0f;
        manager.AddBuilding(id, id <= 3 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD, x,
                            id <= 3 ? 0.0f : 9.379f);
        BuildBuildingTarget(engine, id, {x, id <= 3 ? -3.0f : 3.0f, 10}, {1, 1, 1});
    }
    bool started = false;
    const auto hook = engine.AddFrameHook([&] {
        manager.Update();
        if (!started && std::count(kinds.begin(), kinds.end(), 78) > 0 &&
            manager.gameState() == GameState::READY) {
            started = true;
            manager.startTimeNow(true);
        }
    });

    h.app->doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    h.app->joinTable("", false);
    ASSERT_TRUE(h.StepUntil([&] { return manager.gameState() == GameState::RUNNING; }));

    // The server's seat: cards 1 to 4 open at tick 0, Freeze to cast, the
    // Knight saved, two slots bought.
    std::vector<std::int32_t> row;
    for (const auto& slot : screen->playerUIScriptArray)
        row.push_back(slot->m_CardIndex);
    EXPECT_THAT(row, ElementsAre(1, 2, 3, 4, -11, -11));
    ASSERT_EQ(screen->spellItemArray[0]->spellType, SpellType::FREEZE);
    ASSERT_EQ(screen->addCharacterItemArray[0]->elementId, 101);
    EXPECT_FALSE(screen->addCharacterItemArray[1]->isLocked);
    EXPECT_TRUE(screen->addCharacterItemArray[2]->isLocked);

    // Taps choose cards.
    auto& input = engine.GetInput();
    input.Press(screen->playerUIScriptArray[0]->Object());
    input.Press(screen->playerUIScriptArray[3]->Object());
    EXPECT_EQ(screen->getCardSelected(), (std::vector<std::int32_t>{1, 4}));

    // My side's lane building, where the drags end.
    std::int32_t mine = 0;
    for (const auto& b : manager.buildings()) {
        if (b->shown && mine == 0)
            mine = b->Id;
    }
    ASSERT_NE(mine, 0);
    const float x = float((mine - 1) % 3 - 1) * 2.0f;
    const auto at = camera.WorldToScreenPoint({x, mine <= 3 ? -3.0f : 3.0f, 10});
    const engine::Vector2 lane{at.x, at.y};
    const auto drag = [&](engine::GameObject& control) {
        input.Press(control);
        input.Drag(lane);
        input.EndDrag(lane);
        input.Release(nullptr, lane);
    };

    drag(screen->spellItemArray[0]->Object());
    ASSERT_TRUE(h.StepUntil([&] { return std::count(kinds.begin(), kinds.end(), 66) >= 1; }));
    drag(screen->addCharacterItemArray[0]->Object());
    // The second deploy waits for the first one's reply, then goes; the
    // server echoes both and its scripted opponent deploys after the second.
    ASSERT_TRUE(h.StepUntil([&] { return std::count(kinds.begin(), kinds.end(), 66) >= 3; }));
    EXPECT_THAT(DeployedElements(peer.server), ElementsAre("19", "101"));
    engine.RemoveFrameHook(hook);
}

}  // namespace
}  // namespace mavrel
