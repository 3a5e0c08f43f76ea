/*
 * Maps hand types to deck places and catalogue lists, and reads the player's values for the deck
 * screens. Each value is fetched from the current session at the time of the call, so nothing here
 * goes stale after a login change, and each function picks its own fallback for a missing user.
 */
#include "ui/lobby/DeckPlaces.h"

#include "core/Const.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/characters/CharacterUIManager.h"
#include "core/format/NumberText.h"

namespace mavrel {

namespace {
CurrentUser* SignedInUser() {
    CurrentSession* session = CurrentSession::Instance();
    return session ? session->GetCurrentUser() : nullptr;
}
}  // namespace

int DeckPlaceOf(HandType hand) {
    // The position in kDeckPlaces is the place index, so Trail gives 0 and HighCard 5; reordering
    // that table changes the results.
    for (std::size_t i = 0; i < kDeckPlaces.size(); ++i) {
        if (kDeckPlaces[i].hand == hand)
            return static_cast<int>(i);
    }
    return -1;
}

const std::vector<int>& HandList(const CharacterUIManager& catalogue, HandType hand) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<int> kNone;
    switch (hand) {
        case HandType::HighCard:
            return catalogue.highcardCharIdList;
        case HandType::Pair:
            return catalogue.pairCharIdList;
        case HandType::Color:
            return catalogue.coloueCharIdList;
        case HandType::Sequence:
            return catalogue.sequenceCharIdList;
        case HandType::PureSequence:
            return catalogue.pureSequenceCharIdList;
        case HandType::Trail:
            return catalogue.trailCharIdList;
        case HandType::Nothing:
            break;
    }
    // Values outside the enumeration match no case and also end up here.
    return kNone;
}

long long WholeNumberOrZero(std::string_view text) {
    return ParseInt64(text).value_or(0);
}

int AmritAllowance() {
    CurrentUser* user = SignedInUser();
    return user ? user->TotalAmritAllowed() : 21;
}

int PlayerArena() {
    CurrentUser* user = SignedInUser();
    return user ? ParseInt32(user->ArenaName()).value_or(0) : 1;
}

long long PlayerGems() {
    CurrentUser* user = SignedInUser();
    return user ? user->Gems() : 0;
}

std::string DeckStringToSave(const CharacterUIManager& catalogue) {
    CurrentUser* user = SignedInUser();
    // A user without a chat node is treated like no user, so the result never starts with a bare
    // separator.
    if (!user || !user->FriendJid() || user->FriendJid()->Node().empty())
        return "";
    return user->FriendJid()->Node() + std::string(Const::SEPERATOR_DECK_SAVE) +
           catalogue.getDefalutCharacterString();
}

}  // namespace mavrel
