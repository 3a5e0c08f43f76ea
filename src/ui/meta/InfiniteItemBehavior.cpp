/*
 * Shows one friend's name, status and round picture, and keeps the picture in a disk cache beside
 * a small text record. setUserImage without arguments starts DownloadFacebookLowRes, which decides
 * from the cached file and its record whether to ask the Graph API, gets the bytes from disk or
 * the web, shows them and then updates the cache. StartRequest turns an HTTP callback into an
 * operation, and Until waits for it while draining the queue handed to the client. Disabling the
 * row stops the routine and cancels the client.
 */
#include "ui/meta/InfiniteItemBehavior.h"

#include "app/PictureCache.h"
#include "core/AppData.h"
#include "core/Friend.h"
#include "core/media/ImageHelper.h"
#include "device/Files.h"
#include "device/HttpClient.h"
#include "device/Log.h"
#include "device/SafeName.h"
#include "engine/Engine.h"
#include "engine/Operation.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/RecycledRows.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>

namespace mavrel {

namespace {

constexpr auto kFreshFor = std::chrono::hours(24);

// The characters of a path segment that need no escape.
bool Inside(const engine::GameObject& panel, const engine::GameObject& widget) {
    // Tests just the widget's position, not its extent, and the border counts as inside. A panel
    // at (0, 0) of 200 by 100 holds a widget at (100, 50) but not one at (101, 50).
    const auto centre = panel.GetTransform().WorldPosition();
    const auto half = panel.GetTransform().rectSize * 0.5f;
    const auto at = widget.GetTransform().WorldPosition();
    return at.x >= centre.x - half.x && at.x <= centre.x + half.x && at.y >= centre.y - half.y &&
           at.y <= centre.y + half.y;
}

}  // namespace

std::string FacebookPictureRecord::ToText() const {
    // FromText reads the members by position, so their order here must not change.
    return "{\n\"fbid\" : \"" + fbid + "\",\n\"hash\" : \"" + hash + "\",\n\"time\" : \"" + time +
           "\"\n}";
}

std::optional<FacebookPictureRecord> FacebookPictureRecord::FromText(const std::string& text) {
    // The ordered parser keeps the members as written, where the plain json type would sort them
    // by name and mix up the positions used below. With exceptions off, bad text comes back as a
    // discarded value.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    // At least three members are needed for values[0] to values[2]; further ones are accepted if
    // they are strings too.
    if (json.is_discarded() || !json.is_object() || json.size() < 3)
        return std::nullopt;
    std::vector<std::string> values;
    for (const auto& member : json) {
        if (!member.is_string())
            return std::nullopt;
        values.push_back(member.get<std::string>());
    }
    return FacebookPictureRecord{values[0], values[1], values[2]};
}

std::string FacebookPictureRecord::TimeText(Clock::WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

std::optional<Clock::WallTime> FacebookPictureRecord::ParseTime(const std::string& text) {
    std::tm local{};
    char rest = 0;
    // The final %c catches trailing text: a full match gives exactly 6, one more character makes
    // it 7, and a short text gives fewer.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &local.tm_mon, &local.tm_mday,
                    &local.tm_year, &local.tm_hour, &local.tm_min, &local.tm_sec, &rest) != 6)
        return std::nullopt;
    // std::tm counts months from 0 and years from 1900, so month 12 becomes 11 and year 2001
    // becomes 101.
    local.tm_mon -= 1;
    local.tm_year -= 1900;
    // A negative value lets mktime work out whether daylight saving time applied at that local
    // time.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1))
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

void InfiniteItemBehavior::OnStart() {
    if (!thisCollider)
        thisCollider = GetComponent<engine::BoxCollider>();
    GetTransform().localScale = engine::Vector3::One();
    // Decodes into the texture object the picture routine uses as its placeholder.
    if (const auto& avatar = Friend::DEFAULT_IMAGE_MALE())
        defaultTexture->Decode(*avatar);
}

void InfiniteItemBehavior::OnDisable() {
    StopRoutine("DownloadFacebookLowRes");
    if (http_)
        http_->Cancel();
}

void InfiniteItemBehavior::setName(const std::string& text) {
    meta::SetText(userName, text);
}

void InfiniteItemBehavior::setUserStatus(float r, float g, float b, float a) {
    if (auto* sprite = status.Get())
        sprite->color = {r, g, b, a};
}

void InfiniteItemBehavior::setUserImage() {
    // Ends an earlier run first, so that two downloads can't both write to this row's image.
    StopRoutine("DownloadFacebookLowRes");
    routine_ = StartRoutine(DownloadFacebookLowRes(), "DownloadFacebookLowRes");
}

void InfiniteItemBehavior::setUserImage(std::span<const std::uint8_t> bytes) {
    ShowPicture(bytes);
}

// False means that the bytes didn't decode and the image was left alone. The default picture
// counts as shown, and so does a good picture when there is no image widget. The routine writes to
// the cache only after true.
bool InfiniteItemBehavior::ShowPicture(std::span<const std::uint8_t> bytes) {
    // The default picture is nobody's own: the row draws the friend's
    // stand-in, his initial, instead of a grey silhouette.
    if (Friend::IsDefaultImage(bytes)) {
        if (auto* image = userImage.Get()) {
            image->material = nullptr;
            image->standIn = engine::StandIn::Avatar(meta::TextOf(userName));
        }
        return true;
    }
    auto texture = std::make_shared<engine::Texture>(4, 4);
    if (!texture->Decode(bytes))
        return false;
    if (auto* image = userImage.Get()) {
        auto material = std::make_shared<engine::Material>();
        material->name = kShader;
        material->mainTexture = std::move(texture);
        image->material = std::move(material);
    }
    return true;
}

bool InfiniteItemBehavior::saveImage(const std::filesystem::path& path,
                                     std::span<const std::uint8_t> data, const std::string&) {
    return PictureCache::Write(path, PictureCache::Bytes(data.begin(), data.end()));
}

bool InfiniteItemBehavior::verifyVisibility() const {
    auto* p = panel.Get();
    auto* l = label.Get();
    return p != nullptr && l != nullptr && Inside(*p, l->Object());
}

void InfiniteItemBehavior::CheckVisibilty() {
    auto* p = panel.Get();
    auto* b = backgroundSprite.Get();
    const bool shown = p != nullptr && b != nullptr && Inside(*p, b->Object());
    // The collider is touched only on a change. As isVisible starts out true, a row that begins
    // inside the panel keeps its collider as it is.
    if (shown == isVisible)
        return;
    isVisible = shown;
    if (auto* collider = thisCollider.Get())
        collider->SetEnabled(shown);
}

std::filesystem::path InfiniteItemBehavior::PictureFile() const {
    return std::filesystem::path(AppData::AVATAR_DIRECTORY()) / safe_name::Digest(friendID, ".png");
}

std::filesystem::path InfiniteItemBehavior::RecordFile() const {
    return std::filesystem::path(AppData::AVATAR_DIRECTORY()) / safe_name::Digest(friendID, ".txt");
}

std::string InfiniteItemBehavior::GraphAddress() const {
    // With redirect=false the Graph API answers with JSON that holds the picture's address, which
    // PictureAddress reads, instead of redirecting to the image.
    return graphHost + "/v2.1/" + HttpClient::EscapeComponent(friendID) +
           "/picture?width=50&height=50&redirect=false";
}

std::optional<std::string> InfiniteItemBehavior::PictureAddress(const std::string& reply) {
    const auto json = nlohmann::ordered_json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object() || json.empty())
        return std::nullopt;
    // Takes the first member whatever its name, as in {"data": {"url": "..."}}. The contains test
    // must come before the lookup, since a const json may not be indexed with a missing key.
    const auto& data = json.begin().value();
    if (!data.is_object() || !data.contains("url") || !data["url"].is_string())
        return std::nullopt;
    std::string url = data["url"].get<std::string>();
    if (url.empty())
        return std::nullopt;
    return url;
}

