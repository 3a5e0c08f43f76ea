/*
 * Checks scene switching and object templates on an engine stepped by hand. Scenes and templates
 * are registered as builder functions, which run when a scene is loaded or a template
 * instantiated. A load asked for between frames takes effect before the call returns, one asked
 * for during a frame waits for its end, and an asynchronous one can be held back by its activation
 * flag. Objects of the old scene are destroyed in the swap unless they were marked with KeepAlive.
 */
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

// Shared by all tests in the process and written from OnDestroy, so SetUp clears it before each
// scene test.
std::vector<std::string> destroyed;

struct Named : Component {
    void OnDestroy() override { destroyed.push_back(Object().Name()); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        destroyed.clear();
        kit.engine.RegisterScene(0, "lobby", [](Engine& e) {
            e.CreateObject("MainMenu").AddComponent<Named>();
            auto& controller = e.CreateObject("GameController");
            controller.SetTag("GameController");
            controller.AddComponent<Named>();
        });
        kit.engine.RegisterScene(
            1, "mavrel", [](Engine& e) { e.CreateObject("GameManager").AddComponent<Named>(); });
    }
    EngineTestKit kit;
};

TEST_F(SceneTest, LoadReplacesTheSceneButKeepsKeptObjects) {
    ASSERT_TRUE(kit.engine.LoadScene(0));
    EXPECT_EQ(kit.engine.ActiveSceneIndex(), 0);
    kit.engine.KeepAlive(*kit.engine.FindWithTag("GameController"));
    kit.Step();
    ASSERT_TRUE(kit.engine.LoadScene("mavrel"));
    EXPECT_EQ(kit.engine.ActiveSceneIndex(), 1);
    EXPECT_EQ(kit.engine.ActiveSceneName(), "mavrel");
    // Exactly one entry: the kept controller also carries Named and would have added its name had
    // it been destroyed.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"MainMenu"}));
    EXPECT_NE(kit.engine.Find("GameController"), nullptr);
    EXPECT_NE(kit.engine.Find("GameManager"), nullptr);
    EXPECT_EQ(kit.engine.Find("MainMenu"), nullptr);
}

TEST_F(SceneTest, LoadAskedDuringAFrameHappensAtItsEnd) {
    struct Loader : Component {
        bool sawOldScene = false;
        void OnFrame() override {
            GetEngine().LoadScene(1);
            sawOldScene = GetEngine().ActiveSceneIndex() == 0;
        }
    };
    kit.engine.LoadScene(0);
    auto& loader = kit.Make("loader").AddComponent<Loader>();
    Ref<Loader> ref(&loader);
    // The loader was made while scene 0 was active, so without this the swap would destroy it
    // before its field is read below.
    kit.engine.KeepAlive(loader.Object());
    // One frame only: OnFrame overwrites sawOldScene each time, and in a second frame the active
    // index would already be 1.
    kit.Step();
    EXPECT_TRUE(loader.sawOldScene);
    EXPECT_EQ(kit.engine.ActiveSceneIndex(), 1);
    EXPECT_TRUE(ref);
}

TEST_F(SceneTest, AsyncLoadIsHeldUntilActivationIsAllowed) {
    struct Waiter : Component {
        std::int64_t resumedAt = 0;
        Routine Wait(std::shared_ptr<SceneLoad> load) {
            co_await WaitFor(load);
            resumedAt = GetEngine().Time().FrameCount();
        }
    };
    kit.engine.LoadScene(0);
    auto& waiter = kit.Make("waiter").AddComponent<Waiter>();
    // The waiter must survive the swap to be resumed after it.
    kit.engine.KeepAlive(waiter.Object());
    auto load = kit.engine.LoadSceneAsync("mavrel");
    ASSERT_NE(load, nullptr);
    load->allowActivation = false;
    waiter.StartRoutine(waiter.Wait(load));
    kit.Frames(3);
    EXPECT_TRUE(load->IsReady());
    // A held load stops at 0.9: it is ready but not done, and the old scene stays in place.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(kit.engine.ActiveSceneIndex(), 0);
    EXPECT_NE(kit.engine.Find("MainMenu"), nullptr);

    load->allowActivation = true;
    kit.Step();  // frame 4: swapped at its end
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(kit.engine.ActiveSceneIndex(), 1);
    EXPECT_EQ(kit.engine.Find("MainMenu"), nullptr);
    // Zero means not resumed yet: the swap came at the end of frame 4, after that frame's waits
    // were checked, so the routine goes on in frame 5.
    EXPECT_EQ(waiter.resumedAt, 0);
    kit.Step();
    EXPECT_EQ(waiter.resumedAt, 5);
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
    EXPECT_FALSE(kit.engine.LoadScene(7));
    EXPECT_FALSE(kit.engine.LoadScene("nowhere"));
    EXPECT_EQ(kit.engine.LoadSceneAsync(7), nullptr);
    // No load has succeeded, so there is no active scene, which reads as -1.
    EXPECT_EQ(kit.engine.ActiveSceneIndex(), -1);
}

