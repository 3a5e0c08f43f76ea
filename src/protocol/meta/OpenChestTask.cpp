/*
 * Asks the server to open a chest and turns the reply into OpenChestTaskData. GetOpenChest keeps
 * the slot kind and chest id, and ParseResult joins them to what ReadContents took from the reply,
 * since those two values are not read from it. A refusal goes out through OnOpenChestError with a
 * flag for missing gems.
 */
#include "protocol/meta/OpenChestTask.h"

#include "protocol/meta/MetaText.h"
#include "xmpp/XmppConstants.h"

#include <array>

namespace mavrel {

namespace {
// The position is the ESlotType value, because SlotType casts the index; a reordered name would
// map to the wrong kind.
constexpr std::array<std::string_view, 6> kSlotNames = {"eSlotTypeFree",   "eSlotTypeCrown",
                                                        "eSlotTypeWinner", "eSlotTypeInapp",
                                                        "eSlotTypeOffer",  "eSlotTypeTournament"};

// Tries the names first, then a number in range: "eSlotTypeWinner" and "2" both give value 2,
// while "6" throws ProtocolParseError.
ESlotType SlotType(std::string_view text) {
    for (std::size_t i = 0; i < kSlotNames.size(); ++i) {
        if (text == kSlotNames[i])
            return static_cast<ESlotType>(i);
    }
    const std::int32_t n = ProtocolText::StrictInt32(text);
    if (n < 0 || n >= static_cast<std::int32_t>(kSlotNames.size()))
        throw ProtocolParseError("no slot kind " + std::string(text));
    return static_cast<ESlotType>(n);
}
}  // namespace

XmppReturnStatus OpenChestTask::GetOpenChest(const Jid& server, const std::string& chestId,
                                             const std::string& identifire) {
    // Checked before the fields are set, so a refused second call cannot overwrite the values the
    // pending reply still needs.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    identifire_ = identifire;
    m_slotID = chestId;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("chestid"), chestId);
    return BuildQuery("get", server, "OpenChestTask", std::move(query));
}

OpenChestTaskData OpenChestTask::ReadContents(const XmlElement& reply, const XmlElement& query,
                                              std::string_view ns) {
    const QName gems{true, ns, "gems"}, duration{true, ns, "duration"}, money{true, ns, "money"},
        gemsGained{true, ns, "gemsgained"}, character{true, ns, "character"},
        cardId{true, ns, "cardid"}, count{true, ns, "count"}, newChar{true, ns, "new_char"};
    OpenChestTaskData data;
    data.tableId = Jid(reply.Attr(XmppConstants::QN_FROM)).BareJid();
    // Missing or empty gems leave usergems unset, which is different from a balance of 0.
    if (const std::string_view g = ProtocolText::ChildText(query, gems); !g.empty())
        data.usergems = ProtocolText::StrictInt64(g);
    if (const std::string_view d = ProtocolText::ChildText(query, duration); !d.empty())
        data.newDurationTime = ProtocolText::StrictInt64(d);
    CopyIfPresent(query, money, data.coingained);
    CopyIfPresent(query, gemsGained, data.gemsGained);
    for (const XmlElement* c = query.FirstNamed(character); c; c = c->NextNamed(character)) {
        CardCharacter& card = data.charactor.emplace_back();
        CopyIfPresent(*c, cardId, card.cardId);
        CopyIfPresent(*c, count, card.cardCount);
        // newCharId stays -1 with no new_char marker; a marked card without an id gives 0, and the
        // last marked card wins.
        if (ProtocolText::HasChild(*c, newChar))
            data.newCharId = card.cardId.empty() ? 0 : ProtocolText::StrictInt32(card.cardId);
    }
    return data;
}

void OpenChestTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    OpenChestTaskData data = ReadContents(reply, query, kWire.ns);
    // Both conversions can throw, and they run before the event is raised, so bad slot text never
    // produces a success.
    data.slotType = SlotType(identifire_);
    data.slotId = ProtocolText::StrictInt32(m_slotID);
    OnOpenChestSuccess.Raise(this, GenericEventArgs1<OpenChestTaskData>(std::move(data)));
}

void OpenChestTask::OnErrorReply(const XmlElement& reply) {
    FireError(ErrorText(reply), QueryHas(reply, "buygems"));
}

void OpenChestTask::FireError(const std::string& text, bool buyGems) {
    OnOpenChestError.Raise(this, GenericEventArgs2<std::string, bool>(text, buyGems));
}

}  // namespace mavrel
