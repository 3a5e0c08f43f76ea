#include "DeckFixture.h"

#include <vector>

namespace mavrel::deck_testing {
namespace {

class DeckRestoreTest : public DeckFixture {
protected:
    DeckRestoreTest() { kit.engine.GetResources().AddText("characterList", ""); }

    // Loads the server's list as the catalogue does at login.
    void Load(const std::vector<TestCard>& cards) {
        std::vector<CharacterRecord> list;
        for (const TestCard& c : cards)
            list.push_back(Record(c));
        catalogue->SetCharacterDetails(list, "");
        for (int i = 0; i < 100 && !catalogue->IsAllDataReceived(); ++i)
            kit.Step();
        ASSERT_TRUE(catalogue->IsAllDataReceived());
    }
};

TEST_F(DeckRestoreTest, ASavedDeckMakesAtMostOneDefaultPerHandTheFirstListed) {
    struct Case {
        const char* saved;
        const char* defaults;
    };
    const Case cases[] = {
        // 1 and 2 are Trail cards, 3 and 4 Pair cards, 9 a spell.
        {"u42deckis_2,1,3", "2,3"},
        {"u42deckis_1,2,4,3", "1,4"},
        {"u42deckis_3,9", "3,9"},
        // A piece that is no number is skipped, the rest still counts.
        {"u42deckis_x,2,,4", "2,4"},
        // Another player's deck leaves the server's flags.
        {"u7deckis_2,3", "1,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        catalogue->clearAll();
        AppSettings::Instance().SetDeckCharacters(c.saved);
        Load({{1, HandType::Trail, 6, true},
              {2, HandType::Trail, 5},
              {3, HandType::Pair, 2},
              {4, HandType::Pair, 1, true},
              {9, HandType::Nothing, 0, false, 0, 10, CharacterLockState::unlocked,
               ElementType::spell}});
        EXPECT_EQ(catalogue->getDefalutCharacterString(), c.defaults);
    }
}

}  // namespace
}  // namespace mavrel::deck_testing
