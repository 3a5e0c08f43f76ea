#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/StoreRecords.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Fetches the theme store's catalogue; the hash it was asked for comes back
// with it, unsent.
class GetThemeStoreItemsTask : public MetaRequest<GetThemeStoreItemsTask> {
public:
    static constexpr MetaWire kWire{"game:iq:themeitems", "Retrieving store items error.",
                                    "Task timeout! Try again later."};

    explicit GetThemeStoreItemsTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus getThemeStoreItems(const Jid& server, const std::string& themeHash);

    // (the theme hash, the catalogue)
    TaskEvent<GenericEventArgs2<std::string, VirtualThemeStore>> OnThemeStoreItemsSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnThemeStoreItemsError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement&) override { OnParseFailure(); }
    void FireError(const std::string& text) override;

private:
    std::string themeHash_;
};

}  // namespace mavrel
