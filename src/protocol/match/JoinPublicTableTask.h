#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/TableData.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Joins a public or tournament table, or waits to be matched at one.
class JoinPublicTableTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:jointable";

    explicit JoinPublicTableTask(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus JoinPublicTable(const Jid& server, const std::string& platform,
                                     const TableData& tableData);

    // (table id)
    TaskEvent<GenericEventArgs1<std::string>> OnJoinSuccess;
    // (error text, convert-gems offer, show-video offer)
    TaskEvent<GenericEventArgs3<std::string, bool, bool>> OnJoinError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override { FireJoinPublicTableError("", false, false); }
    void OnTimedOut() override { FireJoinPublicTableError("", false, false); }

    virtual void FireJoinPublicTableSuccess(const std::string& tableId);
    virtual void FireJoinPublicTableError(const std::string& text, bool convertGems,
                                          bool showVideo);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
