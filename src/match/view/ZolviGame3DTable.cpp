/*
 * Keeps the seat lookups and the pot count of the card table. Lookups walk the seat map in
 * ascending index order and return the first match, most of them passing over seats that are not
 * seated. Pot money lives in the controller; this code adds to it there and then sets the
 * counter's target, which Step approaches call by call.
 */
#include "match/view/ZolviGame3DTable.h"

#include "match/session/AppDelegate.h"
#include "match/view/ZolviGameViewController.h"

namespace mavrel {

namespace {

constexpr int kMostPotSteps = 100;

// Checks each link before following it, since a seat may lack a player, a contact or an address.
// It does not ask whether the seat is seated; callers that care test that themselves.
bool HasAddress(const ZolviGame3DPlayer& seat, const std::string& id) {
    return seat.Player && seat.Player->contact && seat.Player->contact->FriendJid() &&
           seat.Player->contact->FriendJid()->BareJid().Str() == id;
}

}  // namespace

bool PotCounter::animate(std::int64_t chips) {
    targetChipsValue = chips;
    // A running count picks up the new target on its next Step, keeping its step budget; starting
    // a second one would advance the value twice as fast.
    if (isPotAnimating)
        return false;
    isPotAnimating = true;
    steps_ = 0;
    return true;
}

bool PotCounter::Step() {
    if (!isPotAnimating)
        return false;
    // Integer division: from 0 towards 100 the first steps show 12, 23 and 32. With a gap below 8
    // the quotient is 0 and the value would stall.
    currentChipsValue += (targetChipsValue - currentChipsValue) / 8;
    text = AppDelegate::getChipsInFormat(currentChipsValue);
    // Ends the count once the gap is under 8, at the 100th step, or at once when the target lies
    // below the current value.
    if (targetChipsValue >= currentChipsValue + 8 && ++steps_ < kMostPotSteps)
        return true;
    text = AppDelegate::getChipsInFormat(targetChipsValue);
    isPotAnimating = false;
    return false;
}

void PotCounter::hide() {
    text.clear();
    currentChipsValue = 0;
}

std::shared_ptr<ZolviGame3DPlayer> ZolviGame3DTable::get3DPlayerAtIndex(std::int32_t index) const {
    auto it = trinkam3dPlayers.find(index);
    return it == trinkam3dPlayers.end() ? nullptr : it->second;
}

std::shared_ptr<ZolviGamePlayer> ZolviGame3DTable::getPlayerAtIndex(std::int32_t index) const {
    auto seat = get3DPlayerAtIndex(index);
    return seat && seat->IsSeated() ? seat->Player : nullptr;
}

std::shared_ptr<ZolviGamePlayer> ZolviGame3DTable::getMyPlayer() const {
    return myPlayer ? myPlayer->Player : nullptr;
}

std::shared_ptr<ZolviGame3DPlayer> ZolviGame3DTable::getZolviGame3DPlayer(
    const std::string& id) const {
    if (id.empty())
        return nullptr;
    for (const auto& [index, seat] : trinkam3dPlayers)
        if (seat && seat->IsSeated() && HasAddress(*seat, id))
            return seat;
    return nullptr;
}

std::shared_ptr<ZolviGamePlayer> ZolviGame3DTable::getPlayerForPlayerId(
    const std::string& id) const {
    auto seat = getZolviGame3DPlayer(id);
    return seat ? seat->Player : nullptr;
}

std::shared_ptr<ZolviGamePlayer> ZolviGame3DTable::getPlayerForFbId(const std::string& id) const {
    for (const auto& [index, seat] : trinkam3dPlayers)
        if (seat && seat->IsSeated() && seat->Player->contact &&
            seat->Player->contact->FriendId() == id)
            return seat->Player;
    return nullptr;
}

std::int32_t ZolviGame3DTable::getIndexForPlayerId(const std::string& jid) const {
    if (jid.empty())
        return 0;
    for (const auto& [index, seat] : trinkam3dPlayers)
        if (seat && HasAddress(*seat, jid))
            return index;
    return -1;
}

void ZolviGame3DTable::removePlayerSpriteAtIndex(std::int32_t index) {
    auto seat = get3DPlayerAtIndex(index);
    if (!seat)
        return;
    // Clears the own-seat pointer too, so getMyPlayer does not go on reporting a seat that was
    // emptied. The seat itself stays in the map.
    if (myPlayer == seat)
        myPlayer = nullptr;
    seat->Player = nullptr;
}

void ZolviGame3DTable::updatePlayermoney(ZolviGame3DPlayer& seat, std::int32_t moneyWon) {
    if (seat.Player)
        seat.Player->setTotalChips(seat.Player->getTotalChips() + moneyWon);
}

void ZolviGame3DTable::IncreasePotMoney(std::int64_t chips) {
    if (!controller_)
        return;
    controller_->m_moneyInPot += chips;
    updatePotMoneyChips(controller_->m_moneyInPot);
}

void ZolviGame3DTable::updatePotMoneyChips(std::int64_t chips) {
    if (chips <= 0)
        hidePotMoneyChips();
    else
        pot.animate(chips);
}

}  // namespace mavrel
