/*
 * Exercises the guest login panel: the typed name, the choice of an avatar, pictures from the
 * gallery or camera, the animations and the back key. The tests call the panel's handlers
 * directly, step the engine so that queued work and tweens run, and then look at the widgets, the
 * key store and the avatar file. That file links the parts: a choice, a picked photo or a submit
 * writes it, and a new panel reads it at start. Pictures are told apart by the colour of one pixel
 * or by their width.
 */
#include "device/FakeImagePicker.h"
#include "device/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/LegacyPanelFixture.h"
#include "ui/lobby/GuestLogin.h"
#include "ui/lobby/LegacyPanelTemplates.h"
#include "ui/lobby/LoginPanel.h"

#include <gtest/gtest.h>

#include <thread>

namespace mavrel {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

class GuestLoginTest : public LegacyPanelTest {
protected:
    // Makes a new panel on each call and leaves earlier ones in place. The step lets its start
    // code run, so a stored name or avatar file that it should find must be there before this
    // call.
    GuestLogin& Panel() {
        auto* root = kit.engine.Instantiate(LoginPanel::kGuestTemplate, &parentPanel);
        kit.Step();
        return *root->GetComponent<GuestLogin>();
    }
    std::filesystem::path Avatar() const { return folder / "player_avatar.png"; }
    bool NameStored() const { return store.HasKey(GuestLogin::kNameKey); }
    // The default differs from an empty string, so a missing name is not mistaken for a stored
    // empty one.
    std::string StoredName() const { return store.GetString(GuestLogin::kNameKey, "<none>"); }
    static std::string Status(GuestLogin& panel) { return panel.uiLable->text; }
    // The image holds a base sprite and an override. Tests look at the two separately, because a
    // loaded avatar file goes into the override and leaves the base alone.
    static engine::Image& Shown(GuestLogin& panel) {
        return *panel.profileSelectedAvatar->GetComponent<engine::Image>();
    }
    static engine::GameObject& Entry(GuestLogin& panel, int i) { return *panel.avatars[i].Get(); }
    static bool Marked(GuestLogin& panel, int i) {
        return Entry(panel, i).FindChild("SelectedStroke")->ActiveSelf();
    }
    // Writes the file without going through a panel, as if an earlier session had left it.
    void WriteAvatar(engine::Color color) {
        const auto png = Png(color);
        files::WriteAllAtomic(Avatar(), std::string(png.begin(), png.end()));
    }
};

TEST_F(GuestLoginTest, SubmitChecksTheTypedName) {
    struct Case {
        const char* name;
        const char* typed;
        // Picks the handler: true calls OnKeyBoardSubmit, false calls OnSubmit.
        bool keyboard;
        const char* status;
        // The label is set to "old" before each case, so "old" here means the handler left it
        // alone and "" means it was cleared.
        const char* label;
        const char* field;
        const char* stored;  // nullptr: nothing stored
        bool closes;
    };
    // The two handlers differ on blanks: OnSubmit keeps the typed text and stores nothing, while
    // the keyboard one empties the field and stores an empty name. With "Ravi" both store the
    // name, but only OnSubmit closes the panel, and only the keyboard one updates the label.
    const Case cases[] = {
        {"empty", "", false, GuestLogin::kEmptyName, "", "", nullptr, false},
        {"blanks only", "   \t ", false, GuestLogin::kEmptyName, "", "   \t ", nullptr, false},
        {"a name", "Ravi", false, "Ravi", "old", "Ravi", "Ravi", true},
        {"a name in blanks is kept as typed", " Ravi ", false, " Ravi ", "old", " Ravi ", " Ravi ",
         true},
        {"keyboard, blanks", "  ", true, GuestLogin::kEmptyNameKeyboard, "", "", "", false},
        {"keyboard, a name", "Ravi", true, "", "Ravi", "Ravi", "Ravi", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the name stored by one case would appear in the next panel at its start
        // and count as stored there.
        store.DeleteAll();
        auto& panel = Panel();
        panel.nameLabel->text = "old";
        panel.uiInput->SetText(c.typed);
        if (c.keyboard)
            panel.OnKeyBoardSubmit();
        else
            panel.OnSubmit();
        EXPECT_EQ(Status(panel), c.status);
        EXPECT_EQ(panel.nameLabel->text, c.label);
        EXPECT_EQ(panel.uiInput->Text(), c.field);
        EXPECT_EQ(NameStored(), c.stored != nullptr);
        if (c.stored != nullptr) {
            EXPECT_EQ(StoredName(), c.stored);
        }
        // Checked before the next step, so a successful submit has to hide the panel within the
        // call itself.
        EXPECT_EQ(!panel.Object().ActiveSelf(), c.closes);
        kit.Step();
        // A panel that closed goes away by itself; one that stayed open has to be destroyed before
        // the next case builds its own.
        if (!c.closes)
            kit.engine.Destroy(panel.Object());
        kit.Step();
    }
}

TEST_F(GuestLoginTest, TheStoredNameIsShownAtStart) {
    store.SetString(GuestLogin::kNameKey, "Asha");
    auto& panel = Panel();
    EXPECT_EQ(panel.uiInput->Text(), "Asha");
    EXPECT_EQ(panel.nameLabel->text, "Asha");
}

TEST_F(GuestLoginTest, SubmitWithoutAnAvatarFileWritesTheShownPictureFirst) {
    auto& panel = Panel();
    ASSERT_FALSE(std::filesystem::exists(Avatar()));
    auto shown = std::make_shared<engine::Texture>(3, 3);
    shown->Fill(kBlue);
    Shown(panel).sprite = engine::Sprite::Create(shown, {0, 0, 3, 3}, {0.5f, 0.5f});
    // The override is cleared so that the blue base sprite is the picture shown, and therefore the
    // one to be written.
    Shown(panel).overrideSprite = nullptr;
    panel.uiInput->SetText("Ravi");
    panel.OnSubmit();
    EXPECT_EQ(FirstPixel(Avatar()), kBlue);
}

TEST_F(GuestLoginTest, AnAvatarFileAtStartIsShownAndAMissingOneChangesNothing) {
    // This panel starts before the file exists and the second one after, which puts both start
    // cases in one test.
    auto& without = Panel();
    const auto* before = Shown(without).ShownSprite();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(Shown(without).overrideSprite, nullptr) << "no file: the picture stays";

    WriteAvatar(kRed);
    auto& with = Panel();
    ASSERT_NE(Shown(with).overrideSprite, nullptr);
    EXPECT_EQ(Shown(with).overrideSprite->texture->GetPixel(0, 0), kRed);
    EXPECT_EQ(Shown(with).overrideSprite->pivot.x, 0.5f);
}

TEST_F(GuestLoginTest, ChoosingAnAvatarMarksItWritesItAndTheSameChoiceTwiceDoesNothing) {
    auto& panel = Panel();
    panel.OnAvatarSelected(Entry(panel, 1));
    EXPECT_TRUE(Marked(panel, 1));
    const auto chosen =
        Entry(panel, 1).FindChild("PicMaskImage/Pic")->GetComponent<engine::Image>()->sprite;
    EXPECT_EQ(FirstPixel(Avatar()), chosen->texture->GetPixel(0, 0));
    EXPECT_EQ(Shown(panel).overrideSprite->texture->GetPixel(0, 0),
              chosen->texture->GetPixel(0, 0));

    // Deleting the file makes a second write visible: if the repeated choice wrote again, the file
    // would be back.
    std::filesystem::remove(Avatar());
    panel.OnAvatarSelected(Entry(panel, 1));
    EXPECT_FALSE(std::filesystem::exists(Avatar())) << "the same entry again writes nothing";

    panel.OnAvatarSelected(Entry(panel, 2));
    EXPECT_FALSE(Marked(panel, 1));
    EXPECT_TRUE(Marked(panel, 2));
}

TEST_F(GuestLoginTest, APickedPhotoReplacesTheAvatarAndClearsTheMark) {
    FakeImagePickerFactory pickers;
    auto& panel = Panel();
    panel.OnAvatarSelected(Entry(panel, 0));
    panel.OpenGallery();
    // Pins the order of the picker calls as well as their values. The listener is given as an
    // object name, and the show call carries the data folder.
    EXPECT_EQ(pickers.calls,
              (std::vector<std::string>{"create", "setListener:GuestLoginPanel", "mediaType:0",
                                        "pickerType:0", "show:" + folder.path().string() + "|"}));

    const auto photo = folder / "photo.png";
    // The size of 5 identifies the photo later, when the shown texture's width is compared.
    const auto png = Png(kRed, 5);
    files::WriteAllAtomic(photo, std::string(png.begin(), png.end()));
    pickers.Pick(photo.string());
    // The answer is handled over the following frames and not inside Pick, so the checks need
    // these steps.
    kit.Frames(3);
    EXPECT_EQ(FirstPixel(Avatar()), kRed);
    EXPECT_EQ(Shown(panel).ShownSprite()->texture->Width(), 5);
    EXPECT_FALSE(Marked(panel, 0));
    // A remembered entry would still point at entry 0 although a photo is now shown.
    EXPECT_EQ(panel._previouslySelctedAvatar.Get(), nullptr);
}

TEST_F(GuestLoginTest, ACancelledOrUnreadablePickChangesNothing) {
    FakeImagePickerFactory pickers;
    auto& panel = Panel();
    panel.OnAvatarSelected(Entry(panel, 0));
    const auto before = FirstPixel(Avatar());

    panel.OpenCamera();
    // Index 3 is the picker type, after create, setListener and mediaType. The gallery passes 0
    // there.
    EXPECT_EQ(pickers.calls[3], "pickerType:2") << "the front camera";
    // Three failures follow: a cancel, a path with no file and a file that is no picture. Each
    // gets its own frames, so one is finished before the next begins.
    pickers.Cancel();
    kit.Frames(3);
    pickers.Pick((folder / "missing.png").string());
    kit.Frames(3);
    const auto junk = folder / "junk.png";
    files::WriteAllAtomic(junk, "not a picture");
    pickers.Pick(junk.string());
    kit.Frames(3);

    EXPECT_EQ(FirstPixel(Avatar()), before);
    EXPECT_TRUE(Marked(panel, 0));
}

TEST_F(GuestLoginTest, ThePickerAnswerReachesOnlyALivingPanel) {
    FakeImagePickerFactory pickers;
    auto& panel = Panel();
    panel.OpenGallery();
    // The panel goes while the picker is still open, so the answer comes back to a listener that
    // no longer exists and must not create an avatar file.
    kit.engine.Destroy(panel.Object());
    kit.Step();
    const auto photo = folder / "photo.png";
    const auto png = Png(kRed);
    files::WriteAllAtomic(photo, std::string(png.begin(), png.end()));
    pickers.Pick(photo.string());
    kit.Frames(2);
    EXPECT_FALSE(std::filesystem::exists(Avatar()));
}

// The capture handlers run on the picker's thread; the panel writes the
// file in its data folder and shows it on the main thread, one item a frame.
TEST_F(GuestLoginTest, CapturesFromAnotherThreadAreWrittenInTheDataFolderAndShownAFrameEach) {
    auto& panel = Panel();
    panel.OnAvatarSelected(Entry(panel, 3));
    const auto red = Png(kRed);
    // Of the five calls, the first two carry a picture. The others bring no image, unreadable
    // bytes and an error, and none of them may add to the queue.
    std::thread picker([&] {
        panel.OnCameraCaptureCompleted(nullptr, CapturedImage{red});
        panel.OnChoosePhotoCompleted(nullptr, CapturedImage{red});
        panel.OnCameraCaptureCompleted(nullptr);
        panel.OnChoosePhotoCompleted(nullptr, CapturedImage{{'n', 'o', 'p', 'e'}});
        panel.OnCameraCaptureError(nullptr);
    });
    // Joining first means the handlers have returned. The file is already red before any engine
    // step, so it is written inside the handler; only the showing waits for the main thread.
    picker.join();
    EXPECT_EQ(panel.QueuedEvents(), 2u) << "two pictures, two items";
    EXPECT_EQ(FirstPixel(Avatar()), kRed) << "bytes that are no picture never replace it";

    kit.Step();
    EXPECT_EQ(panel.QueuedEvents(), 1u);
    EXPECT_FALSE(Marked(panel, 3));
    EXPECT_EQ(Shown(panel).overrideSprite->texture->GetPixel(0, 0), kRed);
    kit.Step();
    EXPECT_EQ(panel.QueuedEvents(), 0u);
    EXPECT_EQ(panel.AvatarFile(), Avatar());
}

TEST_F(GuestLoginTest, TheOpeningRevealsTheAvatarsInPairsThenTheCancelButton) {
    auto& panel = Panel();
    // Hidden by hand, so that each entry seen later was revealed by the opening.
    for (int i = 0; i < 10; ++i)
        Entry(panel, i).SetActive(false);
    panel.OnTweenFinished();
    auto shownCount = [&] {
        int n = 0;
        for (int i = 0; i < 10; ++i)
            n += Entry(panel, i).ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownCount(), 0);
    // The first pair is due within 200 ms and joins the first and last entries, 0 and 9. The extra
    // step allows for work that falls on the boundary.
    kit.StepFor(200);
    kit.Step();
    EXPECT_EQ(shownCount(), 2);
    EXPECT_TRUE(Entry(panel, 0).ActiveSelf());
    EXPECT_TRUE(Entry(panel, 9).ActiveSelf());
    EXPECT_FALSE(panel.cancelButton->ActiveSelf());
    // Another 1200 ms covers the remaining four pairs, the cancel button and the dotted line.
    kit.StepFor(1200);
    EXPECT_EQ(shownCount(), 10);
    EXPECT_TRUE(panel.cancelButton->ActiveSelf());
    EXPECT_FLOAT_EQ(panel.leftDottedLine->FillAmount(), 1.0f);
}

TEST_F(GuestLoginTest, TheSwapShrinksThePictureAwayAndGrowsTheChosenOneBack) {
    auto& panel = Panel();
    auto& shown = *panel.profileSelectedAvatar.Get();
    const auto chosen =
        Entry(panel, 4).FindChild("PicMaskImage/Pic")->GetComponent<engine::Image>()->sprite;
    panel.startAvatarTweenEffect(Entry(panel, 4));
    // Shrinking takes roughly 120 ms, so the scale is near one half after 60 ms and near zero
    // after 140 ms. The sprite changes around that low point, where the exchange is hardly
    // visible, and by 540 ms the picture is back at full size.
    kit.StepFor(60);
    EXPECT_NEAR(shown.GetTransform().localScale.x, 0.5f, 0.1f) << "half way out";
    EXPECT_NE(Shown(panel).sprite, chosen);
    kit.StepFor(80);
    EXPECT_LT(shown.GetTransform().localScale.x, 0.1f) << "gone, and growing back";
    EXPECT_EQ(Shown(panel).sprite, chosen);
    kit.StepFor(400);
    EXPECT_NEAR(shown.GetTransform().localScale.x, 1.0f, 0.01f);
}

TEST_F(GuestLoginTest, BackKeysOfTheTwoPanels) {
    auto& login = BuildLoginPanel(parentPanel);
    kit.Step();
    // The click stores the device's id as guest id, creates the guest panel under the same parent
    // and hides the login panel at once. The login panel is gone after the next step.
    login.OnGuestButtonClicked();
    EXPECT_EQ(AppSettings::Instance().GuestId(), "device-abc");
    auto* guest = parentPanel.FindChild(LoginPanel::kGuestTemplate);
    ASSERT_NE(guest, nullptr) << "the guest panel goes where the login panel was";
    EXPECT_FALSE(login.Object().ActiveSelf());
    kit.Step();
    EXPECT_EQ(parentPanel.FindChild("LoginPanel"), nullptr) << "used once";

    kit.GetInput().PressBackKey();
    kit.Step();
    kit.Step();
    EXPECT_EQ(parentPanel.FindChild(LoginPanel::kGuestTemplate), nullptr)
        << "the guest panel's back key closes it";
    // The guest panel must use up the key press; if it reached the quit handling, closing the
    // panel would end the program.
    EXPECT_FALSE(kit.engine.QuitRequested());

    // The first login panel is gone, so a fresh one is needed to test its own back key.
    BuildLoginPanel(parentPanel);
    kit.Step();
    kit.GetInput().PressBackKey();
    kit.Step();
    EXPECT_TRUE(kit.engine.QuitRequested()) << "the login panel's back key quits";
}

}  // namespace
}  // namespace mavrel
