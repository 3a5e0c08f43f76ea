#pragma once

#include "device/HttpClient.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

// The picture of the main menu's server-controlled info button, kept in the
// data folder as "ServerControlBtn.png" beside "ServerControlBtn.txt", the
// address it came from. The file is read again while the address is the
// same; a new address is fetched (over http or https only) and replaces
// both. Bytes that are no PNG or JPEG picture are neither stored nor shown,
// and a failed fetch changes nothing. Main thread: the client's answers come
// through the given queue.
class ServerControlledButton {
public:
    using Ready = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // An empty folder means the data folder at the time of each refresh.
    explicit ServerControlledButton(std::filesystem::path folder = {},
                                    MainThreadQueue& queue = MainThreadQueue::Instance());

    // `ready` gets the picture (pivot at its centre), now when the stored
    // one is current, else once it has been fetched; never after a failure.
    void Refresh(const std::string& imageUrl, Ready ready);
    // Whether the last refresh read the stored file rather than fetching.
    bool LastFromFile() const { return lastFromFile_; }

    std::filesystem::path PicturePath() const;
    std::filesystem::path AddressPath() const;

private:
    static std::shared_ptr<engine::Sprite> Decode(const std::string& bytes);
    void Store(const std::string& bytes, const std::string& url);

    std::filesystem::path folder_;
    HttpClient http_;
    bool lastFromFile_ = false;
};

}  // namespace mavrel
