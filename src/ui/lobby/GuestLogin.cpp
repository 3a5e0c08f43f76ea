/*
 * Runs the guest login panel, where the player types a name, chooses an avatar and submits both.
 * The file avatarFile_ is the meeting point for pictures: avatar entries, the image picker and
 * captured photos all write to it, loadProfilePic reads it back into the shown image, and OnSubmit
 * hands its path to the controller with the name. Captured photos do not touch the interface
 * directly but queue an event under queueLock_, which OnFrame takes up. Coroutines handle the
 * picker result, the avatar swap and the opening animation.
 */
#include "ui/lobby/GuestLogin.h"

#include "app/MainApp.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/FileHelper.h"
#include "core/media/ImageHelper.h"
#include "device/DataFolder.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/lobby/LegacyPanelSupport.h"

#include <array>
#include <optional>
#include <utility>

namespace mavrel {

namespace {

// Seconds for shrinking the old avatar and for growing the new one, used by SwapAvatar.
constexpr double kSwapOut = 0.12;
constexpr double kSwapIn = 0.35;
constexpr double kOpeningStep = 0.2;

// An empty text counts as blank too. A name with outer spaces, such as " Al", is not blank and is
// kept with its spaces.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

void StoreName(const std::string& name) {
    auto& settings = AppSettings::Instance();
    settings.AddOrUpdateValue(GuestLogin::kNameKey, name);
    settings.Save();
}

// Needs a non-null texture. The rectangle is computed first, because the texture is moved away in
// the call below.
std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture> texture) {
    const engine::Rect rect{0, 0, static_cast<float>(texture->Width()),
                            static_cast<float>(texture->Height())};
    return engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f});
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get())
        l->text = text;
}

// The avatar entry's own picture.
std::shared_ptr<engine::Texture> TextureOf(const engine::Image* image) {
    // Each link may be missing: no image, no shown sprite or no texture all give null.
    const auto* sprite = image != nullptr ? image->ShownSprite() : nullptr;
    return sprite != nullptr ? sprite->texture : nullptr;
}

}  // namespace

GuestLogin::GuestLogin() : avatarFile_(ImageHelper::AvatarFile()) {
    m_panelType = EPanelType::ePanelTypeGuestLogin;
}

void GuestLogin::OnStart() {
    // OpenPicker creates the image picker with the same kObjectName, so the two must stay equal.
    Object().SetName(kObjectName);
    // Prefers a child of the panel and searches the whole engine only when there is none.
    auto find = [this](const char* name) {
        auto* own = Object().FindChild(name);
        return own != nullptr ? own : GetEngine().Find(name);
    };
    if (auto* field = find("InputField"))
        uiInput = field->GetComponent<engine::InputField>();
    if (auto* status = find("Status"))
        uiLable = status->GetComponent<engine::Label>();
    const std::string stored = AppSettings::Instance().GetValueOrDefault(PlayerName, "");
    // An empty stored name leaves the label and the field as they are.
    if (!stored.empty()) {
        SetText(nameLabel, stored);
        if (auto* field = uiInput.Get())
            field->SetText(stored);
    }
    loadProfilePic();
}

void GuestLogin::OnFrame() {
    std::optional<ProcessEvent> item;
    {
        // The lock covers only taking the event out. Decoding the picture happens after it is
        // released, so RunOnMainThread never waits for that work. One event is handled per frame.
        std::lock_guard lock(queueLock_);
        if (!eventQueue_.empty()) {
            item = std::move(eventQueue_.front());
            eventQueue_.pop_front();
        }
    }
    if (item && item->Type == ProcessEvent::Event_Type::LOAD_PROFILE) {
        loadProfilePic();
        // The picture now comes from a photo and not from an avatar entry, so the entry loses its
        // mark.
        SetSelectionMark(_previouslySelctedAvatar.Get(), false);
    }
    if (GetEngine().GetInput().BackKeyDown())
        OnCloseButtonClicked();
}

void GuestLogin::OnDisable() {
    RetireWholePanel(*this);
}

