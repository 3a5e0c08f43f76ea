#pragma once

#include "device/Event.h"
#include "device/HttpClient.h"
#include "records/ZolviGameButtonsOrderStruct.h"
#include "ui/lobby/LobbyButtonDownloads.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

// How one lobby button download ended, beside the HTTP result.
struct CustomReadCompletedEventArgs_1 {
    bool Cancelled = false;
    bool Error = false;
    bool Completed = false;
};

// Downloads the lobby buttons' artwork archives one at a time, in the order
// they were queued, and stores each complete one in the private data folder
// as "<zipName>.zip". The process has one (Instance); tests make their own
// with a folder and a main-thread queue of their choosing.
//
// Main thread: the HTTP client hands every completion to the queue's drain,
// which the program runs each frame. The queue and the running flag are
// still guarded by one lock, so a feeder on another thread cannot start a
// second download.
//
// What reaches the disk is checked: the archive's name must be a plain file
// name (a server-sent name with a separator or "..", or anything else that is
// not plain, is refused), the body must be non-empty and as long as the
// response said, and the file is replaced whole. A download that cannot start
// is logged and the next one starts.
class LobyButtonDownloadManager final : public LobbyButtonDownloads {
public:
    static LobyButtonDownloadManager& Instance();

    explicit LobyButtonDownloadManager(std::filesystem::path appPath,
                                       MainThreadQueue& queue = MainThreadQueue::Instance());
    LobyButtonDownloadManager(const LobyButtonDownloadManager&) = delete;
    LobyButtonDownloadManager& operator=(const LobyButtonDownloadManager&) = delete;

    // Queues the entries whose archive is not stored yet; the others (no
    // address, already stored, or a name that is no plain file name) count as
    // done.
    void QueueMissingButtons(const std::vector<ZolviGameButtonsOrderStruct>& order);
    void EnqueDownloadQueue(const ZolviGameButtonsOrderStruct& data) override;
    void ProcessDownloadQueue();
    void StopButtonDownloading();
    // Nothing in the client opens the stored archives, so nothing is unpacked.
    static void ExtractZipFile(const std::string& /*archiveFilenameIn*/,
                               const std::string& /*password*/, const std::string& /*outFolder*/) {}

    // The stored archive of the name, or an empty path when the name is no
    // plain file name.
    std::filesystem::path ArchivePath(const std::string& zipName) const;
    static bool IsPlainName(const std::string& zipName);

    std::string ButtonName() const { return buttonName_; }
    std::string ZipName() const { return zipName_; }
    std::string ButtonHash() const { return buttonHash_; }
    int ThemeIndex() const { return themeIndex_; }
    std::string ThemeCategoryName() const { return {}; }
    bool IsDownloading() const;
    std::int64_t BytesReceived() const { return bytesReceived_; }
    int DownloadableBtnCnt() override { return downloadableBtnCnt_; }
    void SetDownloadableBtnCnt(int count) override { downloadableBtnCnt_ = count; }
    std::size_t QueuedCount() const;

    // Raised after every finished request with its result and flags.
    Event<const HttpResult&, const CustomReadCompletedEventArgs_1&> OnDownloadButtonCompleted;

private:
    // Starts the order; false when it could not start.
    bool DownloadButton(const ZolviGameButtonsOrderStruct& order);
    void DownloadDataCompleted(const HttpResult& result);
    bool Store(const HttpResult& result);

    const std::filesystem::path appPath_;
    HttpClient client_;

    mutable std::mutex queueMutex_;  // guards the queue and isDownloading_
    std::deque<ZolviGameButtonsOrderStruct> buttonDownloadQueue_;
    bool isDownloading_ = false;

    std::string buttonName_;
    std::string zipName_;
    std::string buttonHash_;
    int themeIndex_ = 0;
    std::int64_t bytesReceived_ = 0;
    int downloadableBtnCnt_ = -1;
};

}  // namespace mavrel
