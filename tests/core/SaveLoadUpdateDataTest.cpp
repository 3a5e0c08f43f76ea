/*
 * Tests how a finished match becomes a battle report and how the list of reports is kept in one
 * file per player. SaveorUpdate combines the result with the current user, the running match and
 * the opponent's picture, merges it into the stored list and writes the file; Load reads the file
 * back into a shared in-memory list. The fakes supply those sources and record reported errors.
 * The list holds at most 20 reports, oldest first, numbered from 20 down. The codec tests at the
 * end cover the file format itself, which must refuse damaged data instead of returning part of
 * it.
 */
#include "core/AppSettings.h"
#include "core/BattleReportCodec.h"
#include "core/ExceptionHandler.h"
#include "core/RunningMatch.h"
#include "core/SaveLoadUpdateData.h"

#include "FakeSession.h"
#include "ScopedWriteFailure.h"
#include "device/Files.h"
#include "device/LogCapture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mavrel {
namespace {

using testing_fakes::FakeSession;

// Supplies the opponent and the chip totals that a report copies. It registers itself on
// construction and withdraws on destruction, so the fixture's member is found while a test runs.
class FakeMatch : public RunningMatch {
public:
    FakeMatch() { RunningMatch::Register(this); }
    ~FakeMatch() override { RunningMatch::Register(nullptr); }
    std::shared_ptr<engine::Sprite> opponentPlayerSprite() override { return picture; }
    std::string OpponentName() override { return "Rival"; }
    // Larger than a 32-bit integer can hold, so a narrowing conversion on the way to the report
    // would change the text "5000000000".
    std::int64_t MyTotalChips() override { return 5'000'000'000LL; }
    std::int64_t OpponentTotalChips() override { return 120; }

    // The right half of a 4 x 2 texture, red on the left and green on the right.
    std::shared_ptr<engine::Sprite> picture = [] {
        auto texture = std::make_shared<engine::Texture>(4, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x)
                texture->SetPixel(x, y,
                                  x < 2 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
        }
        return engine::Sprite::Create(texture, {2, 0, 2, 2}, {0.5f, 0.5f});
    }();
};

// Collects the texts passed to the exception handler, so tests can tell a failure that was
// reported from one that passed silently.
class RecordingHandler : public ExceptionHandler {
public:
    RecordingHandler() { ExceptionHandler::Register(this); }
    ~RecordingHandler() override { ExceptionHandler::Register(nullptr); }
    void HandleException(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

ZolviGamePlayerStruct Player(std::string id, std::string score,
                             const std::vector<std::pair<std::string, int>>& hands) {
    ZolviGamePlayerStruct p;
    p.m_playerId = std::move(id);
    p.m_score = std::move(score);
    for (const auto& [name, count] : hands) {
        cardInfoStruct hand;
        hand.hand_Name = name;
        hand.usedCount = count;
        p.cardUsedInfo.push_back(hand);
    }
    return p;
}

// A match won by the local player unless a test changes it. The hand names "Pure Sequence" and
// "pure sequence" are meant to collide once case and spaces are removed.
ZolviGameResultStruct Result(std::string id, std::string winAmount = "25") {
    ZolviGameResultStruct r;
    r.unique_ID = std::move(id);
    r.m_winAmount = std::move(winAmount);
    r.m_winnerPlayerId = "me@chat.example";
    r.m_players = {
        Player("me@chat.example", "3",
               {{"Pure Sequence", 1}, {"pure sequence", 4}, {"High Card", 2}}),
        Player("rival@chat.example", "1", {{"Pair", 5}}),
    };
    return r;
}

std::vector<int> Counts(const std::vector<ResultSaveStruct>& list) {
    std::vector<int> counts;
    for (const auto& r : list)
        counts.push_back(r.resultCount);
    return counts;
}

class SaveLoadUpdateDataTest : public ::testing::Test {
protected:
    SaveLoadUpdateDataTest() {
        session.user =
            std::make_unique<CurrentUser>(Gender::Male, "Me", "me", "me@chat.example/Mavrel");
        // The list is shared by the whole process, so reports from an earlier test would otherwise
        // still be in it.
        SaveLoadUpdateData::savedResultData().clear();
    }
    ~SaveLoadUpdateDataTest() override { AppSettings::Reset(); }

    std::filesystem::path file() const { return folder / "savedResultsData_me.gd"; }
    // Goes through the file, so the checks see what was written. As a side effect it replaces the
    // in-memory list.
    std::vector<ResultSaveStruct> Stored() {
        SaveLoadUpdateData::Load("savedResultsData_me.gd");
        return SaveLoadUpdateData::savedResultData();
    }

    testkit::ScopedDataFolder folder;
    FakeSession session;
    FakeMatch match;
    RecordingHandler handler;
};

TEST_F(SaveLoadUpdateDataTest, BuildsTheReportFromTheResult) {
    SaveLoadUpdateData::SaveorUpdate(Result("b1"));
    ASSERT_TRUE(std::filesystem::exists(file()));
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    const ResultSaveStruct& r = stored[0];
    EXPECT_EQ(r.unique_BattleID, "b1");
    EXPECT_EQ(r.oppPlayerId, "rival@chat.example");
    EXPECT_EQ(r.oppName, "Rival");
    // The win amount arrives as "25" without a sign, and the report adds the plus.
    EXPECT_EQ(r.trophyChange, "+25");
    EXPECT_EQ(r.resultText, "Victory");
    engine::Texture shown;
    ASSERT_TRUE(r.oppImage.has_value());
    ASSERT_TRUE(shown.DecodePng(*r.oppImage));
    EXPECT_EQ(shown.Width(), 2);
    // Green proves that the sprite's own half was cut out: in the full texture the pixel at (0, 1)
    // is red.
    EXPECT_EQ(shown.GetPixel(0, 1), (engine::Color{0, 1, 0, 1}));
    // Both spellings of the pure sequence end up under one key, and the later count, 4, replaces
    // the earlier 1. The counts are not added to 5.
    EXPECT_EQ(r.myStats,
              (std::map<std::string, std::int32_t>{{"puresequence", 4}, {"highcard", 2}}));
    EXPECT_EQ(r.oppStats, (std::map<std::string, std::int32_t>{{"pair", 5}}));
    EXPECT_EQ(r.myScore, "3");
    EXPECT_EQ(r.oppScore, "1");
    EXPECT_EQ(r.oppTrophy, "120");
    EXPECT_EQ(r.myTrophy, "5000000000");
    EXPECT_EQ(r.resultCount, 20);
    EXPECT_TRUE(handler.texts.empty());
}

// A sprite covering its whole texture returns that same object, so writing to the result would
// alter the original. A partial sprite gets a new texture of the rectangle's size.
TEST(TextureFromSpriteTest, AWholeTextureIsItselfAPartIsCopied) {
    auto atlas = std::make_shared<engine::Texture>(3, 4);
    atlas->SetPixel(1, 2, {0, 0, 1, 1});
    using engine::Sprite;
    auto texture = [&](engine::Rect rect) {
        return SaveLoadUpdateData::textureFromSprite(*Sprite::Create(atlas, rect, {0, 0}));
    };
    EXPECT_EQ(texture({0, 0, 3, 4}), atlas);

    // A row of the atlas: same width, yet only a part.
    auto row = texture({0, 2, 3, 1});
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row, atlas);
    EXPECT_EQ(row->Width(), 3);
    EXPECT_EQ(row->Height(), 1);
    EXPECT_EQ(row->GetPixel(1, 0), (engine::Color{0, 0, 1, 1}));

    auto corner = texture({1, 2, 2, 2});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetPixel(0, 0), (engine::Color{0, 0, 1, 1}));
    // This is (2, 3) in the atlas, which was never set and so stays fully transparent.
    EXPECT_EQ(corner->GetPixel(1, 1), (engine::Color{0, 0, 0, 0}));

