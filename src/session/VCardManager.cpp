#include "session/VCardManager.h"

#include "device/Clock.h"
#include "device/Log.h"

#include <algorithm>

namespace mavrel {

std::deque<VCardGetData> VCardManager::queue_;
std::optional<VCardGetData> VCardManager::offered_;
bool VCardManager::isGettingVCard_ = false;
std::int64_t VCardManager::offeredAt_ = 0;
std::atomic<std::int64_t> VCardManager::deadline_{0};
Event<void*, const GenericEventArgs1<VCardGetData>&> VCardManager::OnGetVCard;

void VCardManager::GetVCard(const std::string& userId, const std::string& hash,
                            const std::string& domain, bool insert) {
    GetVCard(VCardGetData{userId, hash, domain}, insert);
}

void VCardManager::GetVCard(const VCardGetData& data, bool insert) {
    if (insert) {
        queue_.push_front(data);
    } else {
        queue_.push_back(data);
    }
    CheckTimeout();
    GetNextVCard();
}

void VCardManager::GetNextVCard() {
    if (queue_.empty())
        return;
    if (OnGetVCard.HandlerCount() == 0 || isGettingVCard_)
        return;
    isGettingVCard_ = true;
    offeredAt_ = Clock::NowMs();
    deadline_ = offeredAt_ + kFetchLimitMs;
    // A copy: the subscriber may report at once and change the queue.
    const VCardGetData head = queue_.front();
    offered_ = head;
    OnGetVCard.Raise(nullptr, GenericEventArgs1<VCardGetData>(head));
}

void VCardManager::ReleaseOffered(std::string_view reported) {
    // A report with nothing out answers a request already released (timed
    // out or cleared): it has nothing left to release.
    if (!isGettingVCard_)
        return;
    if (offered_) {
        if (reported != offered_->UserId)
            Log::Infof("vCard report for {} releases the fetch of {}", reported, offered_->UserId);
        auto it = std::find(queue_.begin(), queue_.end(), *offered_);
        if (it != queue_.end())
            queue_.erase(it);
    }
    offered_.reset();
    isGettingVCard_ = false;
    deadline_ = 0;
    GetNextVCard();
}

void VCardManager::OnVcardRetrieved(const std::string& userId) {
    ReleaseOffered(userId);
}

void VCardManager::OnVcardRetrieveError(const std::string& userId) {
    ReleaseOffered(userId);
}

void VCardManager::OnVcardRetrieved(const VCardGetData* data) {
    ReleaseOffered(data != nullptr ? std::string_view(data->UserId) : std::string_view());
}

void VCardManager::OnVcardRetrieveError(const VCardGetData* data) {
    ReleaseOffered(data != nullptr ? std::string_view(data->UserId) : std::string_view());
}

void VCardManager::CheckTimeout() {
    if (!isGettingVCard_)
        return;
    if (Clock::NowMs() - offeredAt_ < kFetchLimitMs)
        return;
    Log::Error("vCard fetch timed out; the next one goes");
    ReleaseOffered(offered_ ? std::string_view(offered_->UserId) : std::string_view());
}

bool VCardManager::FetchOverdue() {
    const std::int64_t deadline = deadline_.load();
    return deadline != 0 && Clock::NowMs() >= deadline;
}

void VCardManager::Clear() {
    queue_.clear();
    offered_.reset();
    isGettingVCard_ = false;
    deadline_ = 0;
}

}  // namespace mavrel