// Takes the lock, so it may be called from another thread; the event is handled in a later
// OnFrame.
void GuestLogin::RunOnMainThread(ProcessEvent::Event_Type type, std::any value) {
    std::lock_guard lock(queueLock_);
    eventQueue_.push_back({type, std::move(value)});
}

std::size_t GuestLogin::QueuedEvents() {
    std::lock_guard lock(queueLock_);
    return eventQueue_.size();
}

engine::Image* GuestLogin::SelectedAvatarImage() const {
    auto* avatar = profileSelectedAvatar.Get();
    return avatar != nullptr ? avatar->GetComponent<engine::Image>() : nullptr;
}

// Depends on the child path inside each avatar entry. If the path does not match, the result is
// null and callers leave the picture out.
engine::Image* GuestLogin::AvatarPicture(engine::GameObject& avatar) const {
    auto* pic = avatar.FindChild("PicMaskImage/Pic");
    return pic != nullptr ? pic->GetComponent<engine::Image>() : nullptr;
}

// Accepts null, so the first selection can pass the previous avatar while there is none.
void GuestLogin::SetSelectionMark(engine::GameObject* avatar, bool on) {
    if (avatar == nullptr)
        return;
    if (auto* stroke = avatar->FindChild("SelectedStroke"))
        stroke->SetActive(on);
}

// A missing file, bytes that do not decode or an absent image all leave the current picture in
// place.
void GuestLogin::loadProfilePic() {
    const auto bytes = ImageHelper::getSavedImage(avatarFile_);
    if (!bytes)
        return;
    auto texture = DecodePicture(*bytes);
    auto* image = SelectedAvatarImage();
    if (texture == nullptr || image == nullptr)
        return;
    auto sprite = WholeSprite(std::move(texture));
    image->sprite = sprite;
    // Set together with sprite, so no override from an earlier picture remains.
    image->overrideSprite = sprite;
}

void GuestLogin::saveImage() {
    // Without a texture the file on disk keeps its old content.
    if (_scale_tex == nullptr)
        return;
    FileHelper::WriteAllBytes(avatarFile_.string(), _scale_tex->EncodePng());
}

void GuestLogin::OnAvatarSelected(engine::GameObject& avatar) {
    if (_previouslySelctedAvatar.Get() == &avatar)
        return;
    SetSelectionMark(_previouslySelctedAvatar.Get(), false);
    SetSelectionMark(&avatar, true);
    // The order matters: saveImage encodes _scale_tex into the file, and loadProfilePic then reads
    // that file back into the shown image.
    _scale_tex = TextureOf(AvatarPicture(avatar));
    saveImage();
    _previouslySelctedAvatar = &avatar;
    loadProfilePic();
}

// Gives no name when the field is missing or blank. For a blank one it also clears the name label
// and puts whenBlank into the status label.
std::optional<std::string> GuestLogin::TypedName(const char* whenBlank) {
    auto* field = uiInput.Get();
    if (field == nullptr)
        return std::nullopt;
    if (IsBlank(field->Text())) {
        SetText(nameLabel, "");
        SetText(uiLable, whenBlank);
        return std::nullopt;
    }
    return field->Text();
}

void GuestLogin::OnSubmit() {
    const auto name = TypedName(kEmptyName);
    if (!name)
        return;
    StoreName(*name);
    SetText(uiLable, *name);
    // Only when no avatar was ever saved is the picture now shown written out; an existing file is
    // kept and submitted.
    if (!FileHelper::Exists(avatarFile_.string())) {
        _scale_tex = TextureOf(SelectedAvatarImage());
        saveImage();
    }
    if (auto* controller = MainApp::m_mainApp)
        controller->doLoginAsGuest(*name, avatarFile_.string());
    if (auto* shell = ShellOnGameController())
        shell->showLoadingPanel(kLoadingText);
    Object().SetActive(false);
}

// Stores the name without logging in. A blank entry also overwrites the stored name with an empty
// one, which OnSubmit does not do.
void GuestLogin::OnKeyBoardSubmit() {
    const auto name = TypedName(kEmptyNameKeyboard);
    if (!name) {
        if (auto* field = uiInput.Get()) {
            field->SetText("");
            StoreName("");
        }
        return;
    }
    StoreName(*name);
    SetText(uiLable, "");
    SetText(nameLabel, *name);
}

