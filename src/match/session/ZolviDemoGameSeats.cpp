// The match model's players: seats, watchers and the local player.
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/FriendStore.h"
#include "core/format/NumberText.h"
#include "match/session/AppDelegate.h"
#include "match/session/MatchController.h"
#include "match/session/ZolviDemoGame.h"

#include <algorithm>

namespace mavrel {
namespace {

// Null when there is no session or the session has no user, so callers must test the result.
CurrentUser* User() {
    auto* session = CurrentSession::Instance();
    return session ? session->GetCurrentUser() : nullptr;
}

// The seat's texts, known to be numbers or empty (the snapshot was checked).
std::int64_t Amount(const std::string& text) {
    return ParseInt64(text).value_or(0);
}

// Shared by the local player and the others. The two price lists, the spells and the saved
// characters are added to what the player already holds; the remaining values replace the old
// ones.
void TakeBattleValues(ZolviGamePlayer& p, const SeatInfoStruct& seat) {
    p.setSpellPriceList(seat.m_spellPriceCSV);
    p.setSaveCharacterPrice(seat.m_saveCharCSV);
    p.setSaveCharSlotAvailable(seat.m_saveCharSlotAvaialble);
    p.setSpellAvailable(seat.availableSpells);
    p.setSavedCharacters(seat.savedCharactersList);
    p.setDeadCharCount(seat.deadCharCount);
    p.setCharacterAvailable(seat.allAvailableCharacterList);
    p.setCardSequence(seat.cardSequenceList);
}

// The local player's contact: a record of its own with the current user's
// name, id, address and picture, so a match outliving the login holds
// nothing of it.
std::shared_ptr<Friend> OwnContact(const CurrentUser& user) {
    auto contact = std::make_shared<Friend>(user.Gender, user.FriendName(), user.FriendId(),
                                            user.FriendJid() ? user.FriendJid()->Str() : "");
    contact->SetAvatarImage(user.AvatarImage());
    return contact;
}

}  // namespace

// Seats one player from the snapshot. The seat's address decides the path: a match with the
// current user ends in addMe, anything else in addPlayer. The local player can be taken over from
// the watchers as the same object, while another player always gets a new one.
void ZolviDemoGame::createAndAddPlayerInGameWithInfo(const SeatInfoStruct& seat) {
    const Jid address(seat.m_playerJid);
    std::shared_ptr<ZolviGamePlayer> reusable;
    // With no seated player at this address, a hit from the wider search can only be a watcher. He
    // is taken off that list so he is not both seated and watching.
    if (!getPlayerForJabberIdFromActive(seat.m_playerJid)) {
        if (auto watching = getPlayerForJabberIdFromAll(address)) {
            std::erase(watchingPlayers, watching);
            reusable = watching;
        }
    }
    auto* user = User();
    // Compares bare addresses, so the same account signed in from another device or resource still
    // counts as the local player.
    const bool mine = user && user->FriendJid() && user->FriendJid()->BareEquals(address);
    if (!mine) {
        std::shared_ptr<Friend> contact;
        if (auto* session = CurrentSession::Instance())
            if (auto* store = session->GetFriendStore())
                contact = store->GetFriendByJabberId(std::optional<Jid>(address));
        // Someone who is not in the friend store gets a contact made from the seat itself, with
        // the node part of his address as id.
        if (!contact)
            contact = std::make_shared<Friend>(Gender::Unknown, seat.m_playerName, address.Node(),
                                               seat.m_playerJid);
        auto* controller = MatchControllerInstance();
        // A picture the controller already has is used at once. Failing that, one is requested: by
        // address when the seat names no image, otherwise from the seat's image URL. Without a
        // controller the contact keeps whatever picture it has.
        if (auto picture =
                controller ? controller->GetPlayerVCard(contact->FriendId()) : std::nullopt) {
            contact->SetAvatarImage(
                std::make_shared<const std::vector<std::uint8_t>>(std::move(*picture)));
        } else if (controller && seat.m_playerImageUrl.empty()) {
            controller->GetVCard(seat.m_playerJid, address.Node(), address.Domain());
        } else if (controller) {
            controller->VcardFromTable(seat.m_playerJid, seat.m_playerImageUrl);
        }
        auto player = std::make_shared<ZolviGamePlayer>(std::move(contact));
        player->setTotalGems(Amount(seat.m_gems));
        player->setTotalChips(Amount(seat.m_money));
        player->setPlayerLevel(seat.m_level);
        player->setPlayerScore(seat.score);
        TakeBattleValues(*player, seat);
        addPlayer(std::move(player), seat.m_index);
        return;
    }
    // A former watcher keeps his object, and with it the contact and every value not set below;
    // only without one is a new player built.
    auto player = reusable;
    if (!player)
        player = std::make_shared<ZolviGamePlayer>(OwnContact(*user));
    // The view follows the local player's seat; the camera angles of other seats are not used.
    cameraAngle = seat.cameraAngle;
    player->setTotalGems(Amount(seat.m_gems));
    player->setPlayerScore(seat.score);
    player->setTotalChips(Amount(seat.m_money));
    player->setPlayerLevel(seat.m_level);
    player->setSpellAvialableInGame(seat.m_spellsAvialable);
    player->setCardInfoAvialable(seat.m_cardInfoAvialable);
    player->setPlayerMessage(seat.message);
    player->setPlayerLastCharId(seat.lastCardId);
    TakeBattleValues(*player, seat);
    addMe(std::move(player), seat.m_index);
    myIndex = seat.m_index;
}

// Seats the local player and remembers the seat, which is how myPlayer() finds him. Whoever was
// stored under that key is replaced.
void ZolviDemoGame::addMe(std::shared_ptr<ZolviGamePlayer> me, std::int32_t key) {
    activePlayers[key] = std::move(me);
    myIndex = key;
}

// The player added last becomes the opponent, so with several other seats the order of the calls
// decides who that is.
void ZolviDemoGame::addPlayer(std::shared_ptr<ZolviGamePlayer> player, std::int32_t key) {
    activePlayers[key] = player;
    opponentPlayer = std::move(player);
    opponentIndex = key;
}

std::shared_ptr<ZolviGamePlayer> ZolviDemoGame::myPlayer() const {
    return getPlayerAtIndex(myIndex);
}

// Uses find because operator[] would create an empty seat for an unknown key. Null means nobody
// sits there.
std::shared_ptr<ZolviGamePlayer> ZolviDemoGame::getPlayerAtIndex(std::int32_t key) const {
    auto it = activePlayers.find(key);
    return it == activePlayers.end() ? nullptr : it->second;
}

// A player without a contact, or whose contact has no address, matches nothing. The resource part
// of an address is ignored.
bool ZolviDemoGame::checkPlayerWithJid(const ZolviGamePlayer& player, const Jid& address) {
    return player.contact && player.contact->FriendJid() &&
           player.contact->FriendJid()->BareEquals(address);
}

std::shared_ptr<ZolviGamePlayer> ZolviDemoGame::getPlayerForJabberIdFromActive(
    std::string_view address) const {
    if (address.empty())
        return nullptr;
    const Jid jid(address);
    for (const auto& [seat, player] : activePlayers)
        if (player && checkPlayerWithJid(*player, jid))
            return player;
    return nullptr;
}

// Searches the seats before the watchers, so a person found in both is returned as the seated
// player. An empty address finds nobody.
std::shared_ptr<ZolviGamePlayer> ZolviDemoGame::getPlayerForJabberIdFromAll(
    const Jid& address) const {
    if (address.Str().empty())
        return nullptr;
    for (const auto& [seat, player] : activePlayers)
        if (player && checkPlayerWithJid(*player, address))
            return player;
    for (const auto& player : watchingPlayers)
        if (player && checkPlayerWithJid(*player, address))
            return player;
    return nullptr;
}

// Matches the id anywhere inside the full address text: "12" also finds an address containing
// "312". An empty id therefore fits the first player who has an address. Seats are searched before
// watchers.
std::shared_ptr<ZolviGamePlayer> ZolviDemoGame::getPlayerForFbId(std::string_view id) const {
    auto holds = [id](const std::shared_ptr<ZolviGamePlayer>& p) {
        return p && p->contact && p->contact->FriendJid() &&
               p->contact->FriendJid()->Str().find(id) != std::string::npos;
    };
    for (const auto& [seat, player] : activePlayers)
        if (holds(player))
            return player;
    for (const auto& player : watchingPlayers)
        if (holds(player))
            return player;
    return nullptr;
}

// Moves a seated player to the watchers and frees the seat; false when the seat is empty. The
// local shared pointer keeps him alive throughout.
bool ZolviDemoGame::playerStandUpAtIndex(std::int32_t key) {
    auto player = getPlayerAtIndex(key);
    if (!player)
        return false;
    // Looks for the address rather than the pointer, since the watcher entry may be a different
    // object for the same person. That entry is removed before the push, so this move does not
    // list him twice.
    auto same = std::find_if(watchingPlayers.begin(), watchingPlayers.end(), [&](const auto& w) {
        return w && player->contact && player->contact->FriendJid() &&
               checkPlayerWithJid(*w, *player->contact->FriendJid());
    });
    if (same != watchingPlayers.end())
        watchingPlayers.erase(same);
    else
        player->IsLeader = false;
    watchingPlayers.push_back(player);
    activePlayers.erase(key);
    return true;
}

bool ZolviDemoGame::playerLeaveTableAtIndex(std::int32_t key) {
    if (auto player = getPlayerAtIndex(key))
        playerLeaveTableWithPlayer(player);
    return false;
}

// Removes the player from the watchers by pointer, not by address, and leaves activePlayers as it
// is. The result is true for any non-null player, even one who was not on the list.
bool ZolviDemoGame::playerLeaveTableWithPlayer(const std::shared_ptr<ZolviGamePlayer>& player) {
    if (!player)
        return false;
    std::erase(watchingPlayers, player);
    return true;
}

bool ZolviDemoGame::iLeaveTheTable() {
    // The old seat is saved first because the lookup below needs it after myIndex has been
    // cleared.
    const auto old = myIndex;
    myIndex = 0;
    return playerLeaveTableAtIndex(old);
}

// Touches only the players named in the boot, seated or watching. Empty ids and ids that match
// nobody are skipped, and everyone else keeps his state.
void ZolviDemoGame::makeActivePlayersPlayingAndResetTheirState(const BootInfo& boot) {
    for (const auto& id : boot.playerIdsList_) {
        if (id.empty())
            continue;
        if (auto player = getPlayerForJabberIdFromAll(Jid(id))) {
            player->setPlaying();
            player->setCardsSeen(false);
            player->setDealer(false);
        }
    }
}

void ZolviDemoGame::resetPlayersState() {
    auto reset = [](const std::shared_ptr<ZolviGamePlayer>& p) {
        if (!p)
            return;
        p->setNotPlaying();
        p->setCardsSeen(false);
        p->setDealer(false);
    };
    for (const auto& [seat, player] : activePlayers)
        reset(player);
    for (const auto& player : watchingPlayers)
        reset(player);
}

// Returns 0 when no seated player is the dealer, so callers cannot tell that from a dealer at key
// 0.
std::int32_t ZolviDemoGame::getDealerPlayerIndex() const {
    for (const auto& [seat, player] : activePlayers)
        if (player && player->dealer)
            return seat;
    return 0;
}

// Writes the flag for every seated player, so naming a new leader also clears the former one. The
// text must equal the bare address exactly; one with a resource matches nobody and leaves no
// seated leader. Watchers are not changed.
void ZolviDemoGame::setLeaderPlayer(std::string_view leader) {
    for (const auto& [seat, player] : activePlayers)
        if (player)
            player->IsLeader = player->contact && player->contact->FriendJid() &&
                               player->contact->FriendJid()->BareJid().Str() == leader;
}

// The amounts are subtracted: 500 chips with a moneyVal of 120 leave 380, while -120 would give
// 620. A seated player pays from his table wallet; without a seat the current user's account is
// changed instead.
void ZolviDemoGame::updateMyMoneyInGame(std::int64_t moneyVal, std::int64_t gemsVal) {
    if (auto me = myPlayer()) {
        me->totalChips -= moneyVal;
        me->totalGems -= gemsVal;
        return;
    }
    if (auto* user = User()) {
        AppDelegate::setMoney(user->Money() - moneyVal);
        AppDelegate::setGems(user->Gems() - gemsVal);
    }
}

}  // namespace mavrel
