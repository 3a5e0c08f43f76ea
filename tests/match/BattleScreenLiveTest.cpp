// What the battle screen shows while the battle runs: the score as it is
// made, with its sound, and the card slots' selection mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScreenFixture.h"
#include "core/AppSettings.h"
#include "core/media/AudioManager.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "testkit/TempDir.h"
#include "xmpp/Base64.h"

namespace mavrel::screentest {
namespace {

// In unlock order: a pair of twos with a three first (the Guard), then more.
const std::vector<std::int32_t> kCards{2, 3, 15, 20, 21, 22, 23, 24, 25};

class LiveScreenTest : public BattleScreenTest {
protected:
    LiveScreenTest() {
        AppSettings::Install(store, keys, "1.0");
        AppSettings::Instance().SetIsGameEffectSoundsEnabled(true);
        auto& object = kit.Make("Audio");
        audio = &object.AddComponent<AudioManager>();
        auto& point = object.AddComponent<engine::AudioSource>();
        point.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"point", 1});
        audio->pointScoredAudio = &point;
        auto& explosion = kit.Make("Explosion").AddComponent<engine::AudioSource>();
        explosion.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"explosion", 1});
        audio->explosionAudio = &explosion;
        kit.Step(kFrameMs);
    }
    ~LiveScreenTest() override {
        manager.reset();
        AppSettings::Reset();
    }

    int PointSounds() { return audio->pointScoredAudio->PlayCount(); }
    std::string MyScore() { return screen->myScoreText->text; }
    std::string TheirScore() { return screen->opponentScoreText->text; }

    // The server's echo of a unit that starts at the next tick.
    void Echo(const std::string& cardId, const std::string& owner, std::int32_t building) {
        PlayerSpawnInfo r;
        r.cardId = cardId;
        r.playerId = owner;
        r.elementId = 1;
        r.buildingId = building;
        r.dtCount = static_cast<std::int32_t>(manager->battle().GetCurrentDT() + 1);
        r.serverSimulatedDTCount = r.dtCount;
        manager->setCharacterFromServer(r);
    }
    // Frames with the server's tick now and then, until `done`; every frame
    // the screen shows both scores as the battle has them, and the point
    // sound played once per score made.
    bool PlayUntil(const std::function<bool()>& done) {
        std::int32_t mine = manager->battle().me().FinalScore;
        std::int32_t theirs = manager->battle().opponent().FinalScore;
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            if (frame % 10 == 0)
                manager->CheckServerSyncTime(manager->battle().GetCurrentDT());
            Frame();
            const std::int32_t nowMine = manager->battle().me().FinalScore;
            const std::int32_t nowTheirs = manager->battle().opponent().FinalScore;
            scores += (nowMine != mine ? 1 : 0) + (nowTheirs != theirs ? 1 : 0);
            mine = nowMine;
            theirs = nowTheirs;
            EXPECT_EQ(MyScore(), std::to_string(mine));
            EXPECT_EQ(TheirScore(), std::to_string(theirs));
            EXPECT_EQ(PointSounds(), scores);
            if (::testing::Test::HasFailure())
                return false;
        }
        return done();
    }

    testkit::ScopedDataFolder folder;
    ProtectedKeyStore keys{folder.path()};
    MemoryKeyValueStore store;
    AudioManager* audio = nullptr;
    int scores = 0;
};

TEST_F(LiveScreenTest, EveryScoreShowsOnTheScreenAtOnceWithThePointSound) {
    ZolviGameTableInfoStruct table = BattleTable(kCards, 9);
    table.allowedScoreDiffForGameOver = 100;  // no score ends this battle
    Running(table);
    EXPECT_EQ(MyScore(), "0");
    EXPECT_EQ(TheirScore(), "0");
    EXPECT_EQ(PointSounds(), 0);

    Echo("1001", kMe, 1);
    ASSERT_TRUE(PlayUntil([&] { return MyScore() == "10"; }));
    EXPECT_EQ(TheirScore(), "0");
    EXPECT_EQ(PointSounds(), 1);

    Echo("2001", kOpp, 5);
    ASSERT_TRUE(PlayUntil([&] { return TheirScore() == "10"; }));
    EXPECT_EQ(PointSounds(), 2);

    Echo("1002", kMe, 3);
    ASSERT_TRUE(PlayUntil([&] { return MyScore() == "20"; }));
    EXPECT_EQ(TheirScore(), "10");
    EXPECT_EQ(PointSounds(), 3);
    EXPECT_EQ(manager->gameState(), GameState::RUNNING);
}

