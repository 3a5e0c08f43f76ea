#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mavrel {

// One object of the phone's own image picker: it shows the camera or the
// gallery and reports back to a listener, named by text, with a message
// ("Cancelled" when the player gave up); the picked file's path is asked for
// afterwards. The types are the native side's integers.
class NativeImagePicker {
public:
    // The listener's name and the message. Delivered on the main thread.
    using Reply = std::function<void(const std::string& listener, const std::string& message)>;

    virtual ~NativeImagePicker() = default;

    virtual void setListener(const std::string& listener) = 0;
    virtual bool CanUseCamera() = 0;
    virtual void ShowImagePicker(const std::string& userDataPath,
                                 const std::string& imageFolderName) = 0;
    virtual std::string GetImagePath() = 0;
    virtual void SetPickerType(int type) = 0;
    virtual void SetMediaType(int type) = 0;
};

// Makes picker objects. The desktop one is used unless another is
// installed; tests install a fake. Main thread.
class ImagePickerFactory {
public:
    virtual ~ImagePickerFactory() = default;

    virtual std::unique_ptr<NativeImagePicker> Create(NativeImagePicker::Reply reply) = 0;

    static ImagePickerFactory& getInstance();
    // Install(nullptr) restores the desktop one; the installed object must
    // outlive its installation.
    static void Install(ImagePickerFactory* factory);
};

// A desktop has neither camera nor gallery to show: every request is
// answered "Cancelled" on the main loop's next drain, so a caller sees what
// it sees when the player backs out.
class DesktopImagePickerFactory final : public ImagePickerFactory {
public:
    std::unique_ptr<NativeImagePicker> Create(NativeImagePicker::Reply reply) override;
};

}  // namespace mavrel
