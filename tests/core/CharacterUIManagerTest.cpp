/*
 * Tests the character catalogue from the incoming list to the lookups built on it. Load hands
 * records to SetCharacterDetails and steps frames until the loading routine ends; by then the
 * records are filed by id and hand type, given faces and models, and the saved deck is applied.
 * Later tests change defaults, upgrade or replace records and watch the events. The catalogue is
 * reached through Instance and keeps its contents between loads, so the tests that loop over cases
 * call clearAll before each load.
 */
#include "core/characters/CharacterUIManager.h"

#include "FakeSession.h"
#include "HelperTestEnv.h"
#include "core/CurrentUser.h"
#include "core/characters/LoadAssets.h"
#include "core/media/AudioManager.h"
#include "engine/Texture.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using testing_fakes::FakeSession;
using testing_fakes::HelperTest;

// Derives the names from the id, so Card(3, ...) refers to model3, face3 and bundle3. The
// resources registered in the fixture and the tests rely on this pattern.
CharacterRecord Card(int id, HandType hand, bool isDefault = false, int amrit = 0,
                     ElementType kind = ElementType::character) {
    auto r = std::make_shared<ZolviGameCharacterDetailsStruct>();
    r->m_charID = id;
    r->m_combName = hand;
    r->isdefault = isDefault;
    r->m_amrit = amrit;
    r->elementType = kind;
    r->m_name = "card" + std::to_string(id);
    r->modelName = "model" + std::to_string(id);
    r->faceSpriteName = "face" + std::to_string(id);
    r->modelBundleName = "bundle" + std::to_string(id);
    return r;
}

class CatalogueTest : public HelperTest {
protected:
    CatalogueTest() {
        // Models 1, 2 and 4 count as shipped; 3 and 5 are not in the list. The upper-case
        // extension and the space after the first comma are part of the input that the list parser
        // has to accept.
        Engine().GetResources().AddText("characterList", "model1.MODEL, model2.model,model4.model");
        for (int id : {1, 2, 3, 4, 5})
            Engine().GetResources().AddSprite(
                "CharacterSprites/character/face" + std::to_string(id),
                std::make_shared<engine::Sprite>());
    }

    CharacterUIManager& Catalogue() { return CharacterUIManager::Instance(); }

    // Hands the list over and runs frames until the loading routine is done.
    void Load(std::vector<CharacterRecord> list) {
        Catalogue().SetCharacterDetails(std::move(list), "");
        // At most 200 frames of 20 ms, so a routine that does not end fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 200 && Catalogue().IsLoadingInProgress(); ++i)
            kit.Step(20);
        ASSERT_FALSE(Catalogue().IsLoadingInProgress());
    }

    // Spell 3 has the same hand type as card 4 and is also a default, with the higher cost 9, so
    // code that fails to leave out spells gives a wrong trail list or deck cost. Cards 2 and 5 are
    // not defaults.
    std::vector<CharacterRecord> Standard() {
        return {Card(1, HandType::HighCard, true, 3), Card(2, HandType::Pair),
                Card(3, HandType::Trail, true, 9, ElementType::spell),
                Card(4, HandType::Trail, true, 5), Card(5, HandType::Sequence)};
    }

    void SignIn(const std::string& node) {
        session.user = std::make_unique<CurrentUser>(Gender::Male, "Me", "", node + "@chat/res");
    }

    FakeSession session;
};

