/*
 * Asks the server to upgrade one card and turns the character element of the result into an
 * UpgradeCardInfoStruct for the success event. sendUpgradeCharacter stores the id and sends it;
 * ParseResult later fills the struct field by field. Failures reported with a text share one error
 * event, whose flag can be true only for an error reply.
 */
#include "protocol/meta/UpdateCardTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = UpdateCardTask::kWire.ns;
const QName QN_CHARACTER{true, kNs, "character"};
const QName QN_INC{true, "", "inc"};

std::string_view Text(const XmlElement& e, std::string_view local) {
    return ProtocolText::ChildText(e, QName(true, kNs, local));
}

// A value with its growth: present means both must read.
void ReadGrowing(const XmlElement& character, std::string_view local, std::int32_t& value,
                 std::int32_t& inc) {
    // For example, a health element with text 300 and inc 20 gives value 300 and inc 20. Without
    // the attribute only the value changes; without the element neither does.
    const XmlElement* e = character.FirstNamed(QName(true, kNs, local));
    if (e == nullptr)
        return;
    value = ProtocolText::StrictInt32(e->BodyText());
    if (const std::string_view grew = e->Attr(QN_INC); !grew.empty())
        inc = ProtocolText::StrictInt32(grew);
}

// Missing or empty text leaves the field as it was, so only text that is there has to be a number.
void StrictIfAny(const XmlElement& e, std::string_view local, std::int32_t& field) {
    if (const std::string_view t = Text(e, local); !t.empty())
        field = ProtocolText::StrictInt32(t);
}
}  // namespace

XmppReturnStatus UpdateCardTask::sendUpgradeCharacter(const Jid& server,
                                                      const std::string& cardId_) {
    // Checked before cardId is overwritten, so a refused call keeps the earlier request's id.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    cardId = cardId_;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("id"), cardId);
    return BuildQuery("get", server, "UpdateCardNotifier", std::move(query));
}

void UpdateCardTask::ParseResult(const XmlElement&, const XmlElement& query) {
    const XmlElement* c = query.FirstNamed(QN_CHARACTER);
    if (c == nullptr)
        throw ProtocolParseError("no character");
    // Filled locally and raised only at the end, so an exception on the way never hands out a
    // half-read card.
    UpgradeCardInfoStruct card;
    StrictIfAny(*c, "id", card.m_charID);
    card.factorName = Text(*c, "factorname");
    // The gems element sits beside the character element, not inside it.
    if (const std::string_view gems = Text(query, "gems"); !gems.empty())
        card.m_gems = ProtocolText::StrictInt64(gems);
    StrictIfAny(*c, "level", card.m_level);
    card.m_name = Text(*c, "name");
    card.m_type = Text(*c, "type");
    StrictIfAny(*c, "currentxp", card.m_currentXP);
    StrictIfAny(*c, "targetxp", card.m_targetXP);
    // Assigned only when there is text, so the struct's own default survives a missing element.
    if (const std::string_view v = Text(*c, "upgradevalue"); !v.empty())
        card.m_upgradevalue = v;
    ReadGrowing(*c, "health", card.m_health, card.m_incHealth);
    ReadGrowing(*c, "attack", card.m_attack, card.m_incattack);
    ReadGrowing(*c, "speed", card.m_speed, card.m_incSpeed);
    ReadGrowing(*c, "factor", card.spell_factor, card.spell_incFactor);
    card.m_infoText = Text(*c, "infotext");
    card.spell_duration = ProtocolText::LenientInt32(Text(*c, "duration"));
    card.spell_Range = ProtocolText::LenientInt32(Text(*c, "range"));
    OnUpgradeCardSuccess.Raise(this, GenericEventArgs1<UpgradeCardInfoStruct>(std::move(card)));
}

// A buygems element in the error reply's query is what sets the flag.
void UpdateCardTask::OnErrorReply(const XmlElement& reply) {
    OnUpgradeCardError.Raise(
        this, GenericEventArgs2<std::string, bool>(ErrorText(reply), QueryHas(reply, "buygems")));
}

// There is no error reply to look into here, so the flag is false.
void UpdateCardTask::FireError(const std::string& text) {
    OnUpgradeCardError.Raise(this, GenericEventArgs2<std::string, bool>(text, false));
}

}  // namespace mavrel
