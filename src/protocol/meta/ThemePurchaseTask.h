#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <string>

namespace mavrel {

// Buys a theme for a table.
class ThemePurchaseTask : public MetaRequest<ThemePurchaseTask> {
public:
    static constexpr MetaWire kWire{"game:iq:purchasetheme", "Error in purchasing Theme.",
                                    "Task timeout. Try after some time."};
    using Bought = GenericEventArgs4<std::int32_t, std::string, std::string, std::string>;

    explicit ThemePurchaseTask(Task* parent) : MetaRequest(parent, kWire) {}

    // BADSTATE for an empty table id, an index of 0 or less, or once started.
    XmppReturnStatus PurchaseTheme(const std::string& tableId, std::int32_t themeIndex);

    // (index, url, cost, hash)
    TaskEvent<Bought> OnBuyThemeSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnBuyThemeError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // The server has always confirmed some purchases without a query.
    void OnResultWithoutQuery(const XmlElement&) override {
        OnBuyThemeSuccess.Raise(this, Bought(0, "", "", ""));
    }
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
