/*
 * Keeps the catalogue of characters and spells, keyed by id, and the lists that group characters
 * by hand. SetCharacterDetails starts a routine that enters each new record, applies the saved
 * deck, and loads face and model from the built-in resources, queueing missing models with the
 * asset loader. The setModel overloads and setFaceSprite put later arrivals into the same records.
 * Records are held by pointer, so a change made through one lookup shows in the next.
 * isLoadingInProgress and loadGeneration_ tie the routine to the two completeness queries.
 */
#include "core/characters/CharacterUIManager.h"

#include "core/AppSettings.h"
#include "core/AppShell.h"
#include "core/Const.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/characters/LoadAssets.h"
#include "core/format/NumberText.h"
#include "core/media/AudioManager.h"
#include "core/scene/SceneSingleton.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cctype>

namespace mavrel {
namespace {

// The casts to unsigned char are required, as std::isspace is undefined for negative char values
// such as UTF-8 bytes. Text of blanks only ends up empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        // With "3,7" the first pass finds the comma at 1, takes one character and moves start to
        // 2. The second finds none, and npos as the length takes the rest, "7".
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test must come first, because this form of std::equal reads as many characters from
    // b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Clears the catalogue's loading flag when its routine ends or is stopped,
// unless a newer routine has taken over.
struct LoadingFlagGuard {
    // Both references reach into the manager, so the guard sees the flag and counter as they are
    // when it is destroyed; only mine is a fixed copy.
    bool& flag;
    const std::uint64_t& current;
    std::uint64_t mine;
    ~LoadingFlagGuard() {
        // Say the first load holds 1 and a newer one has moved the counter to 2: the first guard
        // then finds 2 against 1 and leaves the flag to the newer load.
        if (current == mine)
            flag = false;
    }
};

// A saved deck keeps at most one default per hand, the first it lists: a
// string with two of one hand would make both defaults and break the budget.
std::vector<int> OneDefaultPerHand(const std::vector<int>& deck,
                                   const std::vector<CharacterRecord>& list) {
    // With 4 and 9 both Pair characters and 12 a spell, the deck 4, 9, 12 becomes 4, 12. Deck
    // order decides which of the two stays.
    std::vector<int> kept;
    std::vector<HandType> taken;
    for (int id : deck) {
        auto found = std::find_if(list.begin(), list.end(), [id](const CharacterRecord& r) {
            return r && r->m_charID == id;
        });
        // Only characters with a hand compete for a place. Spells, records without a hand and ids
        // not in the list are kept without claiming one.
        if (found != list.end() && (*found)->elementType == ElementType::character &&
            (*found)->m_combName != HandType::Nothing) {
            const HandType hand = (*found)->m_combName;
            if (std::find(taken.begin(), taken.end(), hand) != taken.end())
                continue;
            taken.push_back(hand);
        }
        kept.push_back(id);
    }
    return kept;
}

}  // namespace

// A linear search over the entries. The returned pointer leads to the held record itself, which is
// how the setters below change the catalogue.
CharacterRecord CharacterMap::Find(int id) const {
    for (const auto& [key, record] : entries_) {
        if (key == id)
            return record;
    }
    return nullptr;
}

// Replacing keeps the entry's place, so the iteration order stays that of first insertion. Callers
// here pass no null record, and the loops over the map rely on that by dereferencing without a
// test.
void CharacterMap::Put(int id, CharacterRecord record) {
    for (auto& [key, held] : entries_) {
        if (key == id) {
            held = std::move(record);
            return;
        }
    }
    entries_.emplace_back(id, std::move(record));
}

CharacterUIManager* CharacterUIManager::Find() {
    return engine::Engine::Current().FindComponent<CharacterUIManager>(true);
}

// Goes through the find-or-create helper, whereas Find above only searches and may return null.
CharacterUIManager& CharacterUIManager::Instance() {
    return FindOrCreateSceneSingleton<CharacterUIManager>("CharacterUIManager");
}

std::string CharacterUIManager::GetCharacterName(int id) const {
    return Field(id, std::string(), [](auto& r) { return r.m_name; });
}
std::string CharacterUIManager::GetCharacterImageName(int id) const {
    return Field(id, std::string(), [](auto& r) { return r.m_ImgId; });
}
std::string CharacterUIManager::GetCharacterType(int id) const {
    return Field(id, std::string(), [](auto& r) { return r.m_type; });
}
int CharacterUIManager::GetCharacterLevel(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_level; });
}
int CharacterUIManager::GetCharacterCurrentXP(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_currentXP; });
}
int CharacterUIManager::GetCharacterTargetXP(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_targetXP; });
}
int CharacterUIManager::GetCharacterHealth(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_health; });
}
int CharacterUIManager::GetCharacterAttack(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_attack; });
}
int CharacterUIManager::GetCharacterSpeed(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_speed; });
}
int CharacterUIManager::GetCharacterIncrementalHealth(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_incHealth; });
}
int CharacterUIManager::GetCharacterIncrementalAttack(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_incattack; });
}
int CharacterUIManager::GetCharacterIncrementalSpeed(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_incSpeed; });
}
int CharacterUIManager::GetSpellfactor(int id) const {
    return Field(id, 0, [](auto& r) { return r.spellFactor; });
}
int CharacterUIManager::GetSpellIncrementalFactor(int id) const {
    return Field(id, 0, [](auto& r) { return r.spellIncFactor; });
}
int CharacterUIManager::GetSpellDuration(int id) const {
    return Field(id, 0, [](auto& r) { return r.spellDuration; });
}
int CharacterUIManager::GetSpellRange(int id) const {
    return Field(id, 0, [](auto& r) { return r.spellRange; });
}
std::string CharacterUIManager::GetfactorName(int id) const {
    return Field(id, std::string(), [](auto& r) { return r.factorName; });
}
ElementType CharacterUIManager::GetElementType(int id) const {
    return Field(id, ElementType::character, [](auto& r) { return r.elementType; });
}
bool CharacterUIManager::IsElementSpell(int id) const {
    return GetElementType(id) == ElementType::spell;
}
std::string CharacterUIManager::GetCharacterUpgradeValue(int id) const {
    return Field(id, std::string(), [](auto& r) { return r.m_upgradevalue; });
}
std::string CharacterUIManager::GetCharacterCardInfo(int id) const {
    return Field(id, std::string(), [](auto& r) { return r.m_infoText; });
}
// For a known id this is the record's own list, so edits through the reference change the
// catalogue. It must not be kept across a replacement of that record.
std::vector<int>& CharacterUIManager::GetCharacterCardIndex(int id) {
    if (CharacterRecord r = map_.Find(id))
        return r->m_cardIndex;
    // Unknown ids share this one spare list. It is emptied at each such lookup, so nothing written
    // to it reaches the next caller.
    spareCardIndex_.clear();
    return spareCardIndex_;
}
std::string CharacterUIManager::GetCharacterHandRank(int id) const {
    return Field(id, std::string(), [](auto& r) { return r.m_DisplayHandRank; });
}
int CharacterUIManager::GetCharacterAmrit(int id) const {
    return Field(id, 0, [](auto& r) { return r.m_amrit; });
}
bool CharacterUIManager::GetCharacterState(int id) const {
    return Field(id, false, [](auto& r) { return r.isdefault; });
}
HandType CharacterUIManager::GetCombName(int id) const {
    return Field(id, HandType::Nothing, [](auto& r) { return r.m_combName; });
}
int CharacterUIManager::GetUnlockArena(int id) const {
    return Field(id, 1, [](auto& r) { return r.unlockArena; });
}
std::string CharacterUIManager::GetCharacterLockedState(int id) const {
    return Field(id, std::string(), [](auto& r) { return LockStateName(r); });
}
std::string CharacterUIManager::LockStateName(const ZolviGameCharacterDetailsStruct& r) {
    switch (r.m_lockState) {
        case CharacterLockState::none:
            return "none";
        case CharacterLockState::locked:
            return "locked";
        case CharacterLockState::unlocked:
            return "unlocked";
        case CharacterLockState::comingsoon:
            return "comingsoon";
    }
    // Reached only by a value outside the enumerators, which a cast from a number can produce.
    return "";
}
std::shared_ptr<engine::Sprite> CharacterUIManager::GetCharacterImage(int id) const {
    CharacterRecord r = map_.Find(id);
    // An unknown id gives the default picture, but a known record gives its face as it is, null
    // included. Callers must still test the result.
    return r ? r->m_faceSprite : AppShell::DefaultImage();
}
std::shared_ptr<const CharacterModel> CharacterUIManager::getCharacterModel(int id) const {
    return Field(id, std::shared_ptr<const CharacterModel>(), [](auto& r) { return r.m_model; });
}
std::string CharacterUIManager::getModelName(int id) const {
    return Field(id, std::string(), [](auto& r) { return r.modelName; });
}

