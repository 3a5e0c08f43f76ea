#include "session/VCardManager.h"

#include "device/Clock.h"
#include "device/Log.h"

#include <algorithm>

namespace mavrel {

std::deque<VCardGetData> VCardManager::queue_;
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
    OnGetVCard.Raise(nullptr, GenericEventArgs1<VCardGetData>(head));
}

const VCardGetData* VCardManager::Find(const std::string& userId) {
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [&](const VCardGetData& d) { return d.UserId == userId; });
    return it == queue_.end() ? nullptr : &*it;
}

void VCardManager::Release(const VCardGetData* data) {
    if (data != nullptr) {
        const VCardGetData copy = *data;
        auto it = std::find(queue_.begin(), queue_.end(), copy);
        if (it != queue_.end())
            queue_.erase(it);
    }
    isGettingVCard_ = false;
    deadline_ = 0;
    GetNextVCard();
}

void VCardManager::OnVcardRetrieved(const std::string& userId) {
    Release(Find(userId));
}

void VCardManager::OnVcardRetrieveError(const std::string& userId) {
    Release(Find(userId));
}

void VCardManager::OnVcardRetrieved(const VCardGetData* data) {
    Release(data);
}

void VCardManager::OnVcardRetrieveError(const VCardGetData* data) {
    Release(data);
}

void VCardManager::CheckTimeout() {
    if (!isGettingVCard_ || queue_.empty())
        return;
    if (Clock::NowMs() - offeredAt_ < kFetchLimitMs)
        return;
    Log::Error("vCard fetch timed out; the next one goes");
    OnVcardRetrieveError(&queue_.front());
}

bool VCardManager::FetchOverdue() {
    const std::int64_t deadline = deadline_.load();
    return deadline != 0 && Clock::NowMs() >= deadline;
}

void VCardManager::Clear() {
    queue_.clear();
    isGettingVCard_ = false;
    deadline_ = 0;
}

}  // namespace mavrel
