/*
 * Turns a battle-result push into one ZolviGameResultStruct and raises OnWinnerReceived with it.
 * ParsePush hands the stanza to ParseResponse, which reads the query child and leaves the chest to
 * GetWinChestDetails and each player to ReadPlayer. Reading is tolerant: an absent text leaves the
 * record's default, a number that cannot be read becomes 0, and the event is raised however little
 * the query holds. All lookups share one table of element names, built on first use.
 */
#include "protocol/match/ZolviGameWinnerListenerTask.h"

#include "core/format/TimeParser.h"
#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = ZolviGameWinnerListenerTask::kNamespace;
struct Names {
    QName query{true, kNs, "query"}, winnerid{true, kNs, "winnerid"},
        battleid{true, kNs, "battleid"}, winnerchest{true, kNs, "winnerchest"},
        winamount{true, kNs, "winamount"}, draw{true, kNs, "draw"}, player{true, kNs, "player"},
        playerid{true, kNs, "playerid"}, win_count{true, kNs, "win_count"},
        index{true, kNs, "index"}, hand{true, kNs, "hand"}, type{true, kNs, "type"},
        count{true, kNs, "count"}, cardindex{true, kNs, "cardindex"},
        result_reason{true, kNs, "result_reason"}, score{true, kNs, "score"},
        tournament{true, kNs, "tournament"}, win{true, kNs, "win"}, loss{true, kNs, "loss"},
        slot{true, kNs, "slot"}, chestid{true, kNs, "chestid"}, unlockgems{true, kNs, "unlockgems"},
        unlock_gems{true, kNs, "unlock_gems"}, cardscount{true, kNs, "cardscount"},
        money{true, kNs, "money"}, arena{true, kNs, "arena"},
        unlockduration{true, kNs, "unlockduration"}, duration{true, kNs, "duration"},
        time_remaining{true, kNs, "time_remaining"}, lock_state{true, kNs, "lock_state"};
};
// A function-local static is built at the first call, so the constructor can pass Q().query to its
// base without depending on the order in which files initialise their globals.
const Names& Q() {
    static const Names names;
    return names;
}

// Absent and empty differ here: without the element the field keeps its value, while an element
// with no text overwrites it with "". Calling this twice on one field therefore lets the later
// name win.
void TextIfPresent(const XmlElement& parent, const QName& name, std::string& field) {
    if (const XmlElement* e = parent.FirstNamed(name))
        field = e->BodyText();
}

// The text of the last child of that name.
std::string_view LastText(const XmlElement& parent, const QName& name) {
    // Runs through all the matches, so winnerid "a" followed by winnerid "b" gives "b"; with no
    // match the result is an empty view.
    const XmlElement* last = nullptr;
    for (const XmlElement* e = parent.FirstNamed(name); e; e = e->NextNamed(name))
        last = e;
    return last != nullptr ? last->BodyText() : std::string_view();
}

// Texts and numbers treat absence differently: playerId, winAmount, winReason and score keep their
// defaults, while winCount and playerIndex are always assigned and fall to 0.
ZolviGamePlayerStruct ReadPlayer(const XmlElement& p) {
    const Names& q = Q();
    ZolviGamePlayerStruct player;
    TextIfPresent(p, q.playerid, player.m_playerId);
    player.winCount = ProtocolText::LenientInt32(ProtocolText::ChildText(p, q.win_count));
    // Every field of a result is optional: a seat that is missing or not a
    // number is seat 0, so the result itself (and its screen) is never lost.
    player.m_playerIndex = ProtocolText::LenientInt32(ProtocolText::ChildText(p, q.index));
    // Hands and their card indexes keep the order of the stanza. A hand of count 2 with cardindex
    // 4 and 11 gives usedCount 2 and cardIndex {4, 11}; an index that is not a number still takes
    // its place as 0, and a hand without any is added with an empty list.
    for (const XmlElement* h = p.FirstNamed(q.hand); h; h = h->NextNamed(q.hand)) {
        cardInfoStruct hand;
        hand.hand_Name = ProtocolText::ChildText(*h, q.type);
        hand.usedCount = ProtocolText::LenientInt32(ProtocolText::ChildText(*h, q.count));
        for (const XmlElement* c = h->FirstNamed(q.cardindex); c; c = c->NextNamed(q.cardindex))
            hand.cardIndex.push_back(ProtocolText::LenientInt32(c->BodyText()));
        player.cardUsedInfo.push_back(std::move(hand));
    }
    // These three stay text as received; no number is parsed from the amount or the score.
    TextIfPresent(p, q.winamount, player.m_winAmount);
    TextIfPresent(p, q.result_reason, player.m_winReason);
    TextIfPresent(p, q.score, player.m_score);
    return player;
}
}  // namespace

