/*
 * Asks for the chest state and gathers it into one ChestInfoTaskData: the image names, the free
 * chest, the crown chest and the winner chests by slot. ParseResult fills the record section by
 * section and raises it at the very end, so handlers get either the complete record or none.
 * Absent sections and fields keep their defaults.
 */
#include "protocol/meta/GetChestInfoTask.h"

#include "protocol/meta/MetaText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
// A compile-time constant, so the names below can be built from it whatever the order in which
// static objects are set up.
constexpr std::string_view kNs = GetChestInfoTask::kWire.ns;
const QName QN_IMGMAPS{true, kNs, "chestimgmaps"};
const QName QN_IMGMAP{true, kNs, "imgmap"};
const QName QN_NAME{true, kNs, "name"};
const QName QN_IMGID{true, kNs, "imgid"};
const QName QN_FREE{true, kNs, "free_chest"};
const QName QN_CROWN{true, kNs, "crown_chest"};
const QName QN_WINNER{true, kNs, "winner_chest"};
const QName QN_SLOT{true, kNs, "slot"};
const QName QN_CHESTID{true, kNs, "chestid"};
const QName QN_TIME_REMAINING{true, kNs, "time_remaining"};
const QName QN_CROWNS_WON{true, kNs, "crowns_won"};
const QName QN_TOTAL_CROWNS{true, kNs, "total_crowns"};
const QName QN_UNLOCK_GEMS{true, kNs, "unlock_gems"};
const QName QN_CARDSCOUNT{true, kNs, "cardscount"};
const QName QN_MONEY{true, kNs, "money"};
const QName QN_ARENA{true, kNs, "arena"};
const QName QN_DURATION{true, kNs, "duration"};
const QName QN_LOCK_STATE{true, kNs, "lock_state"};

// Takes the shared RemainingTime type, so the free, crown and winner chests can all use it.
// Without the element the setter is not called at all.
void ReadTime(const XmlElement& e, RemainingTime& chest) {
    if (const XmlElement* t = e.FirstNamed(QN_TIME_REMAINING))
        chest.setTimeRemaining(std::string(t->BodyText()));
}

// Copies the slot as text only; ParseResult turns it into the number under which the chest is
// filed.
ChestSlot ReadWinner(const XmlElement& e) {
    ChestSlot chest;
    CopyIfPresent(e, QN_SLOT, chest.slot);
    CopyIfPresent(e, QN_CHESTID, chest.chestID);
    CopyIfPresent(e, QN_UNLOCK_GEMS, chest.unlock_gems);
    CopyIfPresent(e, QN_CARDSCOUNT, chest.cardcount);
    CopyIfPresent(e, QN_MONEY, chest.money);
    CopyIfPresent(e, QN_ARENA, chest.arena);
    CopyIfPresent(e, QN_DURATION, chest.unlockduration);
    ReadTime(e, chest);
    CopyIfPresent(e, QN_LOCK_STATE, chest.lockstate);
    return chest;
}
}  // namespace

XmppReturnStatus GetChestInfoTask::GetChestInfo(const Jid& server) {
    return BuildQuery("get", server, "GetChestInfoTask", NewQuery());
}

void GetChestInfoTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    ChestInfoTaskData data;
    // The sender's address without its resource: "room@host/x" becomes "room@host".
    data.tableId = Jid(reply.Attr(XmppConstants::QN_FROM)).BareJid();
    if (const XmlElement* maps = query.FirstNamed(QN_IMGMAPS)) {
        for (const XmlElement* m = maps->FirstNamed(QN_IMGMAP); m; m = m->NextNamed(QN_IMGMAP)) {
            const std::string_view name = ProtocolText::ChildText(*m, QN_NAME);
            const std::string_view id = ProtocolText::ChildText(*m, QN_IMGID);
            // An entry lacking its name or id is skipped and does not fail the whole reply.
            if (!name.empty() && !id.empty())
                data.chestMapData.emplace(id, name);  // the first name of an id wins
        }
    }
    if (const XmlElement* free = query.FirstNamed(QN_FREE)) {
        CopyIfPresent(*free, QN_SLOT, data.m_freeChestData.slot);
        CopyIfPresent(*free, QN_CHESTID, data.m_freeChestData.chestID);
        ReadTime(*free, data.m_freeChestData);
    }
    if (const XmlElement* crown = query.FirstNamed(QN_CROWN)) {
        CrownChestData& c = data.m_crownChestData;
        CopyIfPresent(*crown, QN_SLOT, c.slot);
        CopyIfPresent(*crown, QN_CHESTID, c.chestID);
        // With crowns_won 4 and total_crowns 10, current gets the 4 and max the 10.
        CopyIfPresent(*crown, QN_CROWNS_WON, c.current);
        CopyIfPresent(*crown, QN_TOTAL_CROWNS, c.max);
        ReadTime(*crown, c);
    }
    for (const XmlElement* w = query.FirstNamed(QN_WINNER); w; w = w->NextNamed(QN_WINNER)) {
        ChestSlot chest = ReadWinner(*w);
        // The number has to be read before the chest is moved away below. A winner without a slot
        // child goes to slot 0, while a slot child with empty or malformed text goes to the strict
        // reader.
        const std::int32_t slot =
            ProtocolText::HasChild(*w, QN_SLOT) ? ProtocolText::StrictInt32(chest.slot) : 0;
        // AddWinner refuses a slot that is taken: chests in slots 1 and 2 are both filed, a second
        // one in slot 1 ends the parse. The throw leaves before the event below, so nothing read
        // so far reaches a handler.
        if (!data.AddWinner(slot, std::move(chest)))
            throw ProtocolParseError("two winner chests in slot " + std::to_string(slot));
    }
    OnChestInfoSuccess.Raise(this, GenericEventArgs1<ChestInfoTaskData>(std::move(data)));
}

void GetChestInfoTask::FireError(const std::string& text) {
    OnChestInfoError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
