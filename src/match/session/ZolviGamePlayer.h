#pragma once

#include "core/Friend.h"
#include "match/battle/GameConst.h"
#include "records/GameMessageStruct.h"
#include "records/PlayerSpawnInfo.h"
#include "records/playerInfo.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

// One player of the current match as the match model and the battle see
// him: who he is, his wallet at the table, his unit definitions, when his
// cards unlock, the spells and saved characters he holds, the price of his
// next purchases and the deploys recorded for him since the snapshot. The
// battle and the seat views work on copies. The dealer, leader, playing,
// cards-seen, last-bet and gift values belong to the older turn-based table
// and are plain values. Main thread only.
class ZolviGamePlayer {
public:
    enum class PlayerState : std::int32_t { NOT_PLAYING = 0, PLAYING = 1 };

    explicit ZolviGamePlayer(std::shared_ptr<Friend> inContact);

    std::shared_ptr<Friend> contact;

    void setTotalChips(std::int64_t v) { totalChips = v; }
    std::int64_t getTotalChips() const { return totalChips; }
    void setTotalGems(std::int64_t v) { totalGems = v; }
    std::int64_t getTotalGems() const { return totalGems; }
    void setPlayerScore(std::int32_t v) { score = v; }
    std::int32_t getPlayerScore() const { return score; }
    void setPlayerLevel(std::string level) { playerLevel = std::move(level); }
    // "1" when no level is set (and from then on).
    const std::string& getPlayerLevel();
    void setDeadCharCount(std::int32_t v) { deadCharCount = v; }
    std::int32_t getDeadCharCount() const { return deadCharCount; }
    void setSaveCharSlotAvailable(std::int32_t v) { saveCharSlotAvialable = v; }
    std::int32_t getSaveCharSlotAvailable() const { return saveCharSlotAvialable; }
    void setSpellAvialableInGame(bool v) { isSpellAvialable = v; }
    bool IsSpellAvailable() const { return isSpellAvialable; }
    void setCardInfoAvialable(bool v) { isCardInfoAvialable = v; }
    bool IsCardInfoAvialable() const { return isCardInfoAvialable; }
    void setPlayerMessage(std::string message) { playerMessageAtStartInfo = std::move(message); }
    std::int32_t getPlayerLastCardId() const { return lastCardId; }
    // A signed decimal (white space around it allowed), else 0; the empty
    // text keeps the value.
    void setPlayerLastCharId(std::string_view id);

    void setPlayerState(PlayerState s) { playerState = s; }
    PlayerState getPlayerState() const { return playerState; }
    void setPlaying() { playerState = PlayerState::PLAYING; }
    void setNotPlaying() { playerState = PlayerState::NOT_PLAYING; }
    bool isPlaying() const { return playerState == PlayerState::PLAYING; }
    bool isNotPlaying() const { return playerState == PlayerState::NOT_PLAYING; }
    void setCardsSeen(bool v) { hasSeenCards = v; }
    bool getSeenCards() const { return hasSeenCards; }
    void setLastBet(std::int32_t v) { lastBet = v; }
    std::int32_t getLastBet() const { return lastBet; }
    void setDealer(bool v) { dealer = v; }
    void setGiftIndex(std::int32_t v) { giftIndex = v; }
    std::int32_t getGiftIndex() const { return giftIndex; }

    // Sorted by tick, equal ticks in the given order.
    void setCardSequence(const std::vector<std::pair<std::int32_t, std::int32_t>>& cardToTick);
    void setCardSequence(const std::map<std::int32_t, std::int32_t>& cardToTick);
    // The cards in unlock order.
    std::vector<std::int32_t> CardsInUnlockOrder() const;
    bool HasCardInSequence(std::int32_t card) const;
    void RemoveUsedCardsFromSequenceList(const std::vector<std::int32_t>& cards);
    void setCharacterAvailable(const std::vector<playerInfo>& list) {
        allAvailableCharacterList = list;
    }
    void setSpellAvailable(const std::vector<std::int32_t>& list);
    void setSavedCharacters(const std::vector<std::int32_t>& list);
    void setCharacterToSaveList(std::int32_t elementId) { savedCharacterList.push_back(elementId); }
    void removeFromSavedCharList(std::int32_t id);
    // Appends each comma-separated piece that is a 32-bit decimal integer;
    // other pieces are skipped and nothing is cleared first.
    void setSpellPriceList(std::string_view csv);
    void setSaveCharacterPrice(std::string_view csv);
    // The price at the 1-based cursor; 0 once the cursor is past the end.
    std::int32_t GetCurrentSpellPrice() const;
    std::int32_t GetCurrentSaveSlotPrice() const;
    void IncreaseSpellPriceListIndex() { ++SpellPriceListIndex; }
    void IncreaseSaveCharSlotPriceListIndex() { ++SaveCharSlotPriceListIndex; }
    void addPlayerSpawned(const PlayerSpawnInfo& spawn) {
        allPlayerSpawnedSinceTableInfoReceivedList.push_back(spawn);
    }
    std::shared_ptr<ZolviGamePlayer> copy() const;
    void HandlePlayerSpawnError() {}
    // The controller's gift picture for this player's gift; nullptr without
    // a controller.
    std::shared_ptr<engine::Texture> getGiftBitmap() const;
    // The lane battle shows no hand of cards on a seat: nothing to remove.
    engine::GameObject* removeAllCardsFromHandSprite() { return nullptr; }

    std::int64_t totalChips = 0;
    std::int64_t totalGems = 0;
    std::string playerLevel;
    bool dealer = false;
    PlayerState playerState = PlayerState::NOT_PLAYING;
    bool IsLeader = false;
    bool hasSeenCards = false;
    std::int32_t giftIndex = -1;
    std::int32_t lastBet = 0;
    std::vector<GameMessageStruct> privateChatVector;
    bool isBlocked = false;
    std::int32_t score = 0;
    std::int32_t m_index = 0;
    std::array<std::int32_t, GameConst::lane_count> ScoreLaneWise{};
    std::int32_t FinalScore = 0;
    std::vector<std::string> DeadCharacterId;
    std::vector<playerInfo> allAvailableCharacterList;
    std::optional<std::vector<playerInfo>> allAddedCharacterList;  // nothing sets it
    // Card and tick, in unlock order.
    std::vector<std::pair<std::int32_t, std::int32_t>> CardSequenceList;
    // Shared by a player and its copies, as the battle's purchases expect.
    std::shared_ptr<std::vector<std::int32_t>> SpellPriceList =
        std::make_shared<std::vector<std::int32_t>>();
    std::vector<std::int32_t> SaveCharPriceList;
    std::vector<PlayerSpawnInfo> allPlayerSpawnedSinceTableInfoReceivedList;
    std::vector<std::int32_t> spellAvailable;
    std::vector<std::int32_t> savedCharacterList;
    std::int32_t SpellPriceListIndex = 1;
    std::int32_t SaveCharSlotPriceListIndex = 1;
    std::int32_t deadCharCount = 0;
    std::int32_t saveCharSlotAvialable = 0;
    std::int32_t lastCardId = 0;
    bool isSpellAvialable = false;
    bool isCardInfoAvialable = false;
    std::string playerMessageAtStartInfo;
};

}  // namespace mavrel