// The opponent's counter counts each unit he placed once: alive, or dead
// and on the battle's dead list.
TEST_F(LiveScreenTest, TheOpponentsCounterCountsADeadUnitOnce) {
    ZolviGameTableInfoStruct table = BattleTable(kCards, 9);
    table.allowedScoreDiffForGameOver = 100;
    Running(table);
    const auto shown = [&] { return screen->oppCharAvailableText->text; };
    EXPECT_EQ(shown(), "0");

    // Two of mine meet his one in the middle lane.
    Echo("2001", kOpp, 5);
    Echo("1001", kMe, 2);
    Echo("1002", kMe, 2);
    Frame(2);
    EXPECT_EQ(shown(), "1");
    ASSERT_TRUE(
        PlayUntil([&] { return manager->battle().opponent().DeadCharacterId.size() == 1; }));
    Frame(2);
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(manager->battle().getTotalOpponentCardPlaced(), 1);
}

// A bomb's first hit on each unit is heard once, however long it lasts.
TEST_F(LiveScreenTest, ABombIsHeardOnceForEachUnitItHits) {
    ZolviGameTableInfoStruct table = BattleTable(kCards, 9);
    table.allowedScoreDiffForGameOver = 100;
    for (SeatInfoStruct& seat : table.m_seats) {
        for (playerInfo& def : seat.allAvailableCharacterList) {
            if (def.spellType == SpellType::CARPET_BOMB)
                def.duration = 10;  // it bursts for ten ticks
        }
    }
    Running(table);
    Echo("2001", kOpp, 4);
    Echo("2002", kOpp, 6);
    Frame(5);
    PlayerSpawnInfo bomb;
    bomb.cardId = "1001";
    bomb.playerId = kMe;
    bomb.elementId = static_cast<std::int32_t>(SpellType::CARPET_BOMB);
    bomb.elementType = ElementType::spell;
    bomb.spellType = SpellType::CARPET_BOMB;
    bomb.buildingId = 2;
    bomb.dtCount = static_cast<std::int32_t>(manager->battle().GetCurrentDT() + 1);
    bomb.serverSimulatedDTCount = bomb.dtCount;
    manager->setCharacterFromServer(bomb);
    const auto heard = [&] { return audio->explosionAudio->PlayCount(); };
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 10 == 0)
            manager->CheckServerSyncTime(manager->battle().GetCurrentDT());
        Frame();
    }
    EXPECT_EQ(heard(), 2);
}

// Every new table snapshot reloads the battle scene, which drops the battle
// with its log: what it had not uploaded leaves first, after what it had.
TEST_F(LiveScreenTest, TheLogNotYetUploadedLeavesBeforeTheBattleIsDropped) {
    ZolviGameTableInfoStruct table = BattleTable(kCards, 9);
    table.allowedScoreDiffForGameOver = 100;
    Running(table);
    Echo("1001", kMe, 1);
    Echo("2001", kOpp, 5);
    // The one out (its reply never comes here), then those queued behind it.
    const auto uploads = [&] {
        std::vector<CharacterDestroyedInfo> sent;
        for (const std::string& call : controller.calls) {
            if (call.rfind("log:", 0) == 0) {
                CharacterDestroyedInfo out;
                out.fileText = call.substr(4);
                sent.push_back(out);
            }
        }
        for (const auto& r : game()->QueuedRequests()) {
            if (r.m_event == OutgoingNetworkEventForGame::SEND_CHARACTER_DESTROYED)
                sent.push_back(std::get<CharacterDestroyedInfo>(r.m_data));
        }
        return sent;
    };
    // Far enough for chunks to leave while the battle runs, and for more
    // ticks to wait behind them.
    ASSERT_TRUE(PlayUntil([&] { return manager->battle().lastSimulationDT() >= 120; }));
    const std::size_t during = uploads().size();
    ASSERT_GE(during, 1u);
    std::string whole;
    for (const auto& [tick, entry] : manager->battle().dtLoggerMap()) {
        if (tick <= manager->battle().lastSimulationDT())
            whole += entry;
    }

    manager.reset();
    const auto sent = uploads();
    ASSERT_EQ(sent.size(), during + 1);
    std::string text;
    for (const auto& chunk : sent) {
        EXPECT_FALSE(chunk.bToProcess) << "the battle has not ended";
        const auto bytes = Base64::decodeStrict(chunk.fileText);
        ASSERT_TRUE(bytes);
        text.append(bytes->begin(), bytes->end());
    }
    EXPECT_EQ(text, whole) << "every tick once, in order";
}