// HandType::Nothing gets its text here and is not passed to HandTypeText.
std::string CharacterUIManager::GetCombinationDisplayName(int id) const {
    const HandType hand = GetCombName(id);
    return hand == HandType::Nothing ? "Nothing" : std::string(HandTypeText(hand));
}

std::string CharacterUIManager::getCombinationDetail(int id) const {
    switch (GetCombName(id)) {
        case HandType::HighCard:
            return "The least powerful hand in Trinkam, this spawns the weakest units in the game. "
                   "However, if used correctly, they can be the strongest in the game.";
        case HandType::Pair:
            return "Second to lowest rank in terms of hand strength, use this when you have no "
                   "proper hand in your deck.";
        case HandType::Color:
            return "Coming at number four, use this hand when you have no other option available.";
        case HandType::Sequence:
            return "Rank third in terms of hand strength, use this hand to unleash your strong "
                   "supporting troops.";
        case HandType::PureSequence:
            return "The second best hand in Trinkam, but don't let that fool you. The warriors "
                   "unleashed by playing this hand are still powerful. Using this will give you a "
                   "spell.";
        case HandType::Trail:
            return "The best hand in Trinkam. Use this to unleash your strongest and fiercest "
                   "warriors. Using trail will also give you a spell.";
        case HandType::Nothing:
            break;
    }
    return "";
}