std::shared_ptr<InfiniteItemBehavior::Request> InfiniteItemBehavior::StartRequest(
    const std::string& url) {
    auto request = std::make_shared<Request>();
    // The request comes back already complete, so the caller's wait ends at its first check.
    if (!PictureCache::IsWebAddress(url)) {
        Log::Error("friend pictures: only http and https addresses are fetched");
        request->Complete();
        return request;
    }
    if (!http_) {
        // The queue is made before the client, which is given a reference to it. The client is
        // declared after it in the class, so it is also destroyed first.
        queue_ = std::make_unique<MainThreadQueue>();
        HttpOptions options;
        options.maxResponseBytes = ImageHelper::kMaxDownloadBytes;
        http_ = std::make_unique<HttpClient>(options, *queue_);
    }
    // The callback shares ownership of the request, which thus stays valid if the routine has been
    // stopped. The result is stored before Complete, as the waiter reads it once the request is
    // done.
    http_->Get(url, [request](const HttpResult& r) {
        request->result = r;
        request->Complete();
    });
    return request;
}

engine::Wait InfiniteItemBehavior::Until(const std::shared_ptr<Request>& request) {
    MainThreadQueue* queue = queue_.get();
    return engine::WaitUntil([queue, request] {
        // No other method of this class drains the queue. It is null if the address was refused
        // before a client was made.
        if (queue != nullptr)
            queue->DrainAll();
        return request->IsDone();
    });
}

