#pragma once

#include "core/HandType.h"
#include "device/Event.h"
#include "engine/Component.h"
#include "records/CharacterModel.h"
#include "records/ElementType.h"
#include "records/UpgradeCardInfoStruct.h"
#include "records/ZolviGameCharacterDetailsStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

using CharacterRecord = std::shared_ptr<ZolviGameCharacterDetailsStruct>;

// The catalogue's records by id, in arrival order; replacing an entry keeps
// its place.
class CharacterMap {
public:
    using Entry = std::pair<int, CharacterRecord>;

    CharacterRecord Find(int id) const;
    bool Contains(int id) const { return Find(id) != nullptr; }
    void Put(int id, CharacterRecord record);
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// What setModel is handed by the asset loader.
enum class CharacterAssetType { model, sprite };

// The catalogue of the player's characters and spells: records by id and by
// hand type, the default deck, and the face sprites and models, loaded across
// frames from the built-in resources or queued on the main scene's asset
// loader. Main thread only; one instance for the process, kept across scenes.
class CharacterUIManager : public engine::Component {
public:
    using ChangeEvent = Event<CharacterUIManager*, const GenericEventArgs1<int>&>;

    // Shipped model files are named by modelName and this extension, and
    // built-in model templates live under kModelFolder.
    static constexpr std::string_view kModelExtension = ".model";
    static constexpr std::string_view kModelFolder = "CharacterModels/";
    static constexpr std::string_view kFaceSpriteFolder = "CharacterSprites/character/";
    static constexpr std::string_view kShippedModelList = "characterList";
    static constexpr std::string_view kFirstWinChestKey = "FirstWinChest";

    // The existing catalogue of the current engine, or a new one on an object
    // of its own that survives scene loads.
    static CharacterUIManager& Instance();
    // The existing catalogue or nullptr; never creates one.
    static CharacterUIManager* Find();

    // Lookups by id; an id the catalogue does not hold gives the default.
    CharacterRecord GetcharcterDataObject(int id) const { return map_.Find(id); }
    std::string GetCharacterName(int id) const;
    std::string GetCharacterImageName(int id) const;
    std::string GetCharacterType(int id) const;
    int GetCharacterLevel(int id) const;
    int GetCharacterCurrentXP(int id) const;
    int GetCharacterTargetXP(int id) const;
    int GetCharacterHealth(int id) const;
    int GetCharacterAttack(int id) const;
    int GetCharacterSpeed(int id) const;
    int GetCharacterIncrementalHealth(int id) const;
    int GetCharacterIncrementalAttack(int id) const;
    int GetCharacterIncrementalSpeed(int id) const;
    int GetSpellfactor(int id) const;
    int GetSpellIncrementalFactor(int id) const;
    int GetSpellDuration(int id) const;
    int GetSpellRange(int id) const;
    std::string GetfactorName(int id) const;
    ElementType GetElementType(int id) const;
    bool IsElementSpell(int id) const;
    std::string GetCharacterUpgradeValue(int id) const;
    std::string GetCharacterCardInfo(int id) const;
    // The record's own list (changes reach the record), or a new empty one.
    std::vector<int>& GetCharacterCardIndex(int id);
    std::string GetCharacterHandRank(int id) const;
    int GetCharacterAmrit(int id) const;
    bool GetCharacterState(int id) const;
    HandType GetCombName(int id) const;
    int GetUnlockArena(int id) const;
    std::string GetCharacterLockedState(int id) const;
    // "none", "locked", "unlocked" or "comingsoon".
    static std::string LockStateName(const ZolviGameCharacterDetailsStruct& record);
    std::shared_ptr<engine::Sprite> GetCharacterImage(int id) const;
    std::shared_ptr<const CharacterModel> getCharacterModel(int id) const;
    std::string getModelName(int id) const;

    // Hand types and defaults.
    std::string GetCombinationDisplayName(int id) const;
    std::string getCombinationDetail(int id) const;
    const std::vector<int>& getCardList(int id) const;
    int getDefalutCharacterId(const std::vector<int>& ids) const;
    int getCurrecntDefalutAmrit(HandType type) const;
    std::string getDefalutCharacterString() const;
    void setCharacterDefault(int id, bool value);
    void resetCardset(const std::vector<int>& ids);
    void FireOnChangeDefaultCard(int id);

    // Filling and changing.
    void SetCharacterDetails(std::vector<CharacterRecord> list, std::string bundleAddress);
    void UpdateCharacterData(CharacterRecord record);
    void UpdateCharacterData(const UpgradeCardInfoStruct& upgrade);
    // A model or sprite from the asset loader; an empty pointer of the type
    // clears the field.
    void setModel(int id, std::shared_ptr<const CharacterModel> model);
    void setModel(int id, std::shared_ptr<engine::Sprite> sprite);
    void setFaceSprite(int id, std::shared_ptr<engine::Sprite> sprite);
    std::shared_ptr<engine::Sprite> loadCharacterImageFromResource(std::string_view name) const;
    void createLists(const ZolviGameCharacterDetailsStruct& record);
    void addCharacterToList(std::vector<int>& list, int id);
    void clearAll();
    void resetCharacterCompleteMap();
    const CharacterMap& GetCharacterCompleteMap() const { return map_; }
    int getAllCharacterCount() const { return static_cast<int>(map_.size()); }

    // State.
    bool IsAllDataReceived() const;
    bool IsAllModelLoaded() const;
    bool getFirstChestOpenState() const { return isFirstChestOpen; }
    bool getUnlockState() const { return firstChestUnlocked; }
    void setChestUnlockState(bool value) { firstChestUnlocked = value; }
    void setChestUnlockState(const std::vector<CharacterRecord>& list);
    void setOpenFirstChest(bool value) { isFirstChestOpen = value; }
    bool IsLoadingInProgress() const { return isLoadingInProgress; }

    const std::string& BundleUrl() const { return bundleUrl; }
    void SetBundleUrl(std::string url) { bundleUrl = std::move(url); }

    ChangeEvent OnDefaultCharacterChanged;
    ChangeEvent OnCharacterUpdated;

    std::vector<int> highcardCharIdList;
    std::vector<int> pairCharIdList;
    std::vector<int> coloueCharIdList;
    std::vector<int> sequenceCharIdList;
    std::vector<int> pureSequenceCharIdList;
    std::vector<int> trailCharIdList;

private:
    static constexpr std::string_view kLoadRoutine = "LoadAllCharacter";
    static constexpr int kLoadsPerUnload = 3;

    engine::Routine LoadAllCharacter(std::vector<CharacterRecord> list);
    // The saved default deck when it belongs to the signed-in player.
    std::optional<std::vector<int>> SavedDeck() const;
    bool compareModelName(const ZolviGameCharacterDetailsStruct& record,
                          const std::vector<std::string>& shipped) const;
    std::vector<int>* ListOf(HandType type);
    const std::vector<int>* ListOf(HandType type) const;
    template <class T, class F>
    T Field(int id, T fallback, F get) const {
        CharacterRecord r = map_.Find(id);
        return r ? get(*r) : fallback;
    }

    CharacterMap map_;
    bool firstChestUnlocked = false;
    bool isFirstChestOpen = false;
    std::string bundleUrl;
    bool isLoadingInProgress = false;
    // Tells the guard of a stopped loading routine from that of the current one.
    std::uint64_t loadGeneration_ = 0;
    // Models loaded from the built-in resources since the last unload.
    int loadCounter_ = 0;
    std::vector<int> spareCardIndex_;
};

}  // namespace mavrel
