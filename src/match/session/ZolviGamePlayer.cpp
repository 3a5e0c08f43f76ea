/*
 * Keeps one player's lists for a match in the form the battle reads them: cards sorted by unlock
 * tick, prices parsed from text, and the spells and saved characters he holds. The price setters
 * append to their lists, and the current price is then looked up with a separate cursor that
 * starts at 1. Copies made for the battle and the views get their own values, but go on sharing
 * the contact and the spell price list.
 */
#include "match/session/ZolviGamePlayer.h"

#include "app/MainApp.h"
#include "core/format/NumberText.h"
#include "engine/Texture.h"

#include <algorithm>

namespace mavrel {
namespace {

// Takes one piece per round up to the next comma. "100,,x,250" adds 100 and 250, as the empty
// piece and "x" do not parse; a trailing comma adds nothing.
void AppendPrices(std::string_view csv, std::vector<std::int32_t>& out) {
    while (!csv.empty()) {
        const auto comma = csv.find(',');
        // Without a comma the length is npos, which makes substr take all the remaining text as
        // the last piece.
        if (auto price = ParseInt32(csv.substr(0, comma)))
            out.push_back(*price);
        if (comma == std::string_view::npos)
            break;
        csv.remove_prefix(comma + 1);
    }
}

// For prices 50 and 80, cursor 1 gives 50, cursor 2 gives 80 and cursor 3 gives 0. Values below 1
// are refused before the cast, which would turn a negative cursor into a huge index.
std::int32_t PriceAt(const std::vector<std::int32_t>& prices, std::int32_t cursor) {
    if (cursor < 1 || static_cast<std::size_t>(cursor) > prices.size())
        return 0;
    return prices[static_cast<std::size_t>(cursor) - 1];
}

}  // namespace

ZolviGamePlayer::ZolviGamePlayer(std::shared_ptr<Friend> inContact)
    : contact(std::move(inContact)) {}

const std::string& ZolviGamePlayer::getPlayerLevel() {
    if (playerLevel.empty())
        playerLevel.assign(1, '1');
    return playerLevel;
}

void ZolviGamePlayer::setPlayerLastCharId(std::string_view id) {
    if (!id.empty())
        lastCardId = ParseInt32(id).value_or(0);
}

void ZolviGamePlayer::setCardSequence(
    const std::vector<std::pair<std::int32_t, std::int32_t>>& cardToTick) {
    CardSequenceList = cardToTick;
    // The sort must be stable to keep equal ticks in the given order: (7,30), (4,10), (9,10)
    // becomes 4, 9, 7.
    std::stable_sort(CardSequenceList.begin(), CardSequenceList.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
}

// A map hands over its entries by ascending card id, so cards with equal ticks unlock in id order
// here.
void ZolviGamePlayer::setCardSequence(const std::map<std::int32_t, std::int32_t>& cardToTick) {
    setCardSequence(
        std::vector<std::pair<std::int32_t, std::int32_t>>(cardToTick.begin(), cardToTick.end()));
}

std::vector<std::int32_t> ZolviGamePlayer::CardsInUnlockOrder() const {
    std::vector<std::int32_t> cards;
    cards.reserve(CardSequenceList.size());
    for (const auto& [card, tick] : CardSequenceList)
        cards.push_back(card);
    return cards;
}

bool ZolviGamePlayer::HasCardInSequence(std::int32_t card) const {
    return std::any_of(CardSequenceList.begin(), CardSequenceList.end(),
                       [card](const auto& entry) { return entry.first == card; });
}

// Drops every entry of each listed card; the rest stay in unlock order, so no new sort is needed.
void ZolviGamePlayer::RemoveUsedCardsFromSequenceList(const std::vector<std::int32_t>& cards) {
    std::erase_if(CardSequenceList, [&cards](const auto& entry) {
        return std::find(cards.begin(), cards.end(), entry.first) != cards.end();
    });
}

// Appends and keeps duplicates, so holding the same spell twice shows as two entries.
void ZolviGamePlayer::setSpellAvailable(const std::vector<std::int32_t>& list) {
    spellAvailable.insert(spellAvailable.end(), list.begin(), list.end());
}

void ZolviGamePlayer::setSavedCharacters(const std::vector<std::int32_t>& list) {
    savedCharacterList.insert(savedCharacterList.end(), list.begin(), list.end());
}

// Removes one entry only: taking 3 from 3, 5, 3 leaves 5, 3. An unknown id changes nothing.
void ZolviGamePlayer::removeFromSavedCharList(std::int32_t id) {
    auto it = std::find(savedCharacterList.begin(), savedCharacterList.end(), id);
    if (it != savedCharacterList.end())
        savedCharacterList.erase(it);
}

// Writes into the shared list, so the new prices also appear in every copy of this player.
void ZolviGamePlayer::setSpellPriceList(std::string_view csv) {
    AppendPrices(csv, *SpellPriceList);
}

void ZolviGamePlayer::setSaveCharacterPrice(std::string_view csv) {
    AppendPrices(csv, SaveCharPriceList);
}

// The list is shared with the copies but the cursor is not, so each copy moves through the prices
// on its own.
std::int32_t ZolviGamePlayer::GetCurrentSpellPrice() const {
    return PriceAt(*SpellPriceList, SpellPriceListIndex);
}

std::int32_t ZolviGamePlayer::GetCurrentSaveSlotPrice() const {
    return PriceAt(SaveCharPriceList, SaveCharSlotPriceListIndex);
}

// Lists its fields by hand, so a new member stays at its default in copies until it is added here.
// The private chat, isBlocked, FinalScore and allAddedCharacterList are not carried over.
std::shared_ptr<ZolviGamePlayer> ZolviGamePlayer::copy() const {
    auto p = std::make_shared<ZolviGamePlayer>(contact);
    p->totalChips = totalChips;
    p->totalGems = totalGems;
    p->playerLevel = playerLevel;
    p->dealer = dealer;
    p->playerState = playerState;
    p->IsLeader = IsLeader;
    p->hasSeenCards = hasSeenCards;
    p->lastBet = lastBet;
    p->giftIndex = giftIndex;
    p->m_index = m_index;
    p->score = score;
    p->saveCharSlotAvialable = saveCharSlotAvialable;
    p->isSpellAvialable = isSpellAvialable;
    p->isCardInfoAvialable = isCardInfoAvialable;
    p->deadCharCount = deadCharCount;
    p->lastCardId = lastCardId;
    // Copies the pointer, not the prices, which replaces the empty list the new player was built
    // with.
    p->SpellPriceList = SpellPriceList;
    p->SpellPriceListIndex = SpellPriceListIndex;
    p->playerMessageAtStartInfo = playerMessageAtStartInfo;
    p->SaveCharSlotPriceListIndex = SaveCharSlotPriceListIndex;
    p->ScoreLaneWise = ScoreLaneWise;
    p->allAvailableCharacterList = allAvailableCharacterList;
    p->DeadCharacterId = DeadCharacterId;
    p->CardSequenceList = CardSequenceList;
    p->spellAvailable = spellAvailable;
    p->allPlayerSpawnedSinceTableInfoReceivedList = allPlayerSpawnedSinceTableInfoReceivedList;
    p->savedCharacterList = savedCharacterList;
    p->SaveCharPriceList = SaveCharPriceList;
    return p;
}

std::shared_ptr<engine::Texture> ZolviGamePlayer::getGiftBitmap() const {
    return MainApp::m_mainApp != nullptr ? MainApp::m_mainApp->getGiftBitmap(giftIndex) : nullptr;
}

}  // namespace mavrel
