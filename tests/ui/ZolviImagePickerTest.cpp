/*
 * Checks the image picker wrapper against a recording fake and against the desktop picker. The
 * wrapper holds a native object that some calls create on demand and others merely use if it
 * exists. The result comes back as a message to the scene object whose name was given as the
 * listener. A FakeImagePickerFactory in scope takes over the creation of native objects; the last
 * test has none and so gets the desktop picker.
 */
#include "device/FakeImagePicker.h"
#include "device/MainThreadQueue.h"
#include "engine/testing/EngineTestKit.h"
#include "ui/lobby/ZolviImagePicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// The picker finds its listener by the name of the object this component sits on, and the messages
// are kept in order of arrival.
struct Listener : engine::Component, ImagePickerListener {
    void ImagePickerDidFinishPicking(const std::string& message) override {
        heard.push_back(message);
    }
    std::vector<std::string> heard;
};

TEST(ZolviImagePickerTest, CallsNeedingAnObjectMakeOneAndTheOthersWaitForOne) {
    FakeImagePickerFactory pickers;
    ZolviImagePicker picker;
    EXPECT_EQ(picker.GetImagePath(), std::nullopt) << "none without a native object";
    // With no native object these settings are dropped, not saved: the record after the creation
    // below holds "create" alone.
    picker.SetPickerType(ZolviImagePicker::ImagePickerType::ImagePickerTypeCameraBack);
    picker.SetMediaType(ZolviImagePicker::ImagePickerMediaType::MediaTypeVideo);
    EXPECT_TRUE(pickers.calls.empty());

    EXPECT_TRUE(picker.CanUseCamera());
    EXPECT_EQ(pickers.calls, (std::vector<std::string>{"create"}))
        << "an empty listener is not set";
    picker.SetPickerType(ZolviImagePicker::ImagePickerType::ImagePickerTypeCameraBack);
    picker.SetListener("Panel");
    // An object now exists, so there is a path value instead of nullopt, though nothing has been
    // picked.
    EXPECT_EQ(picker.GetImagePath(), "");
    // Replaces the existing object with a second one, hence two made in all, and passes the
    // listener on right after creation.
    picker.CreateImagePicker("Other");
    picker.DeleteImagePicker();
    EXPECT_FALSE(picker.HasObject());
    EXPECT_EQ(pickers.calls,
              (std::vector<std::string>{"create", "pickerType:3", "setListener:Panel", "create",
                                        "setListener:Other"}));
    EXPECT_EQ(pickers.made, 2);
}

TEST(ZolviImagePickerTest, TheAnswerReachesTheActiveObjectOfTheListenersName) {
    engine::EngineTestKit kit;
    auto& other = kit.Make("Other").AddComponent<Listener>();
    auto& named = kit.Make("GuestLoginPanel").AddComponent<Listener>();
    FakeImagePickerFactory pickers;
    ZolviImagePicker picker;
    picker.CreateImagePicker("GuestLoginPanel");
    picker.ShowImagePicker("/data", "");
    pickers.Pick("/data/photo.png");
    // The listener hears the outcome "Picked", not the path of the picture.
    EXPECT_EQ(named.heard, (std::vector<std::string>{"Picked"}));
    EXPECT_TRUE(other.heard.empty());

    named.Object().SetActive(false);
    pickers.Cancel();
    EXPECT_EQ(named.heard.size(), 1u) << "an inactive listener hears nothing";
}

TEST(ZolviImagePickerTest, TheDesktopPickerAnswersCancelledOnTheMainLoop) {
    engine::EngineTestKit kit;
    auto& named = kit.Make("GuestLoginPanel").AddComponent<Listener>();
    ZolviImagePicker picker;
    picker.CreateImagePicker("GuestLoginPanel");
    EXPECT_FALSE(picker.CanUseCamera());
    picker.ShowImagePicker("/data", "");
    // The answer is queued, not delivered inside ShowImagePicker; draining the main thread's queue
    // brings it.
    EXPECT_TRUE(named.heard.empty());
    MainThreadQueue::Instance().DrainAll();
    EXPECT_EQ(named.heard, (std::vector<std::string>{"Cancelled"}));
    EXPECT_EQ(picker.GetImagePath(), "");
}

}  // namespace
}  // namespace mavrel