// Claim::SetOnly leaves the choice by stanza type to the base class, which is why ParseResponse
// does not look at the type itself.
ZolviGameWinnerListenerTask::ZolviGameWinnerListenerTask(Task* parent)
    : ProtocolListenerTask(parent, Q().query, Claim::SetOnly, Ack::OnStep, ParseWhen::OnClaim) {}

ChestSlot ZolviGameWinnerListenerTask::GetWinChestDetails(const XmlElement& chest) {
    const Names& q = Q();
    ChestSlot slot;
    TextIfPresent(chest, q.slot, slot.slot);
    TextIfPresent(chest, q.chestid, slot.chestID);
    // The gems and the duration come under either of two names: the chest
    // list's ("unlock_gems", "duration") or the result's own.
    TextIfPresent(chest, q.unlock_gems, slot.unlock_gems);
    // Read after unlock_gems so that the result's own name wins: with unlock_gems "5" and
    // unlockgems "8" the slot holds "8". The duration pair below follows the same order.
    TextIfPresent(chest, q.unlockgems, slot.unlock_gems);
    TextIfPresent(chest, q.cardscount, slot.cardcount);
    TextIfPresent(chest, q.money, slot.money);
    TextIfPresent(chest, q.arena, slot.arena);
    TextIfPresent(chest, q.duration, slot.unlockduration);
    TextIfPresent(chest, q.unlockduration, slot.unlockduration);
    // Goes through the slot's setter rather than a plain field, so TextIfPresent does not fit;
    // without the element the setter is not called.
    if (const XmlElement* e = chest.FirstNamed(q.time_remaining))
        slot.setTimeRemaining(std::string(e->BodyText()));
    TextIfPresent(chest, q.lock_state, slot.lockstate);
    return slot;
}

void ZolviGameWinnerListenerTask::ParseResponse(const XmlElement& push) {
    const Names& q = Q();
    // Precondition: the push holds a query child of this name. The constructor gives the base
    // class the same name to claim by, so the two must stay in step.
    const XmlElement& query = *push.FirstNamed(q.query);
    ZolviGameResultStruct result;
    result.m_tableId = ProtocolText::SenderBare(push);
    result.m_winnerPlayerId = LastText(query, q.winnerid);
    if (const XmlElement* battle = query.FirstNamed(q.battleid)) {
        result.unique_ID = battle->BodyText();
        Log::Error("Inside Winner Packet listener Class : unique_ID : " + result.unique_ID);
    }
    // Only the first winnerchest is read, and chestCount becomes 1 only along with it; otherwise
    // both chest fields keep their defaults.
    if (const XmlElement* chest = query.FirstNamed(q.winnerchest)) {
        result.m_winChestDetails = GetWinChestDetails(*chest);
        result.chestCount = 1;
    }
    TextIfPresent(query, q.winamount, result.m_winAmount);
    TextIfPresent(query, q.draw, result.draw);
    Log::Error(std::string("winner listner ") +
               ProtocolText::FlagText(query.FirstNamed(q.player) != nullptr));
    for (const XmlElement* p = query.FirstNamed(q.player); p; p = p->NextNamed(q.player))
        result.m_players.push_back(ReadPlayer(*p));
    // The element's presence alone marks a tournament battle. A missing win or loss leaves that
    // count at its default, whereas one that is present but not a number sets it to 0.
    if (const XmlElement* tournament = query.FirstNamed(q.tournament)) {
        result.isTournament = true;
        if (const XmlElement* win = tournament->FirstNamed(q.win))
            result.tournamentWinCount = ProtocolText::LenientInt32(win->BodyText());
        if (const XmlElement* loss = tournament->FirstNamed(q.loss))
            result.tournamentLoseCount = ProtocolText::LenientInt32(loss->BodyText());
    }
    FireWinnerReceived(result);
}

void ZolviGameWinnerListenerTask::FireWinnerReceived(const ZolviGameResultStruct& result) {
    FireTaskEvent(this, OnWinnerReceived, GenericEventArgs1<ZolviGameResultStruct>(result));
}

}  // namespace mavrel