void GuestLogin::startAvatarTweenEffect(engine::GameObject& avatar) {
    StartRoutine(SwapAvatar(&avatar), "startAvatarTweenEffect");
}

// Shrinks the shown avatar to nothing, changes the picture and grows it back. With a full size of
// 1 the scale goes from 1 to 0 in 0.12 seconds and then from 0 to 1 in 0.35.
engine::Routine GuestLogin::SwapAvatar(engine::Ref<engine::GameObject> avatar) {
    auto* shown = profileSelectedAvatar.Get();
    auto* tween = shown != nullptr ? shown->GetComponent<engine::TweenScale>() : nullptr;
    if (tween == nullptr)
        co_return;
    // Remembered here because to is overwritten with zero for the shrinking and is needed again
    // for the growth.
    const engine::Vector3 fullSize = tween->to;
    tween->from = tween->to;
    tween->to = engine::Vector3{};
    tween->duration = kSwapOut;
    // The tween's own curve is parked in temp while the shrinking uses EaseInOut, and is put back
    // after the wait.
    temp = tween->curve;
    tween->curve = engine::Curve::EaseInOut();
    tween->delay = 0;
    tween->ResetToBeginning();
    tween->PlayForward();
    co_await engine::WaitSeconds(kSwapOut);

    // The tween lives on the panel's own object, so it outlives no wait here.
    tween->duration = kSwapIn;
    tween->curve = temp;
    // The entry may have gone during the wait. Then, or when it has no sprite, the old picture
    // grows back.
    if (auto* entry = avatar.Get(); entry != nullptr) {
        if (auto* image = SelectedAvatarImage()) {
            if (const auto* pic = AvatarPicture(*entry); pic != nullptr && pic->ShownSprite()) {
                image->sprite = pic->sprite;
                image->overrideSprite = pic->overrideSprite;
            }
        }
    }
    tween->to = fullSize;
    tween->from = engine::Vector3{};
    tween->ResetToBeginning();
    tween->PlayForward();
}

void GuestLogin::OpenPicker(ZolviImagePicker::ImagePickerType type) {
    // The previous picker is removed before a new one is created, so each opening starts afresh.
    _ImagePicker.DeleteImagePicker();
    _ImagePicker.CreateImagePicker(kObjectName);
    _ImagePicker.SetMediaType(ZolviImagePicker::ImagePickerMediaType::MediaTypeImage);
    _ImagePicker.SetPickerType(type);
    _ImagePicker.ShowImagePicker(DataFolder::Path().string(), "");
}

void GuestLogin::OpenCamera() {
    OpenPicker(ZolviImagePicker::ImagePickerType::ImagePickerTypeCameraFront);
}

void GuestLogin::OpenGallery() {
    OpenPicker(ZolviImagePicker::ImagePickerType::ImagePickerTypeCameraRoll);
}

void GuestLogin::takePicture() {
    // The text is free as long as it does not contain "Cancelled", the one word FinishPicking
    // looks for.
    ImagePickerDidFinishPicking("WebCam");
}

void GuestLogin::ImagePickerDidFinishPicking(const std::string& message) {
    StartRoutine(FinishPicking(message), "ImagePickerDidFinishPicking");
}

// Takes the message by value, because the routine can outlive the caller's string.
engine::Routine GuestLogin::FinishPicking(std::string message) {
    if (message.find("Cancelled") != std::string::npos) {
        co_await engine::NextFrame();
        co_return;
    }
    const auto path = _ImagePicker.GetImagePath();
    co_await engine::NextFrame();
    // No path, or a file that does not load, ends the routine with the current avatar untouched.
    if (!path || path->empty())
        co_return;
    auto texture = LoadPictureFile(*path);
    if (texture == nullptr)
        co_return;
    // Must be set before saveImage below, which encodes this texture.
    _scale_tex = texture;
    if (auto* image = SelectedAvatarImage()) {
        auto sprite = WholeSprite(texture);
        image->sprite = sprite;
        image->overrideSprite = sprite;
    }
    SetSelectionMark(_previouslySelctedAvatar.Get(), false);
    // Forgets the entry as well as its mark; otherwise OnAvatarSelected would return early when
    // the player taps that same entry again.
    _previouslySelctedAvatar = nullptr;
    saveImage();
    GetEngine().GetResources().UnloadUnusedAssets();
}