std::vector<int>* CharacterUIManager::ListOf(HandType type) {
    // Reuses the const overload's switch so the mapping exists once. The cast is valid because
    // this overload runs on a non-const object, whose lists are not const either.
    return const_cast<std::vector<int>*>(std::as_const(*this).ListOf(type));
}

const std::vector<int>* CharacterUIManager::ListOf(HandType type) const {
    // Having no default case lets compilers warn when a new HandType is added without a list.
    // Nothing is the one enumerator without a list and ends in nullptr.
    switch (type) {
        case HandType::HighCard:
            return &highcardCharIdList;
        case HandType::Pair:
            return &pairCharIdList;
        case HandType::Color:
            return &coloueCharIdList;
        case HandType::Sequence:
            return &sequenceCharIdList;
        case HandType::PureSequence:
            return &pureSequenceCharIdList;
        case HandType::Trail:
            return &trailCharIdList;
        case HandType::Nothing:
            break;
    }
    return nullptr;
}

const std::vector<int>& CharacterUIManager::getCardList(int id) const {
    const std::vector<int>* list = ListOf(GetCombName(id));
    // A reference must refer to something, so a hand without a list yields the trail list. Code
    // that has to tell the two apart needs ListOf, which gives nullptr.
    return list ? *list : trailCharIdList;
}

// Returns the m_amrit of the first default found, not its id. The result 0 covers an empty list, a
// list without a default and a default whose amount is 0.
int CharacterUIManager::getDefalutCharacterId(const std::vector<int>& ids) const {
    for (int id : ids) {
        CharacterRecord r = map_.Find(id);
        if (r && r->isdefault)
            return r->m_amrit;
    }
    return 0;
}

int CharacterUIManager::getCurrecntDefalutAmrit(HandType type) const {
    const std::vector<int>* list = ListOf(type);
    // HandType::Nothing gives 0 here, unlike getCardList, which would turn to the trail list.
    return list ? getDefalutCharacterId(*list) : 0;
}

// Joins ids in catalogue order: with 3 and 7 as defaults the text is "3,7", and with none it is
// empty. This is the bare id list, without the owner that SavedDeck expects in front.
std::string CharacterUIManager::getDefalutCharacterString() const {
    std::string text;
    for (const auto& [id, record] : map_) {
        if (!record->isdefault)
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(id);
    }
    return text;
}

void CharacterUIManager::setCharacterDefault(int id, bool value) {
    // A copy: the list is this catalogue's own and resetCardset only reads it.
    std::vector<int> group = getCardList(id);
    // The whole group is cleared before the one flag is set, which keeps a hand to one default.
    // With 4 and 9 in the group and 4 the default, setting 9 to true clears 4 first. Passing false
    // leaves the group without a default.
    resetCardset(group);
    if (CharacterRecord r = map_.Find(id))
        r->isdefault = value;
}