TEST_F(CatalogueTest, UnknownIdsGiveTheDefaults) {
    auto& c = Catalogue();
    EXPECT_EQ(c.GetcharcterDataObject(7), nullptr);
    EXPECT_EQ(c.GetCharacterName(7), "");
    EXPECT_EQ(c.GetCharacterLevel(7), 0);
    EXPECT_EQ(c.GetCharacterAmrit(7), 0);
    EXPECT_FALSE(c.GetCharacterState(7));
    EXPECT_EQ(c.GetCombName(7), HandType::Nothing);
    EXPECT_EQ(c.GetUnlockArena(7), 1);
    EXPECT_EQ(c.GetElementType(7), ElementType::character);
    EXPECT_FALSE(c.IsElementSpell(7));
    EXPECT_EQ(c.GetCharacterLockedState(7), "");
    EXPECT_EQ(c.GetCharacterImage(7), shell.defaultSprite);
    EXPECT_EQ(c.getCharacterModel(7), nullptr);
    EXPECT_TRUE(c.GetCharacterCardIndex(7).empty());
    EXPECT_EQ(c.GetCombinationDisplayName(7), "Nothing");
    EXPECT_EQ(c.getCombinationDetail(7), "");
    EXPECT_FALSE(c.IsAllDataReceived());
    EXPECT_FALSE(c.IsAllModelLoaded());
}

TEST_F(CatalogueTest, FilesCharactersByHandTypeAndSpellsNowhere) {
    Load(Standard());
    auto& c = Catalogue();
    EXPECT_EQ(c.getAllCharacterCount(), 5);
    EXPECT_EQ(c.highcardCharIdList, std::vector<int>{1});
    EXPECT_EQ(c.pairCharIdList, std::vector<int>{2});
    EXPECT_EQ(c.trailCharIdList, std::vector<int>{4});
    EXPECT_EQ(c.sequenceCharIdList, std::vector<int>{5});
    EXPECT_TRUE(c.IsElementSpell(3));
    EXPECT_EQ(c.getCardList(2), std::vector<int>{2});
    // Nothing (and an unknown id) falls back to the trail list.
    EXPECT_EQ(c.getCardList(99), std::vector<int>{4});
    EXPECT_EQ(c.GetCombinationDisplayName(1), "High Card");
    EXPECT_EQ(c.GetCombinationDisplayName(2), "Pair");
    EXPECT_EQ(c.getCombinationDetail(2),
              "Second to lowest rank in terms of hand strength, use this when you have no "
              "proper hand in your deck.");
    EXPECT_TRUE(c.IsAllDataReceived());
}

TEST_F(CatalogueTest, DeckCostAndDefaultDeckText) {
    Load(Standard());
    auto& c = Catalogue();
    // Card 1 is the default for its hand and costs 3. For Trail the answer is 5 from card 4 and
    // not 9 from the spell; Pair has no default, which gives 0.
    EXPECT_EQ(c.getCurrecntDefalutAmrit(HandType::HighCard), 3);
    EXPECT_EQ(c.getCurrecntDefalutAmrit(HandType::Trail), 5);
    EXPECT_EQ(c.getCurrecntDefalutAmrit(HandType::Pair), 0);
    EXPECT_EQ(c.getCurrecntDefalutAmrit(HandType::Nothing), 0);
    // The spell is a default too: the text holds every default record.
    EXPECT_EQ(c.getDefalutCharacterString(), "1,3,4");

    c.setCharacterDefault(2, true);
    EXPECT_EQ(c.getDefalutCharacterString(), "1,2,3,4");
    // Clears the default mark on the listed ids; 99 is not in the catalogue and is passed over.
    c.resetCardset({1, 2, 3, 4, 99});
    EXPECT_EQ(c.getDefalutCharacterString(), "");
}

TEST_F(CatalogueTest, SettingADefaultClearsTheOthersOfItsHandType) {
    auto list = Standard();
    list.push_back(Card(6, HandType::Trail, false, 7));
    Load(list);
    auto& c = Catalogue();
    int raised = -1;
    c.OnDefaultCharacterChanged.Add(
        [&](CharacterUIManager*, const GenericEventArgs1<int>& e) { raised = e.data_; });
    // Hand types are independent: 6 takes over from 4 within Trail, raising the cost from 5 to 7,
    // while 1 stays the HighCard default.
    c.setCharacterDefault(6, true);
    c.FireOnChangeDefaultCard(6);
    EXPECT_FALSE(c.GetCharacterState(4));
    EXPECT_TRUE(c.GetCharacterState(6));
    EXPECT_TRUE(c.GetCharacterState(1));
    EXPECT_EQ(c.getCurrecntDefalutAmrit(HandType::Trail), 7);
    EXPECT_EQ(raised, 6);
}

