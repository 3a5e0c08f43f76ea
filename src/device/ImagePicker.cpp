#include "device/ImagePicker.h"

#include "device/Installed.h"
#include "device/Log.h"
#include "device/MainThreadQueue.h"

#include <utility>

namespace mavrel {

namespace {

class DesktopImagePicker final : public NativeImagePicker {
public:
    explicit DesktopImagePicker(Reply reply) : reply_(std::move(reply)) {}

    void setListener(const std::string& listener) override { listener_ = listener; }
    bool CanUseCamera() override { return false; }
    void ShowImagePicker(const std::string&, const std::string&) override {
        Log::Info("image picker: none on this machine, answering Cancelled");
        if (!reply_)
            return;
        MainThreadQueue::Instance().Post(
            [reply = reply_, listener = listener_] { reply(listener, "Cancelled"); });
    }
    std::string GetImagePath() override { return {}; }
    void SetPickerType(int) override {}
    void SetMediaType(int) override {}

private:
    Reply reply_;
    std::string listener_;
};

}  // namespace

ImagePickerFactory& ImagePickerFactory::getInstance() {
    return Installed<ImagePickerFactory, DesktopImagePickerFactory>::Get();
}

void ImagePickerFactory::Install(ImagePickerFactory* factory) {
    Installed<ImagePickerFactory, DesktopImagePickerFactory>::Install(factory);
}

std::unique_ptr<NativeImagePicker> DesktopImagePickerFactory::Create(
    NativeImagePicker::Reply reply) {
    return std::make_unique<DesktopImagePicker>(std::move(reply));
}

}  // namespace mavrel