void CharacterUIManager::resetCardset(const std::vector<int>& ids) {
    for (int id : ids) {
        if (CharacterRecord r = map_.Find(id))
            r->isdefault = false;
    }
}

// Only tells the listeners and changes no record, while setCharacterDefault changes records and
// raises nothing. A caller that wants both has to make both calls.
void CharacterUIManager::FireOnChangeDefaultCard(int id) {
    OnDefaultCharacterChanged.Raise(this, GenericEventArgs1<int>(id));
}

void CharacterUIManager::SetCharacterDetails(std::vector<CharacterRecord> list,
                                             std::string bundleAddress) {
    // Must run before the list is moved into the routine below, after which it can no longer be
    // read here.
    setChestUnlockState(list);
    bundleUrl = std::move(bundleAddress);
    // Stops a load still under way under the same name, so that two routines do not fill the
    // catalogue side by side.
    StopRoutine(kLoadRoutine);
    StartRoutine(LoadAllCharacter(std::move(list)), std::string(kLoadRoutine));
}

void CharacterUIManager::UpdateCharacterData(CharacterRecord record) {
    if (!record)
        return;
    // The id is read first because the next line moves the record away, and the event still needs
    // it.
    const int id = record->m_charID;
    map_.Put(id, std::move(record));
    OnCharacterUpdated.Raise(this, GenericEventArgs1<int>(id));
}

// Changes the held record in place, so face, model, hand and default flag stay as they are. An id
// not in the catalogue plays no sound and raises no event.
void CharacterUIManager::UpdateCharacterData(const UpgradeCardInfoStruct& upgrade) {
    CharacterRecord r = map_.Find(upgrade.m_charID);
    if (!r)
        return;
    if (AudioManager* audio = AudioManager::getInstance())
        audio->playCharacterUpgradeSound();
    r->m_currentXP = upgrade.m_currentXP;
    r->m_targetXP = upgrade.m_targetXP;
    r->m_level = upgrade.m_level;
    r->m_upgradevalue = upgrade.m_upgradevalue;
    r->m_health = upgrade.m_health;
    r->m_speed = upgrade.m_speed;
    r->m_attack = upgrade.m_attack;
    r->m_incSpeed = upgrade.m_incSpeed;
    r->m_incHealth = upgrade.m_incHealth;
    r->m_incattack = upgrade.m_incattack;
    r->spellFactor = upgrade.spell_factor;
    r->factorName = upgrade.factorName;
    r->spellIncFactor = upgrade.spell_incFactor;
    r->spellDuration = upgrade.spell_duration;
    r->spellRange = upgrade.spell_Range;
    // Raised last, so a listener that queries the catalogue from its handler reads the new values.
    OnCharacterUpdated.Raise(this, GenericEventArgs1<int>(upgrade.m_charID));
}

// An id not in the catalogue is ignored. No event is raised here, so whoever delivers the model
// has to tell the screens.
void CharacterUIManager::setModel(int id, std::shared_ptr<const CharacterModel> model) {
    if (CharacterRecord r = map_.Find(id))
        r->m_model = std::move(model);
}

void CharacterUIManager::setModel(int id, std::shared_ptr<engine::Sprite> sprite) {
    if (CharacterRecord r = map_.Find(id))
        r->m_faceSprite = std::move(sprite);
}

void CharacterUIManager::setFaceSprite(int id, std::shared_ptr<engine::Sprite> sprite) {
    if (CharacterRecord r = map_.Find(id))
        r->m_faceSprite = std::move(sprite);
}

std::shared_ptr<engine::Sprite> CharacterUIManager::loadCharacterImageFromResource(
    std::string_view name) const {
    return GetEngine().GetResources().GetSprite(std::string(kFaceSpriteFolder) + std::string(name));
}

// Spells enter no hand list, and neither does a character whose hand is Nothing, since ListOf then
// gives nullptr.
void CharacterUIManager::createLists(const ZolviGameCharacterDetailsStruct& record) {
    if (record.elementType != ElementType::character)
        return;
    if (std::vector<int>* list = ListOf(record.m_combName))
        addCharacterToList(*list, record.m_charID);
}

