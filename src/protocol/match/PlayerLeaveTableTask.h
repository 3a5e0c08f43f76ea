#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/PlayerLeaveStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Tells the table the player leaves it; a tournament table gives back the
// tournament's counts.
class PlayerLeaveTableTask : public MatchRequest<PlayerLeaveTableTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:leavetable";
    static constexpr std::string_view kDefaultError = "Error occured while leaving game";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, kMatchTimeoutText};

    explicit PlayerLeaveTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table id (the request has nowhere to go) or once
    // started.
    XmppReturnStatus LeaveTable(const std::string& tableId);

    TaskEvent<GenericEventArgs1<PlayerLeaveStruct>> OnPlayerLeaveTableSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnPlayerLeaveTableError;

protected:
    void FireError(const std::string& text) override { FirePlayerLeaveTableError(text); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FirePlayerLeaveTableSuccess(const PlayerLeaveStruct& left);
    virtual void FirePlayerLeaveTableError(const std::string& text);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
