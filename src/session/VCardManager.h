#pragma once

#include "device/Event.h"
#include "session/VCardGetData.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

// The one-at-a-time queue of picture fetches. The subscriber of OnGetVCard
// fetches the head request and reports back, which releases the next one.
// The manager remembers the request it offered: a report (reply or error) or
// a time-out releases that one, whatever address the report names, since a
// reply may name the card's owner in another form than the request did, and
// a request inserted at the head (the player's own picture) may stand in
// front of the one that is out. A fetch that is not reported within
// kFetchLimitMs counts as failed, so one lost answer never stalls the queue:
// the session engine's poll notices the overdue fetch on its own thread and
// hands CheckTimeout to the main thread. Main thread only, except
// FetchOverdue.
class VCardManager {
public:
    // The engine's request time-out plus its poll period, with room to spare.
    static constexpr std::int64_t kFetchLimitMs = 45'000;

    static void GetVCard(const std::string& userId, const std::string& hash,
                         const std::string& domain, bool insert);
    static void GetVCard(const VCardGetData& data, bool insert);
    static void GetNextVCard();
    static void OnVcardRetrieved(const std::string& userId);
    static void OnVcardRetrieveError(const std::string& userId);
    static void OnVcardRetrieved(const VCardGetData* data);
    static void OnVcardRetrieveError(const VCardGetData* data);
    // Drops an outstanding fetch that ran out of time and offers the next.
    static void CheckTimeout();
    // Whether the outstanding fetch has run out of time; any thread.
    static bool FetchOverdue();
    static void Clear();

    static bool IsGettingVCard() { return isGettingVCard_; }
    static const std::deque<VCardGetData>& Queue() { return queue_; }
    // The request that is out, if any.
    static const std::optional<VCardGetData>& Offered() { return offered_; }

    // Raised with a null sender.
    static Event<void*, const GenericEventArgs1<VCardGetData>&> OnGetVCard;

private:
    // Drops the offered request from the queue and offers the next one.
    static void ReleaseOffered(std::string_view reported);

    static std::deque<VCardGetData> queue_;
    static std::optional<VCardGetData> offered_;
    static bool isGettingVCard_;
    static std::int64_t offeredAt_;
    // When the outstanding fetch runs out of time; 0 when none is out.
    static std::atomic<std::int64_t> deadline_;
};

}  // namespace mavrel