// The saved text is an owner, the separator deckis_ and the ids. In "abcdeckis_1deckis_2" the
// split falls at the last separator, so the owner is "abcdeckis_1", which is not the signed-in
// "abc", and the default deck 1,3,4 stays.
struct SavedDeckCase {
    const char* saved;
    const char* expected;
};

TEST_F(CatalogueTest, SavedDeckAppliesOnlyToItsOwner) {
    const SavedDeckCase cases[] = {
        {"abcdeckis_2,5", "2,5"},
        {"otherdeckis_2,5", "1,3,4"},      // another player's deck
        {"abc2,5", "1,3,4"},               // no separator
        {"abcdeckis_", "1,3,4"},           // nothing after it
        {"deckis_2", "1,3,4"},             // nothing before it
        {"abcdeckis_x,2", "2"},            // x counts as 0
        {"ABCdeckis_2", "1,3,4"},          // the node matches exactly
        {"abcdeckis_1deckis_2", "1,3,4"},  // the last separator counts
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.saved);
        SignIn("abc");
        // The deck has to be saved before Load, because it is applied while the list is loaded.
        AppSettings::Instance().SetDeckCharacters(tc.saved);
        Catalogue().clearAll();
        Load(Standard());
        EXPECT_EQ(Catalogue().getDefalutCharacterString(), tc.expected);
    }
}

TEST_F(CatalogueTest, ALaterListOnlyAddsNewCharacters) {
    Load(Standard());
    auto& c = Catalogue();
    const CharacterRecord first = c.GetcharcterDataObject(1);
    const auto face = first->m_faceSprite;
    // A second record for id 1 with another hand type and name. It is ignored as a whole, so
    // pairCharIdList still holds just 2 and the first record keeps its face; the new id 7 is filed
    // under Color.
    auto again = Card(1, HandType::Pair);
    again->m_name = "replaced";
    Load({again, Card(7, HandType::Color)});
    EXPECT_EQ(c.getAllCharacterCount(), 6);
    EXPECT_EQ(c.GetcharcterDataObject(1), first);
    EXPECT_EQ(c.GetCharacterName(1), "card1");
    EXPECT_EQ(c.GetCharacterImage(1), face);
    EXPECT_EQ(c.coloueCharIdList, std::vector<int>{7});
    EXPECT_TRUE(c.pairCharIdList == std::vector<int>{2});
}

TEST_F(CatalogueTest, ShippedModelsKeepTheirFacesAndOthersAreQueued) {
    auto& loader = Engine().CreateObject("Loader").AddComponent<LoadAssets>();
    shell.loader = &loader;
    Engine().GetResources().AddText("CharacterModels/model5", "mesh5");
    Load(Standard());
    auto& c = Catalogue();
    EXPECT_TRUE(c.GetcharcterDataObject(1)->isModelPresentInResource);
    EXPECT_NE(c.GetCharacterImage(1), shell.defaultSprite);
    // Not shipped: 3 has no built-in model and is queued; 5 has one.
    EXPECT_FALSE(c.GetcharcterDataObject(3)->isModelPresentInResource);
    EXPECT_EQ(c.getCharacterModel(3), nullptr);
    ASSERT_NE(c.getCharacterModel(5), nullptr);
    EXPECT_EQ(c.getCharacterModel(5)->data, "mesh5");
    ASSERT_EQ(loader.RememberedEntries().size(), 1u);
    EXPECT_EQ(loader.RememberedEntries()[0].m_charId, 3);
    EXPECT_EQ(loader.RememberedEntries()[0].m_bundleName, "bundle3");
    EXPECT_FALSE(c.IsAllModelLoaded());

    // Supplying the one outstanding model completes the catalogue. Putting the default sprite back
    // as the picture of 3 makes it incomplete again, because that sprite marks a face still
    // awaited.
    c.setModel(3, std::make_shared<const CharacterModel>(CharacterModel{"model3", "m"}));
    EXPECT_TRUE(c.IsAllModelLoaded());
    c.setModel(3, std::shared_ptr<engine::Sprite>(shell.defaultSprite));
    EXPECT_FALSE(c.IsAllModelLoaded());
}

