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
class JoinPublicTableTask : public MatchRequest<JoinPublicTableTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:jointable";
    static constexpr RequestWire kWire{kNamespace, "", ""};

    explicit JoinPublicTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus JoinPublicTable(const Jid& server, const std::string& platform,
                                     const TableData& tableData);

    // (table id)
    TaskEvent<GenericEventArgs1<std::string>> OnJoinSuccess;
    // (error text, convert-gems offer, show-video offer)
    TaskEvent<GenericEventArgs3<std::string, bool, bool>> OnJoinError;

protected:
    void FireError(const std::string& text) override {
        FireJoinPublicTableError(text, false, false);
    }
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireJoinPublicTableSuccess(const std::string& tableId);
    virtual void FireJoinPublicTableError(const std::string& text, bool convertGems,
                                          bool showVideo);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