// The slot's visible mark is its toggle's frame (and its marker object).
class SlotMarkTest : public BattleScreenTest {
protected:
    bool Marked(int slot) {
        const auto& s = *screen->playerUIScriptArray[static_cast<std::size_t>(slot)];
        const bool frame = s.m_Toggle->IsOn();
        const bool marker = s.SelectedObj->ActiveSelf();
        EXPECT_EQ(frame, marker) << "slot " << slot;
        return frame;
    }
    std::vector<int> MarkedSlots() {
        std::vector<int> marked;
        for (int i = 0; i < GamePlayUIScreen::card_slot; ++i) {
            if (Marked(i))
                marked.push_back(i);
        }
        return marked;
    }
    std::vector<int> SelectedSlots() {
        std::vector<int> selected;
        for (int i = 0; i < GamePlayUIScreen::card_slot; ++i) {
            if (screen->playerUIScriptArray[static_cast<std::size_t>(i)]->isPlayerSelected)
                selected.push_back(i);
        }
        return selected;
    }
    // A tap as a finger makes it: down and up on the slot.
    void Click(int slot) {
        kit.GetInput().Click(Slot(slot));
        Frame();
    }
    void DeployHand() {
        auto& input = kit.GetInput();
        input.Press(Find("CardPanel/CharacterSelected"));
        input.Drag(ScreenOf(2));
        input.EndDrag(ScreenOf(2));
        input.Release(nullptr, ScreenOf(2));
        Frame();
    }
};

TEST_F(SlotMarkTest, ATappedCardIsMarkedExactlyWhileSelectedAndNoneAfterADeployOrARefill) {
    Running(BattleTable(kCards, 9));
    EXPECT_TRUE(MarkedSlots().empty());

    // Tapped on, tapped off, three on; a fourth tap is refused and stays
    // unmarked.
    Click(0);
    EXPECT_EQ(MarkedSlots(), (std::vector<int>{0}));
    Click(0);
    EXPECT_TRUE(MarkedSlots().empty());
    for (int slot : {0, 1, 2})
        Click(slot);
    Click(5);
    EXPECT_EQ(SelectedSlots(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MarkedSlots(), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(screen->characterSelectedId(), 2);

    // The hand deploys: its slots take the next cards, none is marked.
    DeployHand();
    ASSERT_EQ(controller.calls, (std::vector<std::string>{"spawn:1001"}));
    EXPECT_TRUE(SelectedSlots().empty());
    EXPECT_TRUE(MarkedSlots().empty());
    // The next taps mark the slots they choose, and only those.
    Click(1);
    Click(2);
    EXPECT_EQ(MarkedSlots(), (std::vector<int>{1, 2}));

    // The server refuses the deploy: the row is dealt again from the
    // table's sequence and no slot keeps a mark.
    PlayerSpawnErrorInfo refused;
    refused.characterId_ = "1001";
    manager->setPlayerSpawnError(refused);
    Frame();
    EXPECT_TRUE(SelectedSlots().empty());
    EXPECT_TRUE(MarkedSlots().empty());
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 0);
    Click(3);
    EXPECT_EQ(MarkedSlots(), (std::vector<int>{3}));
}

}  // namespace
}  // namespace mavrel::screentest