void GuestLogin::WriteCapturedImage(const CapturedImage& image) {
    // Only a picture takes the avatar's place; the file is replaced whole,
    // always in the private data folder.
    if (!ImageHelper::LooksLikeImage(image.imageBytes)) {
        Log::Info("guest panel: captured bytes are no picture, avatar kept");
        return;
    }
    FileHelper::WriteAllBytes(avatarFile_.string(), image.imageBytes);
    // Queued only after the file is written, because OnFrame answers this event by reading that
    // file.
    RunOnMainThread(ProcessEvent::Event_Type::LOAD_PROFILE, {});
}

void GuestLogin::OnCameraCaptureCompleted(const void*, const CapturedImage& image) {
    WriteCapturedImage(image);
}

void GuestLogin::OnChoosePhotoCompleted(const void*, const CapturedImage& image) {
    WriteCapturedImage(image);
}

void GuestLogin::OnCloseButtonClicked() {
    Object().SetActive(false);
    if (auto* shell = ShellOnGameController())
        shell->showLoginPanel();
}

void GuestLogin::InputIconTweenFinished() {
    if (auto* label = nameLabel.Get())
        label->Object().SetActive(true);
}

void GuestLogin::OnTweenFinished() {
    StartRoutine(OpeningAnimation(), "OnTweenFinished");
}

// Reveals the avatars in pairs from both ends inwards: 0 and 9, then 1 and 8, 2 and 7, 3 and 6, 4
// and 5. Indexes beyond the list are skipped, so fewer avatars do no harm.
engine::Routine GuestLogin::OpeningAnimation() {
    auto show = [this](std::size_t a, std::size_t b) {
        for (std::size_t i : {a, b}) {
            if (i < avatars.size() && avatars[i])
                avatars[i]->SetActive(true);
        }
    };
    auto fill = [this](float amount) {
        for (auto* line : {leftDottedLine.Get(), rightDottedLine.Get()}) {
            if (line != nullptr)
                line->SetFillAmount(amount);
        }
    };
    // The first nine pictures are greyed in full.
    auto grey = GetEngine().GetResources().GetMaterial(MainApplication::kGreyScaleMaterial);
    for (std::size_t i = 0; i < avatars.size() && i < 9; ++i) {
        if (auto* entry = avatars[i].Get(); entry != nullptr && grey != nullptr) {
            if (auto* pic = AvatarPicture(*entry))
                pic->material = grey;
        }
    }
    co_await engine::WaitSeconds(kOpeningStep);
    // Fills the lines smoothly between the steps, while the loop below sets the exact amount at
    // each step and so removes any drift.
    StartRoutine(fillDottedLine(), "fillDottedLine");
    show(0, 9);
    co_await engine::WaitSeconds(kOpeningStep);
    constexpr std::array<float, 4> kFills{0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t step = 0; step < kFills.size(); ++step) {
        fill(kFills[step]);
        show(step + 1, 8 - step);
        co_await engine::WaitSeconds(kOpeningStep);
    }
    if (auto* cancel = cancelButton.Get())
        cancel->SetActive(true);
    // fillDottedLine never ends by itself, so it is stopped here by the name it was started with.
    StopRoutine("fillDottedLine");
}

engine::Routine GuestLogin::fillDottedLine() {
    for (;;) {
        const double dt = GetEngine().Time().DeltaTime();
        for (auto* line : {leftDottedLine.Get(), rightDottedLine.Get()}) {
            // A full line takes 0.8 seconds, so one opening step of 0.2 seconds adds 0.25, the
            // distance between the values in kFills.
            if (line != nullptr)
                line->SetFillAmount(line->FillAmount() + static_cast<float>(dt / 0.8));
        }
        co_await engine::WaitSeconds(dt);
    }
}

}  // namespace mavrel
