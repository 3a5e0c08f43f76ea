#pragma once

#include "ProgramLobby.h"
#include "app/shell/BattleScene.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "engine/GameObject.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "match/tutorial/Tutorial.h"
#include "testkit/FrameSteps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace mavrel::testkit {

// The program's lobby as a returning guest meets it (the guided battle
// played, the battle scene at hand), taken by taps where things were drawn.
class LobbyRoad : public ::testing::Test, protected ProgramLobby {
protected:
    void SetUp() override {
        engine.RegisterScene(1, std::string(MainApplication::kBattleScene), BuildBattleScene);
        AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
        ASSERT_TRUE(Until([&] { return MainPanelShown(); })) << Stalled();
    }

    bool Until(const std::function<bool()>& condition, int seconds = 20) {
        return StepFramesUntil(engine, condition, std::chrono::seconds(seconds));
    }
    // Where `object` is drawn in a new frame; nothing when it is not.
    std::optional<engine::Rect> Drawn(const engine::GameObject& object) {
        renderer.Draw(painter);
        return renderer.ScreenRectOf(object);
    }
    // Whether what is drawn on top at `object`'s centre is it.
    bool OnTop(engine::GameObject& object) {
        const auto drawn = Drawn(object);
        return drawn.has_value() && renderer.HitTest(drawn->Centre()) == &object;
    }
    // A tap where `object` was drawn, once it is drawn on top there.
    void Tap(engine::GameObject& object) {
        ASSERT_TRUE(Until([&] { return OnTop(object); }, 5)) << object.Name() << " is on top";
        const auto at = Drawn(object)->Centre();
        engine.GetInput().Press(object, at);
        engine.GetInput().Release(&object, at);
        engine.Step(1.0 / 30);
    }

    engine::Renderer renderer{engine};
    engine::RecordingPainter painter{1080, 1920};
};

}  // namespace mavrel::testkit
