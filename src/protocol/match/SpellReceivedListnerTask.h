#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/SpellReceivedInfoStruct.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the table's grant of a spell or of a character for the save slots.
class SpellReceivedListnerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:spell:available";

    explicit SpellReceivedListnerTask(Task* parent);

    // With the bare address of the table that sent the push.
    TaskEvent<GenericEventArgs2<SpellReceivedInfoStruct, Jid>> OnPlayerSpellReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireDealerMessageReceived(const SpellReceivedInfoStruct& granted,
                                           const Jid& table);
};

}  // namespace mavrel
