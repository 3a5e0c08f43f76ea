#pragma once

#include "protocol/meta/ObservableRecord.h"
#include "xmpp/Jid.h"

#include <cstdint>
#include <string>

namespace mavrel {

// An invitation to a private table. Two invitations are the same when they
// name the same table (resource ignored); sorting puts the newest first.
class GameInvitationData : public ObservableRecord {
public:
    explicit GameInvitationData(const Jid& tableId) { SetTableId(tableId); }

    const Jid& TableId() const { return tableId_; }
    const Jid& Sender() const { return sender_; }
    const std::string& SenderName() const { return senderName_; }
    const std::string& TableType() const { return tableType_; }
    std::int64_t Time() const { return time_; }
    std::int64_t BootValue() const { return bootValue_; }

    // Each stores the value and raises PropertyChanged with the property's
    // name, also when the value did not change.
    void SetTableId(Jid v) { Store(tableId_, std::move(v), "TableId"); }
    void SetSender(Jid v) { Store(sender_, std::move(v), "Sender"); }
    void SetSenderName(std::string v) { Store(senderName_, std::move(v), "SenderName"); }
    void SetTableType(std::string v) { Store(tableType_, std::move(v), "TableType"); }
    void SetTime(std::int64_t v) { Store(time_, v, "Time"); }
    void SetBootValue(std::int64_t v) { Store(bootValue_, v, "BootValue"); }

    bool Equals(const GameInvitationData* other) const;
    // -1 when this one is newer, 1 when older, 0 for the same time.
    int CompareTo(const GameInvitationData& other) const;

private:
    Jid tableId_;
    Jid sender_;
    std::string senderName_;
    std::string tableType_;
    std::int64_t time_ = 0;
    std::int64_t bootValue_ = 0;
};

}  // namespace mavrel
