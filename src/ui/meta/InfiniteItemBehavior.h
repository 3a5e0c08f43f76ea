#pragma once

#include "device/Clock.h"
#include "device/HttpClient.h"
#include "device/MainThreadQueue.h"
#include "engine/BoxCollider.h"
#include "engine/Component.h"
#include "engine/Operation.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mavrel {

// What a cached Facebook picture's record says: where the picture came from
// and when it was last shown.
struct FacebookPictureRecord {
    std::string fbid;
    std::string hash;
    std::string time;

    // The record's text: three members in this order, one a line.
    std::string ToText() const;
    // The members by position; none for text that is no such record.
    static std::optional<FacebookPictureRecord> FromText(const std::string& text);
    // The local date and time as the record writes it, and back.
    static std::string TimeText(Clock::WallTime time);
    static std::optional<Clock::WallTime> ParseTime(const std::string& text);
};

// One row of a scrolling Facebook friends list: name, status colour and a
// circular picture that is kept on the device with a record of its address,
// and checked again with the Graph API once the record is two days old. The
// cache files are named by a digest of the friend id in the avatar folder;
// only http and https addresses are fetched.
//
// Main thread; the picture routine waits for one request at a time and stops
// with the row.
class InfiniteItemBehavior : public engine::Component {
public:
    static constexpr std::string_view kShader = "Chat/Circular (SoftClip)";

    std::string friendID;
    engine::Ref<engine::Label> userName;
    engine::Ref<engine::Image> status;
    engine::Ref<engine::RawImage> userImage;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Image> backgroundSprite;
    // The clipping panel: what lies inside its rectangle shows.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::BoxCollider> thisCollider;
    bool isVisible = true;
    bool selectedStatus = false;
    std::shared_ptr<engine::Texture> defaultTexture = std::make_shared<engine::Texture>(4, 4);
    // The Graph API's scheme and host; a setting of the application.
    std::string graphHost = "https://graph.facebook.com";

    void setName(const std::string& text);
    void setUserStatus(float r, float g, float b, float a);
    void setUserImage();
    void setUserImage(std::span<const std::uint8_t> bytes);
    bool saveImage(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                   const std::string& friendId);
    bool verifyVisibility() const;
    void CheckVisibilty();
    bool getSelectedStatus() const { return selectedStatus; }

    // True while the picture routine runs.
    bool IsLoading() const { return IsRoutineRunning(routine_); }

    std::filesystem::path PictureFile() const;
    std::filesystem::path RecordFile() const;
    std::string GraphAddress() const;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    struct Request : engine::Operation {
        HttpResult result;
    };

    engine::Routine DownloadFacebookLowRes();
    // One GET at a time; a refused address completes at once without a result.
    std::shared_ptr<Request> StartRequest(const std::string& url);
    engine::Wait Until(const std::shared_ptr<Request>& request);
    // The picture address of a Graph reply, or none.
    static std::optional<std::string> PictureAddress(const std::string& reply);
    bool ShowPicture(std::span<const std::uint8_t> bytes);

    engine::RoutineId routine_;
    std::unique_ptr<MainThreadQueue> queue_;
    std::unique_ptr<HttpClient> http_;
};

}  // namespace mavrel
