#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "records/UpgradeCardInfoStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Levels a character or spell card up. A reply that cannot be read is
// reported as "Some error occured ". Its time-out raises only Timeout.
class UpdateCardTask : public MetaRequest<UpdateCardTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:update:character",
                                    "Error occured while updating player", std::nullopt};
    static constexpr std::string_view kUnreadable = "Some error occured ";

    explicit UpdateCardTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus sendUpgradeCharacter(const Jid& server, const std::string& cardId);

    TaskEvent<GenericEventArgs1<UpgradeCardInfoStruct>> OnUpgradeCardSuccess;
    // (text, the player lacks gems)
    TaskEvent<GenericEventArgs2<std::string, bool>> OnUpgradeCardError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement& reply) override;
    void OnParseFailure() override { FireError(std::string(kUnreadable)); }
    void FireError(const std::string& text) override;

private:
    std::string cardId;
};

}  // namespace mavrel
