#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Takes the push of one player's new coin amount at the table.
class TablePlayerMoneyUpdateListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:broadcast:tablemoneyupdate";

    explicit TablePlayerMoneyUpdateListenerTask(Task* parent);

    // (table, player, money); an absent element gives "".
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>>
        OnTablePlayerMoneyUpdateReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
