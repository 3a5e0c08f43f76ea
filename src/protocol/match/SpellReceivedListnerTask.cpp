/*
 * Turns a pushed grant into a record and raises it together with the bare address of the sending
 * table. The fields are read from the query as text, and the numbers go through the lenient
 * parsers before they are stored. The card id and player id stay text.
 */
#include "protocol/match/SpellReceivedListnerTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = SpellReceivedListnerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_CARDID{true, kNs, "cardid"};
const QName QN_PLAYERID{true, kNs, "playerid"};
const QName QN_ELEMENTID{true, kNs, "elementid"};
const QName QN_DT{true, kNs, "dt"};
const QName QN_POWER{true, kNs, "power"};
}  // namespace

SpellReceivedListnerTask::SpellReceivedListnerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void SpellReceivedListnerTask::ParsePush(const XmlElement& push) {
    // The query is dereferenced untested, so the push must hold one.
    const XmlElement& q = *push.FirstNamed(QN_QUERY);
    SpellReceivedInfoStruct granted;
    granted.spell_Id = getValueFromPacket(QN_CARDID, q);
    granted.playerId = getValueFromPacket(QN_PLAYERID, q);
    granted.elementId = ProtocolText::LenientInt32(getValueFromPacket(QN_ELEMENTID, q));
    // One number fills both fields: an elementid of 19 is stored as 19 and also cast to the spell
    // type. The cast does not test whether the number names a spell, so handlers should not assume
    // it does.
    granted.spellType = static_cast<SpellType>(granted.elementId);
    // The wire value is divided by 1000, so a dt of 2500 is stored as 2.5.
    granted.receivedTime = ProtocolText::LenientFloat(getValueFromPacket(QN_DT, q)) / 1000;
    granted.power = ProtocolText::LenientFloat(getValueFromPacket(QN_POWER, q));
    FireDealerMessageReceived(granted, Jid(ProtocolText::SenderBare(push)));
}

void SpellReceivedListnerTask::FireDealerMessageReceived(const SpellReceivedInfoStruct& granted,
                                                         const Jid& table) {
    FireTaskEvent(this, OnPlayerSpellReceived,
                  GenericEventArgs2<SpellReceivedInfoStruct, Jid>(granted, table));
}

}  // namespace mavrel
