/*
 * Holds one native picker and passes its answers to a component found by object name. Setting the
 * listener, asking for the camera and showing the picker create the native object on demand. The
 * remaining calls do not, so they have an effect only after one of those or CreateImagePicker.
 */
#include "ui/lobby/ZolviImagePicker.h"

#include "device/Log.h"
#include "engine/Engine.h"

namespace mavrel {

namespace {

// The native side names its listener by object name, as a message to a
// scene object would; an object gone by then hears nothing.
void Deliver(const std::string& listener, const std::string& message) {
    auto* object = engine::Engine::Current().Find(listener);
    auto* target = object != nullptr ? object->GetComponent<ImagePickerListener>() : nullptr;
    if (target == nullptr) {
        Log::Infof("image picker: no listener {} for its answer", listener);
        return;
    }
    target->ImagePickerDidFinishPicking(message);
}

}  // namespace

void ZolviImagePicker::CreateImagePicker(const std::string& listener) {
    // The old picker is destroyed before the new one is made, so two do not exist side by side.
    _captureObject.reset();
    _captureObject = ImagePickerFactory::getInstance().Create(&Deliver);
    if (!listener.empty())
        _captureObject->setListener(listener);
    _hasObj = _captureObject != nullptr;
}

void ZolviImagePicker::DeleteImagePicker() {
    _captureObject.reset();
    _hasObj = false;
}

// A picker made here has no listener yet; SetListener gives it one. If creation yields nothing,
// _hasObj stays false and the next call tries again.
void ZolviImagePicker::EnsureObject() {
    if (!_hasObj)
        CreateImagePicker("");
}

void ZolviImagePicker::SetListener(const std::string& listener) {
    EnsureObject();
    if (_hasObj)
        _captureObject->setListener(listener);
}

bool ZolviImagePicker::CanUseCamera() {
    EnsureObject();
    return _hasObj && _captureObject->CanUseCamera();
}

void ZolviImagePicker::ShowImagePicker(const std::string& user_data_path,
                                       const std::string& image_folder_name) {
    EnsureObject();
    if (_hasObj)
        _captureObject->ShowImagePicker(user_data_path, image_folder_name);
}

std::optional<std::string> ZolviImagePicker::GetImagePath() {
    if (!_hasObj)
        return std::nullopt;
    return _captureObject->GetImagePath();
}

// Without a native object the choice is dropped, not remembered for a later one.
void ZolviImagePicker::SetPickerType(ImagePickerType type) {
    if (_hasObj)
        _captureObject->SetPickerType(static_cast<int>(type));
}

void ZolviImagePicker::SetMediaType(ImagePickerMediaType type) {
    if (_hasObj)
        _captureObject->SetMediaType(static_cast<int>(type));
}

}  // namespace mavrel
