#pragma once

#include "device/ImagePicker.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mavrel {

// Records every picker object made and every call on it as "call:args"
// lines; the test answers for the player with Pick or Cancel. Installs
// itself while it lives.
class FakeImagePickerFactory final : public ImagePickerFactory {
public:
    FakeImagePickerFactory() { ImagePickerFactory::Install(this); }
    ~FakeImagePickerFactory() override { ImagePickerFactory::Install(nullptr); }

    std::unique_ptr<NativeImagePicker> Create(NativeImagePicker::Reply reply) override {
        calls.push_back("create");
        auto picker = std::make_unique<Picker>(*this, std::move(reply));
        ++made;
        return picker;
    }

    // The player picked the file at `path`: the last shown picker answers.
    void Pick(std::string path, const std::string& message = "Picked") {
        imagePath = std::move(path);
        if (reply_)
            reply_(listener_, message);
    }
    void Cancel() {
        if (reply_)
            reply_(listener_, "Cancelled");
    }

    std::vector<std::string> calls;
    std::string imagePath;
    bool camera = true;
    int made = 0;

private:
    class Picker final : public NativeImagePicker {
    public:
        Picker(FakeImagePickerFactory& owner, Reply reply)
            : owner_(owner), reply_(std::move(reply)) {}

        void setListener(const std::string& listener) override {
            listener_ = listener;
            owner_.calls.push_back("setListener:" + listener);
        }
        bool CanUseCamera() override { return owner_.camera; }
        void ShowImagePicker(const std::string& path, const std::string& folder) override {
            owner_.calls.push_back("show:" + path + "|" + folder);
            owner_.reply_ = reply_;
            owner_.listener_ = listener_;
        }
        std::string GetImagePath() override { return owner_.imagePath; }
        void SetPickerType(int type) override {
            owner_.calls.push_back("pickerType:" + std::to_string(type));
        }
        void SetMediaType(int type) override {
            owner_.calls.push_back("mediaType:" + std::to_string(type));
        }

    private:
        FakeImagePickerFactory& owner_;
        Reply reply_;
        std::string listener_;
    };

    NativeImagePicker::Reply reply_;
    std::string listener_;
};

}  // namespace mavrel