engine::Routine InfiniteItemBehavior::DownloadFacebookLowRes() {
    const auto path = PictureFile();
    if (auto* image = userImage.Get()) {
        image->texture = nullptr;
        auto material = std::make_shared<engine::Material>();
        material->name = kShader;
        material->mainTexture = defaultTexture;
        image->material = std::move(material);
    }
    // An empty link with needTosave false means that the cached file is shown as it is; the
    // branches below change both when a picture has to be downloaded.
    bool needTosave = false;
    std::string link;  // empty: the cached file
    std::string latestHash;

    if (!PictureCache::Exists(path)) {
        needTosave = true;
        const auto reply = StartRequest(GraphAddress());
        engine::Wait ask = Until(reply);
        co_await ask;
        const auto address = reply->result.ok ? PictureAddress(reply->result.body) : std::nullopt;
        if (!address) {
            // The Graph reply is no picture: the default stays, nothing is written.
            co_return;
        }
        link = *address;
        // The record's hash is the picture's address itself, to be compared with the next Graph
        // reply.
        latestHash = *address;
    } else {
        std::optional<FacebookPictureRecord> record;
        try {
            record = FacebookPictureRecord::FromText(files::ReadAll(RecordFile()));
        } catch (const std::exception&) {
        }
        const auto shown = record ? FacebookPictureRecord::ParseTime(record->time) : std::nullopt;
        // The age is cut to whole days: 47 hours count as 1 and are still fresh, 48 hours count as
        // 2 and the Graph API is asked again.
        const bool fresh = shown && !record->hash.empty() &&
                           std::chrono::floor<std::chrono::days>(Clock::Get().WallNow() - *shown) <=
                               std::chrono::days(1);
        if (fresh) {
            latestHash = record->hash;
        } else {
            const auto reply = StartRequest(GraphAddress());
            engine::Wait ask = Until(reply);
            co_await ask;
            // If the request fails, the cached file is shown and the record gets an empty hash,
            // which makes the test above ask again next time.
            if (const auto address =
                    reply->result.ok ? PictureAddress(reply->result.body) : std::nullopt) {
                latestHash = *address;
                // An unchanged address needs no download: the cached file is read, and just its
                // record is renewed.
                if (!record || *address != record->hash) {
                    needTosave = true;
                    link = *address;
                }
            }
        }
    }

    std::optional<PictureCache::Bytes> bytes;
    if (link.empty()) {
        bytes = PictureCache::Read(path);
    } else {
        const auto picture = StartRequest(link);
        engine::Wait fetch = Until(picture);
        co_await fetch;
        if (picture->result.ok)
            bytes = PictureCache::Bytes(picture->result.body.begin(), picture->result.body.end());
    }
    // Nothing is written until the bytes have been shown, so a broken download can't replace a
    // good cached picture.
    if (bytes && ImageHelper::LooksLikeImage(*bytes) && ShowPicture(*bytes)) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        // Also written when the picture came from disk, so the age tested above counts from the
        // last showing, not from the last Graph reply.
        const FacebookPictureRecord record{friendID, latestHash,
                                           FacebookPictureRecord::TimeText(Clock::Get().WallNow())};
        try {
            files::WriteAllAtomic(RecordFile(), record.ToText());
        } catch (const std::exception& e) {
            Log::Errorf("friend pictures: the picture's record was not written: {}", e.what());
        }
        if (needTosave) {
            engine::Texture decoded;
            // Encoded anew, so the .png file holds a PNG whatever format was downloaded.
            if (decoded.Decode(*bytes))
                saveImage(path, decoded.EncodePng(), friendID);
        }
    }
    ReleaseUnusedMemory(GetEngine());
}

}  // namespace mavrel