    // A rectangle without width, one higher than the largest allowed texture and a sprite without
    // a texture all yield null.
    EXPECT_EQ(texture({0, 0, 0, 4}), nullptr);
    EXPECT_EQ(texture({0, 0, 3, engine::Texture::kMaxDimension + 1.0f}), nullptr);
    EXPECT_EQ(SaveLoadUpdateData::textureFromSprite(engine::Sprite{}), nullptr);
}

TEST_F(SaveLoadUpdateDataTest, ResultTextAndSign) {
    // The amount brings its own minus sign, which must stay as it is.
    auto lost = Result("b2", "-10");
    lost.m_winnerPlayerId = "rival@chat.example";
    auto drawn = Result("b3");
    // Any text in this field is meant to mark a draw. It takes precedence here, since the winner
    // is still the local player.
    drawn.draw = "x";
    auto resourced = Result("b4");
    resourced.m_winnerPlayerId = "me@chat.example/Mavrel";  // not the bare address
    for (const auto& r : {lost, drawn, resourced})
        SaveLoadUpdateData::SaveorUpdate(r);
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].resultText, "Defeat");
    EXPECT_EQ(stored[0].trophyChange, "-10");
    EXPECT_EQ(stored[1].resultText, "Draw");
    EXPECT_EQ(stored[2].resultText, "Defeat");
}

