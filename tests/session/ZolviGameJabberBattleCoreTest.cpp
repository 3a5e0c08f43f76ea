#include "match/battle/BattleSetupFromTable.h"
#include "match/battle/LaneBattle.h"
#include "records/CharacterDestroyedInfo.h"
#include "session/ZolviGameJabberHarness.h"
#include "xmpp/Base64.h"
#include "xmpp/Jid.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

namespace mavrel {
namespace {

const std::string kTable = "table1@game.chat.test";

using G = ZolviGameJabber;

bool Mine(const std::string& id) {
    return Jid(id).Node() == "u1" || id == "u1";
}

// The client's side of the battle, as the battle controller will drive it:
// a battle of its own built from the snapshot, fed by the server's echoes,
// its log chunks uploaded through the game client.
class ClientBattle : public StateLogUploader {
public:
    explicit ClientBattle(GameClientHarness& h) : h_(h) {
        h.game->OnTableInformationReceived.Add(
            [this](G*, const GenericEventArgs1<ZolviGameTableInfoStruct>& e) {
                std::lock_guard guard(lock_);
                snapshot_ = e.data_;
            });
        h.game->OnPlayerSpawnReceived.Add(
            [this](G*, const GenericEventArgs2<PlayerSpawnInfo, Jid>& e) {
                std::lock_guard guard(lock_);
                echoes_.push_back(e.data1_);
            });
        h.game->OnWinnerReceived.Add([&h](G*, const GenericEventArgs1<ZolviGameResultStruct>& e) {
            std::string scores;
            for (const auto& p : e.data_.m_players)
                scores += " " + p.m_score;
            h.log.Add("Result winner " + e.data_.m_winnerPlayerId + scores);
        });
    }

    void Start() {
        std::lock_guard guard(lock_);
        ASSERT_TRUE(snapshot_.has_value());
        LaneBattle::Services services;
        services.uploader = this;
        services.isCurrentUser = Mine;
        battle_ = std::make_unique<LaneBattle>(services);
        battle_->ApplyTable(BattleSetupFromTable(*snapshot_, Mine));
        battle_->StartTimeNow();
        startMs_ = Clock::NowMs();
    }

    // Runs the battle up to the clock's tick, after the echoes that came.
    void Catch() {
        std::vector<PlayerSpawnInfo> echoes;
        {
            std::lock_guard guard(lock_);
            echoes.swap(echoes_);
        }
        for (const PlayerSpawnInfo& e : echoes)
            battle_->setCharacterFromServer(e);
        battle_->RunToTick((Clock::NowMs() - startMs_) / battle_->deltaTimeSimulation());
    }

    void Upload(const CharacterDestroyedInfo& chunk) override {
        CharacterDestroyedInfo wire = chunk;
        wire.tableId = kTable;
        std::string text = chunk.fileText;
        if (tamper && uploads == 0 && !text.empty())
            text.insert(text.find('\n'), "9");  // a figure off in the first line
        wire.fileText = Base64::encodeToString(std::string_view(text), false);
        h_.game->sendCharacterDestroyed(Jid(kTable), wire);
        ++uploads;
        uploadedText += chunk.fileText;
    }

    LaneBattle& battle() { return *battle_; }
    bool tamper = false;
    int uploads = 0;
    std::string uploadedText;

private:
    GameClientHarness& h_;
    std::mutex lock_;
    std::optional<ZolviGameTableInfoStruct> snapshot_;
    std::vector<PlayerSpawnInfo> echoes_;
    std::unique_ptr<LaneBattle> battle_;
    std::int64_t startMs_ = 0;
};

void ScriptedBattle(bool tamper);

// A scripted battle through the real client stack: the server decides the
// echo ticks with a battle of its own, the client's battle rolls back to
// them, and the server finds the uploaded log equal to its own; a log that
// was changed on the way is found out at its first differing line.
TEST(GameClientBattleCoreTest, ServerBattleChecksTheClientsUploadedLog) {
    for (const bool tamper : {false, true}) {
        SCOPED_TRACE(tamper ? "changed log" : "true log");
        ScriptedBattle(tamper);
    }
}

void ScriptedBattle(bool tamper) {
    BattleFamilyOptions options = GameClientHarness::Battles();
    options.runBattle = true;
    GameClientHarness h(GameClientHarness::Tables(), options);
    ClientBattle client(h);
    client.tamper = tamper;
    h.Login();
    h.game->JoinPublicTable("android", TableData{});
    ASSERT_TRUE(h.WaitFor("Start"));
    client.Start();

    PlayerSpawnInfo saved = Deploy("1", 1, 0);
    saved.isSavedCharacterSpawned = true;
    saved.elementId = 101;
    PlayerSpawnInfo freeze = Deploy("2", 2, 0);
    freeze.elementType = ElementType::spell;
    freeze.elementId = 19;
    freeze.spellType = SpellType::FREEZE;
    PlayerSpawnInfo hand = Deploy("3", 3, 0);
    hand.cardSelected = std::vector<std::int32_t>{27, 1, 14};  // the Knight's hand
    std::size_t sent = 0;
    for (PlayerSpawnInfo d : {saved, freeze, hand}) {
        d.spawnTime = static_cast<std::int32_t>(client.battle().getTimeAccordingToInterval());
        h.game->sendSpawnPlayer(Jid(kTable), d);
        ASSERT_TRUE(h.WaitForReceived("prux:iq:spawn:character", ++sent));
        ASSERT_TRUE(h.WaitUntilPushesHandled());
        // The client runs on before the echo comes: it rolls back to it.
        h.Advance(400);
        client.Catch();
        h.Advance(700);
        client.Catch();
    }
    for (int frame = 0; frame < 40; ++frame) {
        h.Advance(1000);
        client.Catch();
    }
    ASSERT_GT(client.uploads, 0);
    ASSERT_FALSE(client.uploadedText.empty());
    // The units the echoes placed stand in the client's battle.
    EXPECT_NE(client.battle().FindUnit("1"), nullptr);
    EXPECT_NE(client.battle().FindUnit("3"), nullptr);

    CharacterDestroyedInfo end;
    end.tableId = kTable;
    end.bToProcess = true;
    const int before = client.uploads;
    client.Upload(end);
    ASSERT_TRUE(h.WaitFor("Result"));
    // The winner and scores are the server's battle's, equal to the client's.
    const std::int32_t mine = client.battle().me().FinalScore;
    const std::int32_t theirs = client.battle().opponent().FinalScore;
    EXPECT_EQ(From(h.log, "Result").front(), std::string("Result winner ") +
                                                 (mine >= theirs ? "u1" : "bot7") + " " +
                                                 std::to_string(std::max(mine, theirs)) + " " +
                                                 std::to_string(std::min(mine, theirs)));
    ASSERT_EQ(h.battles.Uploads().size(), static_cast<std::size_t>(before + 1));
    const auto comparison = h.battles.Comparison(kTable);
    ASSERT_TRUE(comparison.has_value());
    EXPECT_EQ(comparison->agreed, !tamper) << comparison->firstDifference;
    EXPECT_EQ(comparison->firstDifference.rfind("line 1: client", 0) == 0, tamper);
}

}  // namespace
}  // namespace mavrel
