/*
 * Sends a theme purchase to a table and raises the theme that the reply describes. The reply may
 * come without a query; the header's handler then raises the same success event with index 0 and
 * empty texts.
 */
#include "protocol/meta/ThemePurchaseTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus ThemePurchaseTask::PurchaseTheme(const std::string& tableId,
                                                  std::int32_t themeIndex) {
    // Checked before anything is built, so a refused call sends nothing; 1 is the lowest index
    // accepted.
    if (tableId.empty() || themeIndex <= 0)
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("index"), std::to_string(themeIndex));
    return BuildQuery("set", Jid(tableId), "ThemePurchaseTask", std::move(query));
}

void ThemePurchaseTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // Stays 0 when the reply names no index. PurchaseTheme never sends 0, so subscribers can take
    // it as "not named".
    std::int32_t index = 0;
    if (const XmlElement* e = query.FirstNamed(Name("index")))
        index = ProtocolText::StrictInt32(e->BodyText());
    // The last three values are all strings, so the compiler would not notice a swapped order.
    OnBuyThemeSuccess.Raise(this,
                            Bought(index, std::string(ProtocolText::ChildText(query, Name("url"))),
                                   std::string(ProtocolText::ChildText(query, Name("cost"))),
                                   std::string(ProtocolText::ChildText(query, Name("hash")))));
}

void ThemePurchaseTask::FireError(const std::string& text) {
    OnBuyThemeError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