TEST_F(SaveLoadUpdateDataTest, KeepsTheNewestTwentyNumberedFromTwentyDown) {
    // One more than the limit, so the oldest report, b1, has to go and the list starts with b2.
    for (int i = 1; i <= 21; ++i)
        SaveLoadUpdateData::SaveorUpdate(Result("b" + std::to_string(i)));
    auto stored = Stored();
    ASSERT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.front().unique_BattleID, "b2");
    EXPECT_EQ(stored.back().unique_BattleID, "b21");
    std::vector<int> expected;
    for (int n = 20; n >= 1; --n)
        expected.push_back(n);
    EXPECT_EQ(Counts(stored), expected);
    EXPECT_EQ(SaveLoadUpdateData::savedResultData().size(), 20u);

    // A re-sent result replaces its report and becomes the newest.
    SaveLoadUpdateData::SaveorUpdate(Result("b5", "7"));
    stored = Stored();
    ASSERT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.front().unique_BattleID, "b2");
    EXPECT_EQ(stored.back().unique_BattleID, "b5");
    EXPECT_EQ(stored.back().trophyChange, "+7");
    EXPECT_EQ(Counts(stored), expected);
}

TEST_F(SaveLoadUpdateDataTest, TrimsAStoredListThatIsTooLongOrBadlyNumbered) {
    struct Case {
        int stored;
        int number;  // every stored report carries this number
    };
    for (const Case& c : {Case{25, 3}, Case{20, 4}, Case{3, 20}}) {
        std::vector<ResultSaveStruct> old(c.stored);
        for (int i = 0; i < c.stored; ++i) {
            old[i].unique_BattleID = "old" + std::to_string(i);
            old[i].resultCount = c.number;
        }
        // Written straight to the file, past SaveorUpdate, because that would not produce such a
        // list. The save below has to start from this file and not from the list still in memory
        // from the previous case.
        files::WriteAllAtomic(file(), BattleReportCodec::Encode(old));
        SaveLoadUpdateData::SaveorUpdate(Result("new"));
        const auto stored = Stored();
        // At most 19 old reports may stay, to leave room for the new one. With 25 stored the list
        // starts at old6, with 20 at old1, and with 3 all of them stay, beginning at old0.
        const std::size_t kept = std::min<std::size_t>(c.stored, 19);
        ASSERT_EQ(stored.size(), kept + 1) << c.stored;
        EXPECT_EQ(stored.front().unique_BattleID, "old" + std::to_string(c.stored - kept));
        EXPECT_EQ(stored.back().unique_BattleID, "new");
        // The numbers follow from the position alone: four reports get 20, 19, 18 and 17, whatever
        // was stored before.
        for (std::size_t i = 0; i < stored.size(); ++i)
            EXPECT_EQ(stored[i].resultCount, 20 - int(i));
    }
}

TEST_F(SaveLoadUpdateDataTest, AnUnreadableFileIsMovedAsideNotDeleted) {
    const std::string junk = "not a list of reports";
    files::WriteAllAtomic(file(), junk);
    LogCapture capture;
    // Puts two entries in memory first, so the empty list afterwards must be the work of Load.
    SaveLoadUpdateData::savedResultData().resize(2);
    SaveLoadUpdateData::Load("savedResultsData_me.gd");
    EXPECT_TRUE(SaveLoadUpdateData::savedResultData().empty());
    EXPECT_FALSE(std::filesystem::exists(file()));
    // The content is kept under a new name, so the next save cannot overwrite data that might
    // still be recovered.
    EXPECT_EQ(files::ReadAll(folder / "savedResultsData_me.gd.bad-1"), junk);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved aside"));
    EXPECT_FALSE(capture.ContainsAnywhere("savedResultsData_me"));  // the name holds the player id
    EXPECT_FALSE(capture.ContainsAnywhere("me.gd"));

    // A missing file and a name that leads out of the folder both give an empty list.
    SaveLoadUpdateData::Load("missing.gd");
    EXPECT_TRUE(SaveLoadUpdateData::savedResultData().empty());
    SaveLoadUpdateData::Load("../escape.gd");
    EXPECT_TRUE(SaveLoadUpdateData::savedResultData().empty());
}

TEST_F(SaveLoadUpdateDataTest, AFailedSaveLeavesFileAndMemoryAsTheyWere) {
    SaveLoadUpdateData::SaveorUpdate(Result("b1"));
    const std::string before = files::ReadAll(file());
    const auto memory = SaveLoadUpdateData::savedResultData();
    {
        // Confined to this block so that writing works again afterwards; the last part of the test
        // must fail for want of a user, not because of this.
        testing_fakes::ScopedWriteFailure failing;
        SaveLoadUpdateData::SaveorUpdate(Result("b2"));
    }
    EXPECT_EQ(files::ReadAll(file()), before);
    // Memory must not run ahead of the file: if b2 stayed in the list, it would be shown now and
    // gone after the next load.
    EXPECT_EQ(SaveLoadUpdateData::savedResultData(), memory);
    ASSERT_EQ(handler.texts.size(), 1u);

    session.user.reset();  // no current user: nothing to save under
    SaveLoadUpdateData::SaveorUpdate(Result("b3"));
    EXPECT_EQ(handler.texts.size(), 2u);
    EXPECT_EQ(files::ReadAll(file()), before);
}