void CharacterUIManager::addCharacterToList(std::vector<int>& list, int id) {
    // The lists can outlive the map, as resetCharacterCompleteMap empties only the latter. Without
    // this test a reload after it would enter each id a second time.
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

// Map and lists are emptied together so that no list names an id the map has lost.
void CharacterUIManager::clearAll() {
    resetCharacterCompleteMap();
    highcardCharIdList.clear();
    pairCharIdList.clear();
    coloueCharIdList.clear();
    sequenceCharIdList.clear();
    pureSequenceCharIdList.clear();
    trailCharIdList.clear();
}

void CharacterUIManager::resetCharacterCompleteMap() {
    map_ = CharacterMap();
}

bool CharacterUIManager::IsAllDataReceived() const {
    // An empty catalogue counts as not received, which covers the time before the first load and
    // after clearAll.
    return !map_.empty() && !isLoadingInProgress;
}

bool CharacterUIManager::IsAllModelLoaded() const {
    if (map_.empty() || isLoadingInProgress)
        return false;
    const auto fallback = AppShell::DefaultImage();
    for (const auto& [id, r] : map_) {
        // The loader leaves m_model unset for models on the shipped list and only marks them as
        // present, so either sign is enough.
        if (!r->m_model && !r->isModelPresentInResource)
            return false;
        // Compares pointers, not pictures: a record still showing the shared default picture is
        // waiting for its face.
        if (r->m_faceSprite == fallback)
            return false;
    }
    return true;
}

// Judges the first chest by progress in the list. The stored text is the opposite of
// firstChestUnlocked, and an empty list changes nothing.
void CharacterUIManager::setChestUnlockState(const std::vector<CharacterRecord>& list) {
    auto& settings = AppSettings::Instance();
    for (const auto& r : list) {
        if (!r)
            continue;
        // One record above 1 decides and ends the loop. With experience 0, 1 and 5, the first two
        // store "true" and the third overwrites it with "false".
        if (r->m_currentXP > 1) {
            firstChestUnlocked = true;
            settings.AddOrUpdateValue(kFirstWinChestKey, std::string("false"));
            isFirstChestOpen = true;
            break;
        }
        firstChestUnlocked = false;
        settings.AddOrUpdateValue(kFirstWinChestKey, std::string("true"));
        // Only a record at level 1 or below resets this flag; if none is met and the loop does not
        // break, it keeps its earlier value.
        if (r->m_level <= 1)
            isFirstChestOpen = false;
    }
    if (!list.empty())
        settings.Save();
}

// Reads the stored deck as owner, separator and comma-separated ids. Without a value the records
// keep the default flags they came with; with one, LoadAllCharacter resets each new record's flag
// from it.
std::optional<std::vector<int>> CharacterUIManager::SavedDeck() const {
    const std::string saved = AppSettings::Instance().DeckCharacters();
    // Searches from the end, so an owner that itself contains the separator is still split off
    // whole.
    const std::size_t at = saved.rfind(Const::SEPERATOR_DECK_SAVE);
    if (saved.empty() || at == std::string::npos)
        return std::nullopt;
    // Both views point into saved, so that local string must stay alive and unchanged until the
    // ids are parsed.
    const std::string_view owner = std::string_view(saved).substr(0, at);
    const std::string_view ids =
        std::string_view(saved).substr(at + Const::SEPERATOR_DECK_SAVE.size());
    if (owner.empty() || ids.empty())
        return std::nullopt;
    CurrentSession* session = CurrentSession::Instance();
    CurrentUser* user = session ? session->GetCurrentUser() : nullptr;
    // A deck stored for another player on the same device must not set this player's defaults, so
    // the owner has to equal the node of the current user's address.
    if (!user || !user->FriendJid() || user->FriendJid()->Node() != owner)
        return std::nullopt;
    std::vector<int> deck;
    // A saved id that is no number counts as 0, as the deck screen stored it.
    for (std::string_view item : Split(ids, ','))
        deck.push_back(ParseInt32(item).value_or(0));
    return deck;
}

bool CharacterUIManager::compareModelName(const ZolviGameCharacterDetailsStruct& record,
                                          const std::vector<std::string>& shipped) const {
    // The shipped list names files, so the extension is added before comparing; letter case is
    // ignored.
    const std::string file = record.modelName + std::string(kModelExtension);
    return std::any_of(shipped.begin(), shipped.end(),
                       [&](const std::string& entry) { return EqualsIgnoreCase(entry, file); });
}

// The list is taken by value so that it lives in the coroutine's own frame. A reference could
// dangle after the first co_await, when the caller has long returned.
engine::Routine CharacterUIManager::LoadAllCharacter(std::vector<CharacterRecord> list) {
    auto& resources = GetEngine().GetResources();
    const std::optional<std::string> shippedText = resources.GetText(kShippedModelList);
    if (!shippedText) {
        // Without the list no record enters the catalogue, and the loading flag has not been
        // touched yet.
        Log::Error("characters: the shipped model list is missing");
        co_await engine::NextFrame();
        co_return;
    }
    std::vector<std::string> shipped;
    for (std::string_view name : Split(*shippedText, ','))
        shipped.emplace_back(Trim(name));

    // Set before the record loop first gives up a frame, so queries made between frames see a load
    // in progress.
    isLoadingInProgress = true;
    // The increment gives this run its own number, while the second member refers to the live
    // counter and so notices a later run.
    LoadingFlagGuard guard{isLoadingInProgress, loadGeneration_, ++loadGeneration_};
    // What earlier screens left loaded goes before the characters come in.
    // (Freed memory returns at once here; there is no collector to run.)
    resources.UnloadUnusedAssets();
    loadCounter_ = 0;

    std::optional<std::vector<int>> deck = SavedDeck();
    // Thinned out against the new list, where hands and element types can be looked up before the
    // records enter the map.
    if (deck)
        deck = OneDefaultPerHand(*deck, list);
    const auto fallback = AppShell::DefaultImage();

    for (const CharacterRecord& record : list) {
        // An id already in the catalogue keeps its old record. A fresh list therefore replaces
        // known records only after the map was emptied, or through UpdateCharacterData.
        if (!record || map_.Contains(record->m_charID))
            continue;
        if (deck) {
            // Writes the flag both ways: a record that arrived as a default but is missing from
            // the deck loses it.
            record->isdefault =
                std::find(deck->begin(), deck->end(), record->m_charID) != deck->end();
        }
        if (!record->m_faceSprite)
            record->m_faceSprite = fallback;
        // Entered before its assets are loaded, so the getters already answer for it, with the
        // default picture standing in for a missing face.
        map_.Put(record->m_charID, record);
        createLists(*record);

        // Resources load at once here; a frame passes per load so a long list
        // spreads over frames as it would with real asynchronous loads.
        if (compareModelName(*record, shipped)) {
            // Shipped models need no model text and no bundle, so this branch loads only the face
            // and skips the rest, the unload counter included.
            record->isModelPresentInResource = true;
            co_await engine::NextFrame();
            record->m_faceSprite = loadCharacterImageFromResource(record->faceSpriteName);
            continue;
        }
        record->isModelPresentInResource = false;
        co_await engine::NextFrame();
        if (auto data = resources.GetText(std::string(kModelFolder) + record->modelName)) {
            record->m_model = std::make_shared<const CharacterModel>(
                CharacterModel{record->modelName, std::move(*data)});
        } else {
            // Drops a model the record may have arrived with, and the null is what sends it to the
            // asset loader below.
            record->m_model = nullptr;
        }
        co_await engine::NextFrame();
        // A face that is not built in is none until the bundle brings one:
        // the default picture would read as still loading for good.
        record->m_faceSprite = loadCharacterImageFromResource(record->faceSpriteName);
        AppShell* shell = AppShell::Instance();
        LoadAssets* loader = shell ? shell->assetLoaderScript() : nullptr;
        // Only a model not found in the resources is queued, with the id that setModel needs to
        // find the record again. Without a shell or a loader it stays unset.
        if (loader && !record->m_model)
            loader->addAssetInfoToLoad(record->modelBundleName, record->modelName,
                                       record->m_charID);
        // Every third model loaded, drop what the loads left unused.
        if (++loadCounter_ == kLoadsPerUnload) {
            loadCounter_ = 0;
            resources.UnloadUnusedAssets();
        }
    }
    // The guard lives in this routine's frame, so the loading flag falls only after this last
    // wait, and IsAllDataReceived turns true no earlier.
    co_await engine::NextFixedStep();
}

}  // namespace mavrel
