#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string_view>

namespace mavrel {

// Sends a clock text to the table, which echoes it.
class SyncTimeTask : public MatchRequest<SyncTimeTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:time:sync2";
    static constexpr std::string_view kDefaultError = "Error occured while Sync.";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, kMatchTimeoutText};

    explicit SyncTimeTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus sendSyncTime(const Jid& server, const std::string& time);

    // The table's echo ("" when it sent none).
    TaskEvent<GenericEventArgs1<std::string>> OnSyncTimeSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnSyncTimeError;

protected:
    void FireError(const std::string& text) override { FireSyncTimeError(text); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireSyncTimeSuccess(const std::string& time);
    virtual void FireSyncTimeError(const std::string& text);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
