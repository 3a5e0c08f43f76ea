#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string_view>

namespace mavrel {

// Sends a clock text to the table, which echoes it.
class SyncTimeTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:time:sync2";
    static constexpr std::string_view kDefaultError = "Error occured while Sync.";

    explicit SyncTimeTask(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus sendSyncTime(const Jid& server, const std::string& time);

    // The table's echo ("" when it sent none).
    TaskEvent<GenericEventArgs1<std::string>> OnSyncTimeSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnSyncTimeError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override { FireSyncTimeError(std::string(kDefaultError)); }
    void OnTimedOut() override { FireSyncTimeError(std::string(kMatchTimeoutText)); }

    virtual void FireSyncTimeSuccess(const std::string& time);
    virtual void FireSyncTimeError(const std::string& text);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
