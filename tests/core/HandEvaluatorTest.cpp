/*
 * Checks how three card indexes from 1 to 52 are classified as a hand and how the list is
 * rewritten into rank values, highest first. Named cases run through a parameterised table, with
 * Idx turning readable cards into indexes. Separate tests cover the index mapping at the suit
 * borders, selections that must be refused, and the totals over the whole deck, which would expose
 * a misjudged hand the table does not name.
 */
#include "core/HandEvaluator.h"

#include <gtest/gtest.h>

#include <map>

namespace mavrel {
namespace {

// Card index of a rank and suit, the inverse of getCardFromIndex.
std::int32_t Idx(Rank rank, Suit suit) {
    // Within a suit the ace comes first and the king last, so the king's remainder modulo 13 is 0.
    // The queen of clubs gives 10 + 2 = 12, the king of clubs 0 + 13 = 13, and the ace of hearts
    // 26 + 1 = 27.
    int r = rank == Rank::Ace ? 1 : rank == Rank::King ? 0 : static_cast<int>(rank) + 2;
    int base = static_cast<int>(suit) * 13;
    return r == 0 ? base + 13 : base + r;
}

struct HandCase {
    const char* name;
    std::vector<std::int32_t> cards;
    HandType type;
    std::vector<std::int32_t> values;
};

class HandEvaluatorTable : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandEvaluatorTable, ClassifiesAndRewritesValues) {
    const auto& c = GetParam();
    // GetHandType writes its result into the list it is given, so it needs a mutable copy of the
    // constant parameter.
    std::vector<std::int32_t> list = c.cards;
    EXPECT_EQ(HandEvaluator().GetHandType(list), c.type);
    EXPECT_EQ(list, c.values);
}

using R = Rank;
using S = Suit;
// Expected values are sorted by rank, with the ace as 14 even in ace-two-three. A pair is not
// moved to the front: 5, 9, 5 becomes 9, 5, 5.
INSTANTIATE_TEST_SUITE_P(
    Hands, HandEvaluatorTable,
    ::testing::Values(
        HandCase{"AceLowPure", {Idx(R::Ace, S::Hearts), Idx(R::Three, S::Hearts), Idx(R::Two, S::Hearts)},
                 HandType::PureSequence, {14, 3, 2}},
        HandCase{"AceHighSequence", {Idx(R::Queen, S::Spades), Idx(R::King, S::Clubs), Idx(R::Ace, S::Hearts)},
                 HandType::Sequence, {14, 13, 12}},
        HandCase{"Color", {Idx(R::Two, S::Diamonds), Idx(R::Nine, S::Diamonds), Idx(R::Jack, S::Diamonds)},
                 HandType::Color, {11, 9, 2}},
        HandCase{"Trail", {Idx(R::Seven, S::Clubs), Idx(R::Seven, S::Hearts), Idx(R::Seven, S::Spades)},
                 HandType::Trail, {7, 7, 7}},
        HandCase{"PairKeepsSortOrder", {Idx(R::Five, S::Clubs), Idx(R::Nine, S::Hearts), Idx(R::Five, S::Diamonds)},
                 HandType::Pair, {9, 5, 5}},
        HandCase{"HighCard", {Idx(R::Ace, S::Clubs), Idx(R::King, S::Hearts), Idx(R::Two, S::Spades)},
                 HandType::HighCard, {14, 13, 2}},
        HandCase{"PairWithSharedSuitIsNotColor",
                 {Idx(R::Five, S::Clubs), Idx(R::Five, S::Hearts), Idx(R::Nine, S::Clubs)},
                 HandType::Pair, {9, 5, 5}},
        HandCase{"AceLowMixedSuits", {Idx(R::Two, S::Clubs), Idx(R::Ace, S::Spades), Idx(R::Three, S::Hearts)},
                 HandType::Sequence, {14, 3, 2}},
        HandCase{"NoWrapKingAceTwo", {Idx(R::King, S::Clubs), Idx(R::Ace, S::Spades), Idx(R::Two, S::Hearts)},
                 HandType::HighCard, {14, 13, 2}},
        HandCase{"PureSequenceNotColor", {Idx(R::Ten, S::Spades), Idx(R::Jack, S::Spades), Idx(R::Queen, S::Spades)},
                 HandType::PureSequence, {12, 11, 10}},
        HandCase{"KingAndAceIndexes", {13, 14, 12}, HandType::Sequence, {14, 13, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandEvaluatorTest, IndexMappingEdges) {
    struct M {
        int index;
        Rank rank;
        Suit suit;
    };
    for (const M m : {M{1, R::Ace, S::Clubs}, M{2, R::Two, S::Clubs}, M{12, R::Queen, S::Clubs},
                      M{13, R::King, S::Clubs}, M{14, R::Ace, S::Diamonds},
                      M{27, R::Ace, S::Hearts}, M{52, R::King, S::Spades}}) {
        Card c = HandEvaluator::getCardFromIndex(m.index);
        EXPECT_EQ(c.rank, m.rank) << m.index;
        EXPECT_EQ(c.suit, m.suit) << m.index;
    }
}

TEST(HandEvaluatorTest, BadSelectionsGiveNothingAndStayUnchanged) {
    const std::vector<std::vector<std::int32_t>> bad = {
        {}, {1, 2}, {1, 2, 3, 4}, {0, 2, 3}, {1, 2, 53}, {-5, 2, 3}, {7, 7, 8},
    };
    // Copied by value because the call takes a mutable list. The inputs cover wrong sizes, indexes
    // outside 1 to 52, and the same card twice.
    for (auto list : bad) {
        auto before = list;
        EXPECT_EQ(HandEvaluator().GetHandType(list), HandType::Nothing);
        EXPECT_EQ(list, before);
    }
}

// Over the whole deck the counts of each type are the known ones for three
// cards of 52: a check that no case of the classification is off.
TEST(HandEvaluatorTest, AllCombinationsHaveTheKnownDistribution) {
    std::map<HandType, int> counts;
    HandEvaluator evaluator;
    for (int a = 1; a <= 52; ++a)
        for (int b = a + 1; b <= 52; ++b)
            for (int c = b + 1; c <= 52; ++c) {
                std::vector<std::int32_t> list{a, b, c};
                ++counts[evaluator.GetHandType(list)];
            }
    // There are 12 runs, from ace-two-three to queen-king-ace. That gives 12 * 4 = 48 pure
    // sequences and 12 * (64 - 4) = 720 mixed ones. Colors are 4 * 286 - 48 = 1096, pairs 13 * 6 *
    // 48 = 3744. All six counts add up to 22100, the number of three-card combinations.
    EXPECT_EQ(counts[HandType::Trail], 52);
    EXPECT_EQ(counts[HandType::PureSequence], 48);
    EXPECT_EQ(counts[HandType::Sequence], 720);
    EXPECT_EQ(counts[HandType::Color], 1096);
    EXPECT_EQ(counts[HandType::Pair], 3744);
    EXPECT_EQ(counts[HandType::HighCard], 16440);
    // Uses count because operator[] would insert the missing key.
    EXPECT_EQ(counts.count(HandType::Nothing), 0u);
}

}  // namespace
}  // namespace mavrel
