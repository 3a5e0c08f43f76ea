#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/OpenChestTaskData.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Opens one chest and reports what it gave.
class OpenChestTask : public MetaRequest<OpenChestTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:openchest", "Error occured  ",
                                    "Task timeout, try after some time."};

    explicit OpenChestTask(Task* parent) : MetaRequest(parent, kWire) {}

    // identifire: the slot kind, an ESlotType number ("2") or name
    // ("eSlotTypeTournament"); it and the chest id are kept for the reply.
    XmppReturnStatus GetOpenChest(const Jid& server, const std::string& chestId,
                                  const std::string& identifire);

    TaskEvent<GenericEventArgs1<OpenChestTaskData>> OnOpenChestSuccess;
    // (text, the player lacks gems)
    TaskEvent<GenericEventArgs2<std::string, bool>> OnOpenChestError;

    // The chest's contents in a reply's query (also of a chest bought).
    static OpenChestTaskData ReadContents(const XmlElement& reply, const XmlElement& query,
                                          std::string_view ns);

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override { FireError(text, false); }

private:
    void FireError(const std::string& text, bool buyGems);

    std::string m_slotID;
    std::string identifire_;
};

}  // namespace mavrel
