#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/TableData.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Creates a private challenge table, optionally naming the challenged player.
class CreatePrivateZolviGameTableTask : public MatchRequest<CreatePrivateZolviGameTableTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:createtable";
    static constexpr std::string_view kDefaultError =
        "Error occured while creating private table. Please try again.";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, ""};

    explicit CreatePrivateZolviGameTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty server address or once started. The version is
    // not sent.
    XmppReturnStatus CreatePrivateZolviGameTable(const TableData& tableData, const Jid& server,
                                                 const std::string& platform,
                                                 const std::string& version);

    TaskEvent<GenericEventArgs1<TableData>> onCreatePriveteTableSuccess;
    // (error text, convert-gems offer, show-video offer)
    TaskEvent<GenericEventArgs3<std::string, bool, bool>> onCreatePriveteTableError;

protected:
    void FireError(const std::string& text) override {
        FireCreatePrivateZolviGameTableError(text, false, false);
    }
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireCreatePrivateZolviGameTableError(const std::string& text, bool convertGems,
                                                      bool showVideo);
    virtual void FireCreatePrivateZolviGameTableSuccess(const TableData& table);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
