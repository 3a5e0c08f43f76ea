#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Curve.h"
#include "ui/lobby/BaseUIPanel.h"
#include "ui/lobby/ZolviImagePicker.h"

#include <any>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::engine {
class Image;
class InputField;
class Label;
struct Sprite;
class Texture;
}  // namespace mavrel::engine

namespace mavrel {

// A work item the guest panel's per-frame step carries out on the main
// thread.
struct ProcessEvent {
    enum class Event_Type { LOAD_PROFILE = 0 };

    Event_Type Type = Event_Type::LOAD_PROFILE;
    std::any Value;
};

// What a camera capture or the photo chooser hands over.
struct CapturedImage {
    std::vector<std::uint8_t> imageBytes;
};

// The older lobby's guest profile panel: the player types a name, picks one
// of the avatar pictures or takes a photo or picks one from the gallery, and
// submits to log in as a guest. The chosen picture is the avatar file
// "player_avatar.png" of the private data folder, the file the guest login
// sends; every write replaces it whole.
//
// Main thread, except the capture and photo-chooser handlers, which may run
// on any thread: they only write the avatar file and queue a work item under
// the queue's lock; the per-frame step takes one item a frame. Its own step
// replaces the base panel's: the back key closes the panel and brings the
// login panel back. Used once: it goes with its object when it becomes
// inactive.
class GuestLogin : public BaseUIPanel, public ImagePickerListener {
public:
    static constexpr const char* kObjectName = "GuestLoginPanel";
    static constexpr const char* kNameKey = "Player Name";
    static constexpr const char* kEmptyName = "Name can't be Empty";
    static constexpr const char* kEmptyNameKeyboard = "name cant be empty";
    static constexpr const char* kLoadingText = "Loading Guest";

    GuestLogin();

    engine::Ref<engine::InputField> uiInput;
    engine::Ref<engine::Label> uiLable;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::GameObject> profileSelectedAvatar;
    std::vector<engine::Ref<engine::GameObject>> avatars;
    engine::Ref<engine::GameObject> cancelButton;
    engine::Ref<engine::Image> leftDottedLine;
    engine::Ref<engine::Image> rightDottedLine;
    std::shared_ptr<engine::Texture> _scale_tex;
    engine::Ref<engine::GameObject> _previouslySelctedAvatar;
    std::string PlayerName = kNameKey;

    void OnSubmit();
    void OnKeyBoardSubmit();
    void OnAvatarSelected(engine::GameObject& avatar);
    void startAvatarTweenEffect(engine::GameObject& avatar);
    void OpenCamera();
    void OpenGallery();
    void takePicture();
    void OnCloseButtonClicked();
    void OnTweenFinished();
    void InputIconTweenFinished();
    void ImagePickerDidFinishPicking(const std::string& message) override;
    void HandleBackButtonPressedEvent() override {}

    // Any thread.
    void OnCameraCaptureCompleted(const void* sender, const CapturedImage& image);
    void OnCameraCaptureCompleted(const void* /*sender*/) {}
    void OnChoosePhotoCompleted(const void* sender, const CapturedImage& image);
    void OnCameraCaptureError(const void* /*sender*/) {}
    void OnChoosePhotoError(const void* /*sender*/) {}
    void RunOnMainThread(ProcessEvent::Event_Type type, std::any value);

    // The avatar file the panel writes and shows.
    const std::filesystem::path& AvatarFile() const { return avatarFile_; }
    ZolviImagePicker& ImagePicker() { return _ImagePicker; }
    std::size_t QueuedEvents();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    // The typed name; none without a field, or when it is blank (the status
    // then says so).
    std::optional<std::string> TypedName(const char* whenBlank);
    void loadProfilePic();
    void saveImage();
    void WriteCapturedImage(const CapturedImage& image);
    void OpenPicker(ZolviImagePicker::ImagePickerType type);
    void SetSelectionMark(engine::GameObject* avatar, bool on);
    engine::Image* AvatarPicture(engine::GameObject& avatar) const;
    engine::Image* SelectedAvatarImage() const;
    engine::Routine SwapAvatar(engine::Ref<engine::GameObject> avatar);
    engine::Routine FinishPicking(std::string message);
    engine::Routine OpeningAnimation();
    engine::Routine fillDottedLine();

    ZolviImagePicker _ImagePicker;
    std::mutex queueLock_;
    std::deque<ProcessEvent> eventQueue_;
    engine::Curve temp;
    // Fixed when the panel is made, so a capture handler on another thread
    // reads nothing the main thread changes.
    const std::filesystem::path avatarFile_;
};

}  // namespace mavrel