TEST_F(SaveLoadUpdateDataTest, FileNamesStayInTheirFolder) {
    EXPECT_EQ(SaveLoadUpdateData::FileNameFor("me"), "savedResultsData_me.gd");
    EXPECT_EQ(SaveLoadUpdateData::FileNameFor("a+b~c"), "savedResultsData_a+b~c.gd");
    // These ids contain separators, are empty, or are too long for a file name. In each case the
    // name must have no slash, keep its prefix and stay within 255 characters.
    for (const std::string& id :
         std::vector<std::string>{"../../etc/x", "a/b", "", std::string(300, 'a')}) {
        const std::string name = SaveLoadUpdateData::FileNameFor(id);
        EXPECT_EQ(name.find('/'), std::string::npos) << id;
        EXPECT_LE(name.size(), 255u);
        EXPECT_TRUE(name.starts_with("savedResultsData_")) << id;
    }
    session.user = std::make_unique<CurrentUser>(Gender::Male, "Me", "../evil", "evil@x");
    SaveLoadUpdateData::SaveorUpdate(Result("b1"));
    // Repeats the check through SaveorUpdate, to show that the save itself uses the name from
    // FileNameFor and not the raw id.
    EXPECT_TRUE(std::filesystem::exists(folder / SaveLoadUpdateData::FileNameFor("../evil")));
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "evil.gd"));
}

TEST(BattleReportCodecTest, RoundTripsAndRefusesEveryTruncation) {
    std::vector<ResultSaveStruct> list(2);
    list[0].unique_BattleID = "x";
    // Zero and 255 show that the picture is stored as raw bytes, and the negative count below that
    // the sign survives. The second report keeps its other fields at their defaults, so empty
    // values are covered too.
    list[0].oppImage = std::vector<std::uint8_t>{0, 1, 255};
    list[0].myStats = {{"pair", -3}, {"trail", 7}};
    list[1].resultCount = 19;
    const std::string bytes = BattleReportCodec::Encode(list);
    EXPECT_EQ(BattleReportCodec::Decode(bytes), list);
    EXPECT_EQ(BattleReportCodec::Decode(BattleReportCodec::Encode({})),
              std::vector<ResultSaveStruct>{});
    // Cuts the data at each possible length, including zero. A decoder that accepted any of these
    // would return a list with reports missing.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_EQ(BattleReportCodec::Decode(bytes.substr(0, n)), std::nullopt) << n;
    }
    // Data left over after the last record is refused as well, so a valid file has exactly one
    // length.
    EXPECT_EQ(BattleReportCodec::Decode(bytes + "x"), std::nullopt);
    std::string huge = bytes;
    // Four bytes of 0xff read as 4,294,967,295 when unsigned, far more records than the data can
    // hold. The decoder has to refuse this without trusting the number.
    huge[5] = huge[6] = huge[7] = huge[8] = '\xff';  // record count
    EXPECT_EQ(BattleReportCodec::Decode(huge), std::nullopt);
    std::string otherVersion = bytes;
    // The byte before the count holds the format version; a value the decoder does not know must
    // be refused.
    otherVersion[4] = 2;
    EXPECT_EQ(BattleReportCodec::Decode(otherVersion), std::nullopt);
}

TEST(BattleReportCodecTest, RefusesAKeyTwiceInEitherCountMap) {
    for (bool mine : {true, false}) {
        std::vector<ResultSaveStruct> list(1);
        (mine ? list[0].myStats : list[0].oppStats) = {{"key-1", 1}, {"key-2", 2}};
        std::string bytes = BattleReportCodec::Encode(list);
        // Confirms that the data is valid before the change, so the refusal below can come from
        // nothing but the edited byte.
        ASSERT_TRUE(BattleReportCodec::Decode(bytes));
        // Adding 4 to the position found reaches the digit at the end of "key-2". The length stays
        // the same, so the layout remains intact and the repeated key is the sole defect.
        bytes[bytes.find("key-2") + 4] = '1';  // now "key-1" twice, same layout
        EXPECT_EQ(BattleReportCodec::Decode(bytes), std::nullopt) << mine;
    }
}

}  // namespace
}  // namespace mavrel