// A face the resources do not hold is none, not the default picture, so the
// loading panel and the wait before a rejoin see the catalogue loaded.
TEST_F(CatalogueTest, AFaceThatIsNotFoundLeavesNoPictureAndCountsAsLoaded) {
    struct Case {
        const char* name;
        CharacterRecord card;
    };
    auto shippedNoFace = Card(6, HandType::Color);
    // model4 is on the shipped list, but no face6 was registered; card 7 below takes the other
    // path, with a model under CharacterModels and no face7.
    shippedNoFace->modelName = "model4";
    auto unshippedNoFace = Card(7, HandType::Color);
    Engine().GetResources().AddText("CharacterModels/model7", "mesh7");
    for (const Case& c :
         {Case{"shipped model", shippedNoFace}, Case{"built-in model", unshippedNoFace}}) {
        SCOPED_TRACE(c.name);
        Catalogue().clearAll();
        Load({c.card});
        EXPECT_EQ(Catalogue().GetCharacterImage(c.card->m_charID), nullptr);
        EXPECT_TRUE(Catalogue().IsAllModelLoaded());
    }
}

TEST_F(CatalogueTest, LoadingDropsUnusedAssetsFirstAndAfterEveryThirdModel) {
    auto& res = Engine().GetResources();
    // The test keeps no strong reference to the texture, so the resources alone hold it alive; a
    // weak_ptr shows when they let it go.
    res.AddTextureLoader("Leftover", [] { return std::make_shared<engine::Texture>(1, 1); });
    struct Case {
        int unshippedModels;
        bool droppedWhileLoading;
    };
    for (Case tc : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(tc.unshippedModels);
        Catalogue().clearAll();
        // Loaded by an earlier screen and held by nothing any more.
        std::weak_ptr<engine::Texture> before = res.GetTexture("Leftover");
        std::vector<CharacterRecord> list;
        // Gives ids 20 and 21, or 30 to 32, so no model name is on the shipped list and each card
        // takes the unshipped route that the clean-up counts.
        for (int i = 0; i < tc.unshippedModels; ++i)
            list.push_back(Card(10 * tc.unshippedModels + i, HandType::Pair));
        Catalogue().SetCharacterDetails(list, "");
        // Checked before a single frame has run: the first clean-up happens inside
        // SetCharacterDetails.
        EXPECT_TRUE(before.expired());

        std::weak_ptr<engine::Texture> during = res.GetTexture("Leftover");
        for (int i = 0; i < 200 && Catalogue().IsLoadingInProgress(); ++i)
            kit.Step(20);
        EXPECT_EQ(Catalogue().getAllCharacterCount(), tc.unshippedModels);
        // Two models end without another clean-up; the third triggers one, and the texture fetched
        // after the start is gone.
        EXPECT_EQ(during.expired(), tc.droppedWhileLoading);
    }
}

TEST_F(CatalogueTest, MissingShippedListLoadsNothing) {
    engine::EngineTestKit other;  // an engine without the resource
    other.engine.AddFrameHook([] {});
    auto& c = CharacterUIManager::Instance();
    c.SetCharacterDetails(Standard(), "");
    other.Frames(5);
    // The list of shipped models is needed before a record is filed, so none of the five arrives,
    // and the loading flag is down within five frames.
    EXPECT_EQ(c.getAllCharacterCount(), 0);
    EXPECT_FALSE(c.IsLoadingInProgress());
}

TEST_F(CatalogueTest, StoppedLoadingRoutineClearsItsFlag) {
    Catalogue().SetCharacterDetails(Standard(), "");
    kit.Step(20);
    ASSERT_TRUE(Catalogue().IsLoadingInProgress());
    Catalogue().StopAllRoutines();
    // The routine did not reach its end, so the flag has to be cleared by the stop itself.
    EXPECT_FALSE(Catalogue().IsLoadingInProgress());
    // A restarted list takes over and finishes.
    Load(Standard());
    EXPECT_TRUE(Catalogue().IsAllDataReceived());
}