TEST_F(SceneTest, SceneLoadedEventNamesTheIndex) {
    std::vector<int> loaded;
    // Declared after loaded, so the subscription ends before the vector its callback writes to.
    EventSubscription sub(kit.engine.sceneLoaded, [&](int i) { loaded.push_back(i); });
    kit.engine.LoadScene(0);
    kit.engine.LoadScene(1);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
}

// ---- templates

struct Bubble : Component {
    // Not owned; stays null when the path or the Label on it is missing.
    Label* text = nullptr;
    void OnCreate() override {
        // The whole tree exists by the time creation runs.
        GameObject* t = Object().FindChild("Body/Text");
        text = t ? t->GetComponent<Label>() : nullptr;
    }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.engine.RegisterTemplate("ChatBubble", [](GameObject& root) {
            // Added before Body and Text exist, yet its OnCreate looks them up. This works because
            // creation callbacks wait until the builder has finished the tree.
            root.AddComponent<Bubble>();
            auto& body = root.GetEngine().CreateObject("Body", &root);
            auto& text = root.GetEngine().CreateObject("Text", &body);
            text.AddComponent<Label>().text = "hello";
            auto& hidden = root.GetEngine().CreateObject("Hidden", &root);
            // Gives the tree one active and one inactive Label, which the search tests tell apart
            // by counts of 1 and 2.
            hidden.SetActive(false);
            hidden.AddComponent<Label>();
        });
    }
    EngineTestKit kit;
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeUnderTheParentWithTheNewName) {
    auto& holder = kit.Make("chatHolder");
    GameObject* copy = kit.engine.Instantiate("ChatBubble", &holder, "chat_1");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "chat_1");
    EXPECT_EQ(copy->Parent(), &holder);
    auto* bubble = copy->GetComponent<Bubble>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->text, nullptr);
    EXPECT_EQ(bubble->text->text, "hello");
    EXPECT_EQ(kit.engine.Find("chatHolder/chat_1/Body/Text"), &bubble->text->Object());

    // Without a name argument the copy takes the template's name, and it is placed after the
    // existing child.
    GameObject* second = kit.engine.Instantiate("ChatBubble", &holder);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "ChatBubble");
    EXPECT_EQ(second->SiblingIndex(), 1);
    second->SetAsFirstSibling();
    EXPECT_EQ(holder.Child(0), second);
}

TEST_F(TemplateTest, UnknownTemplateGivesNothing) {
    EXPECT_FALSE(kit.engine.HasTemplate("Nope"));
    EXPECT_EQ(kit.engine.Instantiate("Nope"), nullptr);
}

TEST_F(TemplateTest, FindingComponentsAndObjects) {
    GameObject* copy = kit.engine.Instantiate("ChatBubble");
    ASSERT_NE(copy, nullptr);
    copy->FindChild("Body")->SetTag("Finish");
    // Searches skip inactive objects by default; passing true includes the Label under Hidden.
    EXPECT_EQ(copy->GetComponentsInChildren<Label>().size(), 1u);
    EXPECT_EQ(copy->GetComponentsInChildren<Label>(true).size(), 2u);
    // The upward search starts at an inactive object and still reaches the root's component.
    EXPECT_EQ(copy->FindChild("Hidden")->GetComponentInParent<Bubble>(),
              copy->GetComponent<Bubble>());
    EXPECT_EQ(copy->FindChildWithTag("Finish"), copy->FindChild("Body"));
    EXPECT_EQ(kit.engine.FindWithTag("Finish"), copy->FindChild("Body"));
    // Inactive objects are not found from the engine, only through their parent.
    EXPECT_EQ(kit.engine.Find("Hidden"), nullptr);
    EXPECT_NE(copy->FindChild("Hidden"), nullptr);
    EXPECT_EQ(kit.engine.FindComponents<Label>().size(), 1u);
    EXPECT_EQ(kit.engine.FindComponents<Label>(true).size(), 2u);
    EXPECT_EQ(copy->FindChild("Body/Missing"), nullptr);
}

TEST_F(TemplateTest, ReparentingKeepsWorldPositionWhenAsked) {
    auto& a = kit.Make("a");
    a.GetTransform().localPosition = {10, 0, 0};
    a.GetTransform().localScale = {2, 2, 1};
    auto& b = kit.Make("b");
    b.GetTransform().localPosition = {4, 4, 0};
    // Keeping the world position rewrites the local one by undoing the parent's offset and scale:
    // x is (4 - 10) / 2 = -3 and y is (4 - 0) / 2 = 2.
    b.SetParent(&a, true);
    EXPECT_EQ(b.GetTransform().WorldPosition(), (Vector3{4, 4, 0}));
    EXPECT_EQ(b.GetTransform().localPosition, (Vector3{-3, 2, 0}));
    // Without the flag the local position stays as it is, so (-3, 2, 0) now counts as the world
    // position.
    b.SetParent(nullptr);
    EXPECT_EQ(b.GetTransform().WorldPosition(), (Vector3{-3, 2, 0}));
    a.SetParent(&b);
    b.SetParent(&a);  // a cycle: refused
    // The refused call leaves b as it was, a root with a below it.
    EXPECT_EQ(b.Parent(), nullptr);
}

}  // namespace
}  // namespace mavrel::engine
