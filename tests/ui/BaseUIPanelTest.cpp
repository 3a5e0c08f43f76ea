#include "engine/testing/EngineTestKit.h"
#include "ui/lobby/BaseUIPanel.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

struct CountingPanel : BaseUIPanel {
    int backs = 0;
    void HandleBackButtonPressedEvent() override { ++backs; }
};

// A panel that must not react to the key replaces the step with its own.
struct DeafPanel : CountingPanel {
    void OnFrame() override {}
};

TEST(BaseUIPanelTest, BackKeyReachesPanelsKeepingTheBaseStepOnly) {
    engine::EngineTestKit kit;
    auto& hearing = kit.Make("Login").AddComponent<CountingPanel>();
    auto& deaf = kit.Make("MainMenu").AddComponent<DeafPanel>();
    kit.Step();
    EXPECT_EQ(hearing.backs, 0);

    kit.GetInput().PressBackKey();
    kit.Step();
    kit.Step();
    EXPECT_EQ(hearing.backs, 1) << "one press, one call, in the frame it went down";
    EXPECT_EQ(deaf.backs, 0);
}

}  // namespace
}  // namespace mavrel
