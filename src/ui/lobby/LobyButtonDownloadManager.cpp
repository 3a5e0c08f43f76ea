/*
 * Feeds queued archive requests to the HTTP client one by one. QueueMissingButtons filters a list,
 * EnqueDownloadQueue appends, and ProcessDownloadQueue claims the running flag and starts the
 * front entry. DownloadDataCompleted then stores the body, raises the event, frees the flag and
 * calls ProcessDownloadQueue again, so the queue drives itself until it is empty. The fields
 * describing the current entry are set at its start and read at its completion, which relies on
 * one download running at a time. The lock is not held during a request, a store or the event.
 */
#include "ui/lobby/LobyButtonDownloadManager.h"

#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Log.h"
#include "device/SafeName.h"
#include "platform/LinkAddress.h"

#include <array>
#include <system_error>
#include <utility>

namespace mavrel {

namespace {

// The names are looked up by the enum's numeric value, so their order must follow it. A value past
// the table is given as its number: 12 becomes "12".
std::string ButtonTypeName(ZolviGameButtonsOrderStruct::ButtonType type) {
    static constexpr std::array<const char*, 10> kNames{
        "SPECIAL_TOURNY", "GIFTS",     "WINNER",    "TOURNY",      "PUBLIC",
        "PRIVATE",        "VARIATION", "PROMOTION", "PROMOTION_1", "NONE"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}

bool IsWebUrl(const std::string& url) {
    const auto address = LinkAddress::Parse(url);
    return address.has_value() && address->IsWeb();
}

}  // namespace

LobyButtonDownloadManager& LobyButtonDownloadManager::Instance() {
    // Built on the first call, which is also when the data folder's path is read.
    static LobyButtonDownloadManager instance(DataFolder::Path());
    return instance;
}

LobyButtonDownloadManager::LobyButtonDownloadManager(std::filesystem::path appPath,
                                                     MainThreadQueue& queue)
    : appPath_(std::move(appPath)), client_(HttpOptions{}, queue) {}

bool LobyButtonDownloadManager::IsPlainName(const std::string& zipName) {
    // The safe-name helper keeps a plain name as it is and maps anything
    // else (separators, a leading dot, "..") to a digest.
    return !zipName.empty() && safe_name::ForFile(zipName) == zipName;
}

std::filesystem::path LobyButtonDownloadManager::ArchivePath(const std::string& zipName) const {
    // Callers test for the empty path as the refusal: "../x" gives an empty path, while a plain
    // "theme" gives "theme.zip" under appPath_.
    if (!IsPlainName(zipName))
        return {};
    return appPath_ / (zipName + ".zip");
}

bool LobyButtonDownloadManager::IsDownloading() const {
    std::lock_guard lock(queueMutex_);
    return isDownloading_;
}

std::size_t LobyButtonDownloadManager::QueuedCount() const {
    std::lock_guard lock(queueMutex_);
    return buttonDownloadQueue_.size();
}

void LobyButtonDownloadManager::QueueMissingButtons(
    const std::vector<ZolviGameButtonsOrderStruct>& order) {
    // Starts at the full list and drops by one per entry skipped below; Store takes off one more
    // per archive written. With five entries, one lacking an address and one already on disk,
    // three remain to be stored.
    downloadableBtnCnt_ = static_cast<int>(order.size());
    for (const auto& entry : order) {
        const std::string url = entry.imgUrl.value_or("");
        const std::string name = entry.zipName.value_or("");
        if (url.empty()) {
            --downloadableBtnCnt_;
            continue;
        }
        const auto path = ArchivePath(name);
        if (path.empty()) {
            Log::Infof("lobby button {}: archive name is no plain file name; not fetched",
                       entry.buttonIndex);
            --downloadableBtnCnt_;
            continue;
        }
        std::error_code error;
        // The error_code overload does not throw; a check that fails counts as not stored, so the
        // entry is queued.
        if (std::filesystem::exists(path, error)) {
            --downloadableBtnCnt_;
            continue;
        }
        EnqueDownloadQueue(entry);
    }
}

void LobyButtonDownloadManager::EnqueDownloadQueue(const ZolviGameButtonsOrderStruct& data) {
    {
        std::lock_guard lock(queueMutex_);
        buttonDownloadQueue_.push_back(data);
    }
    // Called after the block above has released the lock, because ProcessDownloadQueue takes the
    // same non-recursive mutex.
    ProcessDownloadQueue();
}

void LobyButtonDownloadManager::ProcessDownloadQueue() {
    for (;;) {
        ZolviGameButtonsOrderStruct next;
        {
            std::lock_guard lock(queueMutex_);
            if (isDownloading_ || buttonDownloadQueue_.empty())
                return;
            next = std::move(buttonDownloadQueue_.front());
            buttonDownloadQueue_.pop_front();
            // Claimed under the same lock as the test above, so two callers cannot both take an
            // entry. After a successful start it stays set until the completion or
            // StopButtonDownloading clears it.
            isDownloading_ = true;
        }
        if (DownloadButton(next))
            return;
        // This one could not start; the next one need not wait for it.
        std::lock_guard lock(queueMutex_);
        // Without this the next round would see a running download and return, leaving the rest of
        // the queue waiting.
        isDownloading_ = false;
    }
}

bool LobyButtonDownloadManager::DownloadButton(const ZolviGameButtonsOrderStruct& order) {
    themeIndex_ = order.buttonIndex;
    buttonName_ = ButtonTypeName(order.buttonType);
    zipName_ = order.zipName.value_or("");
    buttonHash_ = order.imgHash.value_or("");
    bytesReceived_ = 0;
    const std::string url = order.imgUrl.value_or("");
    // Checked here as well because EnqueDownloadQueue accepts entries that did not pass through
    // QueueMissingButtons.
    if (ArchivePath(zipName_).empty()) {
        Log::Infof("lobby button {}: archive name is no plain file name; skipped", themeIndex_);
        return false;
    }
    if (!IsWebUrl(url)) {
        Log::Infof("lobby button {}: archive address is not http or https; skipped", themeIndex_);
        return false;
    }
    // An exception from the client becomes a plain false, so ProcessDownloadQueue can free the
    // flag and go on to the next entry.
    try {
        client_.Get(url, [this](const HttpResult& result) { DownloadDataCompleted(result); });
    } catch (const std::exception& e) {
        Log::Errorf("lobby button {}: download not started: {}", themeIndex_, e.what());
        return false;
    }
    return true;
}

bool LobyButtonDownloadManager::Store(const HttpResult& result) {
    const auto size = static_cast<std::int64_t>(result.body.size());
    // An empty body is no archive, and one of another length than the
    // response announced (or with no length at all) may be cut short.
    if (size == 0 || result.contentLength != size) {
        Log::Infof("lobby button {}: {} bytes received, {} announced; not stored", themeIndex_,
                   size, result.contentLength);
        return false;
    }
    try {
        // Does nothing when the folder exists; a failure throws and is caught below like a failed
        // write.
        std::filesystem::create_directories(appPath_);
        files::WriteAllAtomic(ArchivePath(zipName_), result.body);
    } catch (const std::exception& e) {
        Log::Errorf("lobby button {}: archive not stored: {}", themeIndex_, e.what());
        return false;
    }
    // Reached only once the file is written, so a refused or failed archive leaves the count as it
    // was.
    --downloadableBtnCnt_;
    return true;
}

void LobyButtonDownloadManager::DownloadDataCompleted(const HttpResult& result) {
    CustomReadCompletedEventArgs_1 args;
    bytesReceived_ = static_cast<std::int64_t>(result.body.size());
    if (!result.ok) {
        Log::Infof("Downloading error {}", result.error);
    } else {
        Store(result);
    }
    // Raised with the flag still set and the lock free: a handler may queue another entry, which
    // is only appended here and started by the ProcessDownloadQueue call below.
    OnDownloadButtonCompleted.Raise(result, args);
    {
        std::lock_guard lock(queueMutex_);
        isDownloading_ = false;
    }
    ProcessDownloadQueue();
}

void LobyButtonDownloadManager::StopButtonDownloading() {
    // Cancelling drops the request and its completion: nothing is stored,
    // and the queue waits for the next entry queued.
    client_.Cancel();
    // The flag is cleared after the cancel; the other way round, a download started from another
    // thread in between could be cancelled too. Entries still queued are kept.
    std::lock_guard lock(queueMutex_);
    isDownloading_ = false;
}

}  // namespace mavrel