TEST_F(CatalogueTest, UpgradesCopyTheStatsAndPlayTheSound) {
    auto& audioObject = Engine().CreateObject("Audio");
    auto& audio = audioObject.AddComponent<AudioManager>();
    auto& source = audioObject.AddComponent<engine::AudioSource>();
    source.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"upgrade", 1.0});
    audio.characterUpgrade = &source;
    Load(Standard());

    std::vector<int> updated;
    Catalogue().OnCharacterUpdated.Add(
        [&](CharacterUIManager*, const GenericEventArgs1<int>& e) { updated.push_back(e.data_); });
    UpgradeCardInfoStruct up;
    up.m_charID = 2;
    up.m_level = 4;
    up.m_health = 120;
    up.spell_Range = 3;
    up.factorName = "speed";
    Catalogue().UpdateCharacterData(up);
    // The unknown id 99 must be ignored: one event and one play of the sound remain after both
    // calls.
    up.m_charID = 99;
    Catalogue().UpdateCharacterData(up);

    EXPECT_EQ(updated, std::vector<int>{2});
    EXPECT_EQ(Catalogue().GetCharacterLevel(2), 4);
    EXPECT_EQ(Catalogue().GetCharacterHealth(2), 120);
    EXPECT_EQ(Catalogue().GetSpellRange(2), 3);
    EXPECT_EQ(Catalogue().GetfactorName(2), "speed");
    EXPECT_EQ(source.PlayCount(), 1);
}

TEST_F(CatalogueTest, ReplacingARecordKeepsItsPlace) {
    Load(Standard());
    // A separate record with the same id, so the update has to swap the stored entry; editing the
    // live record would prove nothing.
    auto copy =
        std::make_shared<ZolviGameCharacterDetailsStruct>(*Catalogue().GetcharcterDataObject(2));
    copy->m_currentXP = 40;
    copy->m_lockState = CharacterLockState::unlocked;
    Catalogue().UpdateCharacterData(copy);
    EXPECT_EQ(Catalogue().GetCharacterCurrentXP(2), 40);
    EXPECT_EQ(Catalogue().GetCharacterLockedState(2), "unlocked");
    std::vector<int> order;
    for (const auto& [id, r] : Catalogue().GetCharacterCompleteMap())
        order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(CatalogueTest, FirstWinChestFlagsFollowTheExperience) {
    auto a = Card(1, HandType::Pair), b = Card(2, HandType::Pair), c = Card(3, HandType::Pair);
    // Of the three records c alone is given experience, and that is enough to set both flags. The
    // stored text is the reverse of them: "false" when they are true and "true" when they are
    // false.
    c->m_currentXP = 5;
    Catalogue().setChestUnlockState(std::vector<CharacterRecord>{a, b, c});
    EXPECT_TRUE(Catalogue().getUnlockState());
    EXPECT_TRUE(Catalogue().getFirstChestOpenState());
    EXPECT_EQ(store.GetString("FirstWinChest", ""), "false");

    a->m_level = 1;
    Catalogue().setChestUnlockState(std::vector<CharacterRecord>{a});
    EXPECT_FALSE(Catalogue().getUnlockState());
    EXPECT_FALSE(Catalogue().getFirstChestOpenState());
    EXPECT_EQ(store.GetString("FirstWinChest", ""), "true");
}

TEST_F(CatalogueTest, ClearAllEmptiesMapAndLists) {
    Load(Standard());
    // The hand type lists are separate from the map, so both have to be emptied, and the received
    // flag falls with them.
    Catalogue().clearAll();
    EXPECT_EQ(Catalogue().getAllCharacterCount(), 0);
    EXPECT_TRUE(Catalogue().trailCharIdList.empty());
    EXPECT_FALSE(Catalogue().IsAllDataReceived());
}

}  // namespace
}  // namespace mavrel
