#pragma once

#include "device/ImagePicker.h"
#include "engine/Rect.h"

#include <memory>
#include <optional>
#include <string>

namespace mavrel {

// What an object named as a picker's listener answers: the picker's result
// message.
class ImagePickerListener {
public:
    virtual ~ImagePickerListener() = default;

    virtual void ImagePickerDidFinishPicking(const std::string& message) = 0;
};

// The bridge to the phone's image picker: it owns at most one native picker
// object, made anew by CreateImagePicker. The native side answers the object
// it was given the name of; the answer is routed, on the main thread, to the
// ImagePickerListener on the active object of that name, if one still
// exists. Main thread.
class ZolviImagePicker {
public:
    enum class ImagePickerType {
        ImagePickerTypeCameraRoll = 0,
        ImagePickerTypePhotoLibrary = 1,
        ImagePickerTypeCameraFront = 2,
        ImagePickerTypeCameraBack = 3,
    };
    enum class ImagePickerMediaType { MediaTypeImage = 0, MediaTypeVideo = 1 };

    void CreateImagePicker(const std::string& listener);
    void DeleteImagePicker();
    void SetListener(const std::string& listener);
    bool CanUseCamera();
    void ShowImagePicker(const std::string& user_data_path, const std::string& image_folder_name);
    // None without a native object.
    std::optional<std::string> GetImagePath();
    void SetPickerType(ImagePickerType type);
    void SetMediaType(ImagePickerMediaType type);
    // The native picker places and sizes itself.
    void SetImagePickerRect(const engine::Rect&) {}
    void SetMaxSize(float) {}

    bool HasObject() const { return _hasObj; }

private:
    void EnsureObject();

    bool _hasObj = false;
    std::unique_ptr<NativeImagePicker> _captureObject;
};

}  // namespace mavrel
