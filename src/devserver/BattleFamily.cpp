/*
 * Plays the server's side of a battle: it answers the client's requests at a table and pushes
 * spawns, clocks and the result. The constructor registers one handler per request namespace, and
 * all of them share one State. With runBattle, a timer thread also simulates each running table's
 * battle on the server's clock, makes the opponent's moves and sends the result after a grace
 * time; without it, ticks come from the client's deploys. A schedule file ties further pushes to
 * the deploy count. Handlers and timer take State's lock before touching battles, uploads or push
 * numbers, and the helpers they call expect it held.
 */
#include "devserver/BattleFamily.h"

#include "core/HandEvaluator.h"
#include "device/Clock.h"
#include "device/Log.h"
#include "devserver/DevServerFixture.h"
#include "devserver/HandCharacter.h"
#include "devserver/MetaFamily.h"
#include "devserver/StanzaKit.h"
#include "match/battle/BattleSetupFromTable.h"
#include "match/battle/LaneBattle.h"
#include "protocol/ProtocolText.h"
#include "protocol/match/TableSnapshotReader.h"
#include "xmpp/Base64.h"
#include "xmpp/Jid.h"
#include "xmpp/XmppConstants.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

namespace mavrel {

namespace {

using namespace stanza_kit;

const std::string kSpawnNs = "prux:iq:spawn:character";
const std::string kSaveNs = "prux:iq:save:character";
const std::string kBuySpellNs = "prux:iq:buyspell";
const std::string kBuySlotNs = "prux:iq:buysavecharslot";
const std::string kClockEchoNs = "prux:iq:time:sync2";
const std::string kLogNs = "prux:iq:clientsync";
const std::string kPlayAgainNs = "prux:iq:playagain";
const std::string kCancelRematchNs = "prux:iq:cancelrematch";
const std::string kChatNs = "game:iq:chatactions";
const std::string kPlayerInfoNs = "prux:iq:playerinfo";
const std::string kCatalogueNs = "prux:iq:characterDetails";
const std::string kDeckNs = "prux:iq:default:character";

// Reads a leading integer and gives 0 for empty, non-numeric or out-of-range text, so callers
// cannot tell a bad value from a real 0. Trailing text is ignored: "12abc" gives 12.
int Number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// "N action" lines; # starts a comment.
std::multimap<int, std::string> Schedule(const std::string& text) {
    // A multimap keeps entries with the same key in the order they were added, so several actions
    // for one deploy count run in the order of the file.
    std::multimap<int, std::string> schedule;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int after = 0;
        std::string action;
        // Blank lines, comments and lines without both a number and a word are skipped rather than
        // reported.
        if (line.empty() || line[0] == '#' || !(words >> after >> action))
            continue;
        schedule.emplace(after, action);
    }
    return schedule;
}

// Joins the texts of the children with this name by commas, in document order: 3, 7 and 9 give
// "3,7,9". A null query or no such child gives an empty string.
std::string Joined(const XmlElement* query, const std::string& ns, const std::string& name) {
    std::string out;
    if (query == nullptr)
        return out;
    const QName qn(ns, name);
    for (const XmlElement* e = query->FirstNamed(qn); e; e = e->NextNamed(qn))
        out += (out.empty() ? "" : ",") + std::string(e->BodyText());
    return out;
}

// The first line of the client's log that differs from the server's.
LogComparison Compare(const std::string& client, const std::string& server) {
    std::istringstream a(client), b(server);
    std::string x, y;
    for (int line = 1;; ++line) {
        // Both logs are read before either result is tested, so the two stay on the same line
        // number. When one log is shorter, its side is shown as "(end)".
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB)
            return LogComparison{true, ""};
        if (!moreA || !moreB || x != y)
            return LogComparison{false, "line " + std::to_string(line) + ": client \"" +
                                            (moreA ? x : "(end)") + "\", server \"" +
                                            (moreB ? y : "(end)") + "\""};
    }
}

// The tick a log line is about: the number before its first comma.
std::int64_t LastTick(const std::string& text) {
    std::int64_t tick = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        try {
            // The highest number wins, not the last one, so lines out of order do no harm. A line
            // that does not start with a number throws and is passed over; text with no numbered
            // line gives 0.
            tick = std::max<std::int64_t>(tick, std::stoll(line.substr(0, line.find(','))));
        } catch (const std::exception&) {
        }
    }
    return tick;
}

// The character a deploy places: the element it names (a spell, a saved
// character), else the player's character for these cards.
std::int32_t DeployedElement(const std::vector<playerInfo>& characters, const std::string& named,
                             std::vector<std::int32_t> cards) {
    // An id of 0, or text that is no number, counts as no element named, and the cards decide
    // instead.
    if (Number(named) != 0)
        return Number(named);
    return HandCharacter(characters, std::move(cards));
}

}  // namespace

// What the handlers and the timer share. The fixture values, the options and the schedule are
// filled in by the constructor and only read afterwards, which is why handlers that use nothing
// else take no lock.
struct BattleFamily::State {
    DevServer* server = nullptr;
    std::function<std::vector<TableFamily::Table>()> tables;
    BattleFamilyOptions options;
    Values battle;
    Values opponent;
    std::multimap<int, std::string> schedule;
    mutable std::mutex lock;
    std::condition_variable wake;  // the timer's, with `lock`
    bool stopping = false;
    // One table's battle from its start to its rematch. It comes into being the first time a
    // table's address is looked up in battles, so the defaults below are the state of a battle in
    // which nothing has happened.
    struct Battle {
        // Counts accepted deploys only; this count is the key into the schedule.
        int deploys = 0;
        // The battle's current tick: taken from the core where there is one, else worked out from
        // the time the client sends with a deploy.
        int tick = 0;
        // No more deploys: the server's battle is over (runBattle), or the
        // last upload came.
        bool over = false;
        std::int64_t overMs = 0;  // when the server's battle ended
        bool resultSent = false;
        bool lastUploadTaken = false;
        std::shared_ptr<LaneBattle> core;  // runBattle only
        std::int64_t startMs = 0;          // the core's tick 0 on the server's clock
        // The ticks at which the next clock push and the next opponent move fall due; Wake moves
        // them on after acting.
        std::int64_t nextClockTick = BattleFamily::kClockPushTicks;
        std::int64_t nextBotTick = BattleFamily::kBotDeployTicks;
        int botDeploys = 0;
        std::optional<LogComparison> comparison;
        // The player's characters, read from the table's snapshot once.
        std::optional<std::vector<playerInfo>> characters;
        // When the rematch both players asked for starts the table's next
        // battle; 0: none asked, or withdrawn.
        std::int64_t rematchAtMs = 0;
        // How often each side played each kind of hand, by the hand's name.
        std::map<std::string, int> ownHands;
        std::map<std::string, int> opponentHands;
        // The opponent's cards played so far (opponentPlays) and its
        // characters, read from the snapshot once.
        std::vector<std::int32_t> opponentUsed;
        std::optional<std::vector<playerInfo>> opponentCharacters;
        // The opponent's card ids given so far, hands and spells alike, as
        // the client numbers its own; and the spells it has cast.
        int opponentCards = 0;
        std::set<std::int32_t> opponentSpellsCast;
    };
    std::function<void(const std::string&)> rematch;
    std::map<std::string, Battle> battles;  // by table address
    // The decoded log pieces in order of arrival, for all tables together; Judge picks out a
    // table's pieces by its address.
    std::vector<Upload> uploads;
    // Numbers the pushes of all tables, so no two pushes made here carry the same id.
    int nextPush = 1;
    int nextBattle = 1;

    // Throws when battle.properties lacks the key; a value that is no number reads as 0.
    int Value(const std::string& key) const { return Number(battle.at(key)); }

    // The running table the request is about, seating this connection.
    std::optional<TableFamily::Table> RunningTable(const std::string& address,
                                                   std::size_t connection) const {
        // Requests may address the table with a resource attached, so the bare address is
        // compared. The connection must match too: a client can act only at the table where it is
        // seated.
        const std::string bare = Jid(address).BareJid().Str();
        for (const auto& t : tables()) {
            if (t.id == bare && t.connection == connection &&
                t.state == TableFamily::TableState::Running)
                return t;
        }
        return std::nullopt;
    }
    std::string PlayerId(const TableFamily::Table& t) const { return Jid(t.player).Node(); }
    // How the pushes name the player and the opponent: by node, or by bare
    // address (addressPlayers).
    std::string Own(const TableFamily::Table& t) const {
        return options.addressPlayers ? Jid(t.player).BareJid().Str() : PlayerId(t);
    }
    std::string Opponent(const TableFamily::Table& t) const {
        return options.addressPlayers ? opponent.at("node") + "@" + Jid(t.id).Domain()
                                      : opponent.at("node");
    }

    // Whether a player id or address is the table's player.
    std::function<bool(const std::string&)> Mine(const TableFamily::Table& t) const {
        // The node is copied into the closure, so the test stays valid after the table it came
        // from is gone; Core hands it to a battle that lives much longer than this call.
        return [node = PlayerId(t)](const std::string& id) {
            return Jid(id).Node() == node || id == node;
        };
    }
    // The table's snapshot as the client's battle reads it, from the
    // player's seat.
    BattleSetup Setup(const TableFamily::Table& t) const {
        // A snapshot the table already pushed is preferred, since the client built its battle from
        // it. With none, or one that does not parse, the fixture is filled in with the opponent's
        // properties and the seated player's address.
        if (!t.snapshot.empty()) {
            if (const auto pushed = Parsed(t.snapshot))
                return BattleSetupFromTable(TableSnapshotReader::Read(*pushed), Mine(t));
        }
        const std::string player = server->BoundJidOf(t.connection);
        const std::string domain = Jid(t.id).Domain();
        const auto push =
            Parsed(Fixture("table/snapshot.xml", {{"id", "snapshot"},
                                                  {"table", t.id},
                                                  {"to", player},
                                                  {"type", "public"},
                                                  {"level", "1"},
                                                  {"current_dt", "0"},
                                                  {"cards_used", "0"},
                                                  {"spawncount", "0"},
                                                  {"state", "running"},
                                                  {"player", player},
                                                  {"playerName", PlayerId(t)},
                                                  {"opponent", opponent.at("node") + "@" + domain},
                                                  {"opponentName", opponent.at("name")},
                                                  {"opponentLevel", opponent.at("level")},
                                                  {"opponentMoney", opponent.at("money")},
                                                  {"opponentGems", opponent.at("gems")}}));
        return BattleSetupFromTable(TableSnapshotReader::Read(*push), Mine(t));
    }

    // The battle the client builds from the table's snapshot, seen from the
    // client's seat; spawn records name players by their node.
    std::shared_ptr<LaneBattle> Core(const TableFamily::Table& t) {
        // The test for the current user goes in before the table is applied, and the battle's time
        // is started last, once both sides are set up.
        LaneBattle::Services services;
        services.isCurrentUser = Mine(t);
        auto core = std::make_shared<LaneBattle>(services);
        core->ApplyTable(Setup(t));
        core->StartTimeNow();
        return core;
    }

    // One more of the hand the cards make; nothing when they make none.
    static void CountHand(std::map<std::string, int>& hands, std::vector<std::int32_t> cards) {
        // The cards are taken by value, so the evaluator works on a copy and the caller's list
        // keeps its order.
        if (const HandType type = HandEvaluator().GetHandType(cards); type != HandType::Nothing)
            ++hands[std::string(HandTypeName(type))];
    }
    std::vector<std::int32_t> OpponentCards() const {
        std::vector<std::int32_t> cards;
        ParseIndexList(battle.at("opponent_cards"), cards);
        return cards;
    }

    // Feeds an echo to the table's own battle, at the battle's own tick.
    void Echo(Battle& b, const std::string& player, const std::string& card,
              const std::string& element, const std::string& building, std::int64_t echoTick,
              bool spell) {
        // Two ticks go into the record: dtCount is the tick at which the unit is to act,
        // serverSimulatedDTCount the tick the server has reached. Callers pass the present tick
        // plus the delay, so at tick 40 with a delay of 10 they are 50 and 40. The battle must
        // have a core. Each caller sends the client a spawn push with the same ticks, which keeps
        // both simulations alike.
        PlayerSpawnInfo record;
        record.playerId = player;
        record.cardId = card;
        record.elementId = Number(element);
        record.elementType = spell ? ElementType::spell : ElementType::character;
        record.buildingId = Number(building);
        record.dtCount = static_cast<std::int32_t>(echoTick);
        record.serverSimulatedDTCount = b.tick;
        b.core->setCharacterFromServer(record);
    }

    // The values are taken by copy because the id, table and receiver are added here; callers
    // supply just the fields that differ from one fixture to the next.
    void Push(const TableFamily::Table& t, const std::string& fixture, Values values) {
        values["id"] = "btl" + std::to_string(nextPush++);
        values["table"] = t.id;
        values["to"] = server->BoundJidOf(t.connection);
        server->PushTo(t.connection, Fixture("battle/" + fixture, values));
    }

    std::string OpponentElement() const {
        return options.opponentElement.empty() ? battle.at("opponent_element")
                                               : options.opponentElement;
    }

    // Runs the table's own battle up to the server's clock.
    void CatchUp(Battle& b) {
        // Without a core there is nothing to run, and the tick stays as the deploys set it.
        if (!b.core)
            return;
        // The server's clock decides the tick, not the time the client claims.
        const std::int64_t length = std::max(1, b.core->deltaTimeSimulation());
        // Whole ticks only: with ticks of 100 ms, 2050 ms after the start gives 20. The minimum of
        // 1 above keeps the division defined when the battle reports a length of 0.
        const std::int64_t due = (Clock::NowMs() - b.startMs) / length;
        // Tick by tick, so the battle stops on the tick it ends, as a client
        // that runs a tick a frame does.
        while (b.core->lastSimulationDT() < due && b.core->gameState() != GameState::RESULT)
            b.core->RunToTick(b.core->lastSimulationDT() + 1);
        b.tick = static_cast<int>(b.core->lastSimulationDT());
    }

    // The table's own battle (runBattle), from the table's start on.
    void EnsureCore(const TableFamily::Table& t, Battle& b) {
        // The core is made at most once per battle, and not at all without runBattle.
        if (!options.runBattle || b.core)
            return;
        b.core = Core(t);
        // Tick 0 is the table's start, not this moment, so a core made late is run through all the
        // ticks it missed by the next CatchUp.
        b.startMs = t.startedMs;
    }

    // Runs the table's battle up to the server's clock and notes its end by
    // the battle's own rules.
    void Advance(const TableFamily::Table& t, Battle& b) {
        EnsureCore(t, b);
        // A battle that is over is not moved on, so overMs keeps the moment at which the end was
        // first seen.
        if (!b.core || b.over)
            return;
        CatchUp(b);
        if (b.core->gameState() == GameState::RESULT) {
            b.over = true;
            b.overMs = Clock::NowMs();
        }
    }

    // The result push, once per battle: the winner and scores by the
    // server's battle (runBattle), else the fixture's.
    void SendResult(const TableFamily::Table& t, Battle& b) {
        // Two paths lead here, the timer after the grace time and the client's last upload;
        // whichever comes second finds the flag set and does nothing.
        if (b.resultSent)
            return;
        // Set before anything is built, so that an exception further down cannot lead to a second
        // push or a second chest.
        b.resultSent = true;
        b.over = true;
        // The player is the winner unless the core says otherwise. The names are swapped only when
        // his score is strictly lower, so a draw of 2 to 2 still names him as winner.
        std::string winner = Own(t);
        std::string loser = Opponent(t);
        std::string winnerScore = battle.at("winner_score");
        std::string loserScore = battle.at("loser_score");
        if (b.core) {
            const std::int32_t mine = b.core->me().FinalScore;
            const std::int32_t theirs = b.core->opponent().FinalScore;
            if (mine < theirs)
                std::swap(winner, loser);
            winnerScore = std::to_string(std::max(mine, theirs));
            loserScore = std::to_string(std::min(mine, theirs));
        }
        Values values{{"winner", winner},
                      {"loser", loser},
                      // Each battle its own id: the client counts a result once by it.
                      {"battle", battle.at("battle_id") + "-" + std::to_string(nextBattle++)},
                      {"slot", battle.at("chest_slot")},
                      {"chest", battle.at("chest_id")},
                      {"winnerScore", winnerScore},
                      {"loserScore", loserScore}};
        values["id"] = "btl" + std::to_string(nextPush++);
        values["table"] = t.id;
        values["to"] = server->BoundJidOf(t.connection);
        // This first text carries the fixture's slot. It is needed before the slot is known,
        // because the chest to grant is read out of it; once Grant has chosen a slot, the fixture
        // is filled in again with that number.
        std::string text = Fixture("battle/result.xml", values);
        if (options.players) {
            // The won chest goes into the player's first free winner slot,
            // which the result names; a loss or four full slots win none.
            std::optional<WinnerChest> granted;
            if (winner == Own(t)) {
                if (auto chest = ResultChest(text))
                    granted = options.players->Grant(
                        Jid(server->BoundJidOf(t.connection)).BareJid().Str(), *chest);
            }
            if (granted) {
                values["slot"] = std::to_string(granted->slot);
                text = Fixture("battle/result.xml", values);
            } else {
                text = WithoutChest(text);
            }
        }
        // The keys must be the names used in the result's playerid elements, which is why they
        // come from Own and Opponent. Without a core the fixture's hands stay.
        if (b.core)
            text = WithHands(text, {{Own(t), &b.ownHands}, {Opponent(t), &b.opponentHands}});
        const bool won = winner == Own(t);
        // The result's own amount is the player's: what he won, or lost.
        text = WithOwnAmount(text, won);
        std::string bare;
        if (options.players) {
            // Each player's win count is his record's, this battle counted.
            bare = Jid(server->BoundJidOf(t.connection)).BareJid().Str();
            // A player who never made this hand has no entry, which counts as 0 below.
            const auto trails = b.ownHands.find("Trail");
            const PlayStats own =
                options.players->RecordBattle(bare, won, OwnAmount(text), t.isPrivate, t.tournament,
                                              trails != b.ownHands.end() ? trails->second : 0);
            // The opponent's record takes the opposite outcome, so one battle adds a win to
            // exactly one of the two sides.
            const int theirs = options.players->RecordOpponentBattle(Opponent(t), !won);
            text = WithWinCounts(text, {{Own(t), own.wins}, {Opponent(t), theirs}});
        }
        // The result goes out ahead of the wallet and achievement pushes, and the battle is
        // recorded before all three.
        server->PushTo(t.connection, text);
        if (options.players) {
            MetaFamily::PushWalletTo(*server, t.connection, options.gameDomain, *options.players,
                                     bare);
            MetaFamily::TellAchievements(*server, t.connection, options.gameDomain,
                                         *options.players, bare);
        }
    }

    // The result with each player's hands as the server's battle counted
    // them, in place of the fixture's. Both players list the same hands in
    // the same order, strongest first, every hand either of them played
    // (0 where one did not): the client's result table pairs the two lists
    // entry by entry.
    static std::string WithHands(
        const std::string& text,
        const std::map<std::string, const std::map<std::string, int>*>& hands) {
        const std::string ns = "prux:iq:broadcast:winner";
        auto iq = Parsed(text);
        XmlElement* query = iq != nullptr ? iq->FirstNamed(QName(true, ns, "query")) : nullptr;
        if (query == nullptr)
            return text;
        // The hands that either player made, each once, in the fixed order of the loop. If one
        // player made two Pairs and the other one Trail, the list is Trail, Pair, and the first
        // player's entries become Trail 0, Pair 2.
        std::vector<std::string> played;
        for (HandType type : {HandType::Trail, HandType::PureSequence, HandType::Sequence,
                              HandType::Color, HandType::Pair, HandType::HighCard}) {
            const std::string name(HandTypeName(type));
            for (const auto& [player, counted] : hands)
                if (counted->contains(name)) {
                    played.push_back(name);
                    // One player having the hand is enough; going on would list it twice when both
                    // made it.
                    break;
                }
        }
        const QName player(true, ns, "player");
        const QName hand(true, ns, "hand");
        for (XmlElement* p = query->FirstNamed(player); p != nullptr; p = p->NextNamed(player)) {
            // A player whose id is not among the keys keeps the hands the fixture gave him.
            const auto counted = hands.find(std::string(p->TextNamed(QName(true, ns, "playerid"))));
            if (counted == hands.end())
                continue;
            // The fixture's entries go first, or the counted ones would be added behind them.
            p->ClearNamedChildren(hand);
            for (const std::string& name : played) {
                const auto found = counted->second->find(name);
                XmlElement& h = *p->AddElement(std::make_unique<XmlElement>(hand));
                AddText(h, ns, "type", name);
                AddText(h, ns, "count",
                        std::to_string(found != counted->second->end() ? found->second : 0));
            }
        }
        return Printed(*iq);
    }

    // The chest a result's text names.
    static std::optional<WinnerChest> ResultChest(const std::string& text) {
        // Gives nothing when the text does not parse or holds no chest; SendResult then grants
        // none.
        const std::string ns = "prux:iq:broadcast:winner";
        auto iq = Parsed(text);
        const XmlElement* query = iq != nullptr ? iq->FirstWithNamespace(ns) : nullptr;
        const XmlElement* won =
            query != nullptr ? query->FirstNamed(QName(true, ns, "winnerchest")) : nullptr;
        if (won == nullptr)
            return std::nullopt;
        auto child = [&](const char* name) {
            return std::string(won->TextNamed(QName(true, ns, name)));
        };
        WinnerChest chest;
        chest.chestId = child("chestid");
        chest.unlockGems = child("unlockgems");
        chest.cardsCount = child("cardscount");
        chest.money = child("money");
        chest.arena = child("arena");
        // A missing or unreadable duration becomes 0 rather than losing the chest.
        try {
            chest.durationS = std::stoll(child("unlockduration"));
        } catch (const std::exception&) {
            chest.durationS = 0;
        }
        return chest;
    }

    // The result's amount, the player's, signed by the result: the winner's
    // win, the loser's loss.
    static std::string WithOwnAmount(const std::string& text, bool won) {
        const std::string ns = "prux:iq:broadcast:winner";
        auto iq = Parsed(text);
        XmlElement* query = iq != nullptr ? iq->FirstNamed(QName(true, ns, "query")) : nullptr;
        XmlElement* amount =
            query != nullptr ? query->FirstNamed(QName(true, ns, "winamount")) : nullptr;
        if (amount == nullptr)
            return text;
        std::string value(amount->BodyText());
        // Signs already in the fixture are dropped first, so "+50", "-50" and "50" all become "50"
        // for a win and "-50" for a loss, and never "--50".
        while (!value.empty() && (value.front() == '-' || value.front() == '+'))
            value.erase(0, 1);
        amount->SetBodyText(won ? value : "-" + value);
        return Printed(*iq);
    }
    // Writes the win counts into the players whose ids are keys of the map, replacing a count that
    // is already there and adding one where it is missing. Other players are left alone, and text
    // that does not parse comes back unchanged.
    static std::string WithWinCounts(const std::string& text,
                                     const std::map<std::string, int>& wins) {
        const std::string ns = "prux:iq:broadcast:winner";
        auto iq = Parsed(text);
        XmlElement* query = iq != nullptr ? iq->FirstNamed(QName(true, ns, "query")) : nullptr;
        if (query == nullptr)
            return text;
        const QName player(true, ns, "player");
        for (XmlElement* p = query->FirstNamed(player); p != nullptr; p = p->NextNamed(player)) {
            const auto found = wins.find(std::string(p->TextNamed(QName(true, ns, "playerid"))));
            if (found != wins.end())
                p->FindOrAddNamedChild(QName(true, ns, "win_count"))
                    ->SetBodyText(std::to_string(found->second));
        }
        return Printed(*iq);
    }
    // The size of the winamount without its sign, so it is the same before and after
    // WithOwnAmount. A result without an amount gives 0.
    static std::int64_t OwnAmount(const std::string& text) {
        const std::string ns = "prux:iq:broadcast:winner";
        auto iq = Parsed(text);
        const XmlElement* query =
            iq != nullptr ? iq->FirstNamed(QName(true, ns, "query")) : nullptr;
        const std::int64_t amount =
            query != nullptr ? Number(std::string(query->TextNamed(QName(true, ns, "winamount"))))
                             : 0;
        return amount < 0 ? -amount : amount;
    }

    // Cuts the chest out of the text itself, from its opening tag through the closing one. The
    // closing tag is 14 characters long, so with the tags found at 100 and 150, 64 characters go.
    // Text without both tags in that order is returned as it was.
    static std::string WithoutChest(std::string text) {
        const auto from = text.find("<winnerchest>");
        const std::string close = "</winnerchest>";
        const auto to = text.find(close);
        if (from != std::string::npos && to != std::string::npos && to > from)
            text.erase(from, to + close.size() - from);
        return text;
    }

    // The opponent's own deploy: its Scout on its next lane, echoed with the
    // server's tick like the player's.
    void BotDeploy(const TableFamily::Table& t, Battle& b) {
        const int n = ++b.botDeploys;
        // Seat 1's card ids are 1000 and up; the schedule's deploy has 1001.
        const std::string card = std::to_string(1001 + n);
        // Buildings 4, 5 and 6 are this side's lanes 1, 2 and 3: deploys 1, 2, 3 and 4 go to 4, 5,
        // 6 and 4 again.
        const std::string building = std::to_string(4 + (n - 1) % 3);
        Echo(b, Opponent(t), card, OpponentElement(), building, b.tick + Value("delay"), false);
        CountHand(b.opponentHands, OpponentCards());
        Push(t, "spawn.xml",
             {{"card", card},
              {"player", Opponent(t)},
              {"element", OpponentElement()},
              {"cards", battle.at("opponent_cards")},
              {"comb", battle.at("opponent_comb")},
              {"building", building},
              {"dt", std::to_string(b.tick + Value("delay"))},
              {"serverdt", std::to_string(b.tick)},
              {"health", battle.at("opponent_health")}});
    }

    // Decides between two kinds of opponent: one that plays from the cards dealt to it, and one
    // that repeats the hand of battle.properties. Where it holds, the opponentPlays options are
    // set, and the code behind it relies on that.
    bool PlaysItsDeal(const TableFamily::Table& t) const {
        return options.botDeploys && options.opponentPlays && !t.opponentDeal.Empty();
    }

    // The opponent's next hand from its open cards, on the lane the field
    // calls for, echoed like the player's; false when fewer than three of
    // its cards are open.
    bool PlayHand(const TableFamily::Table& t, Battle& b) {
        // Cards open at this tick less those already played, so that a card is used once per
        // battle. An opponent who has played 5 of the open cards 5, 8, 11 and 14 chooses among the
        // other three.
        std::vector<std::int32_t> open;
        for (std::int32_t card : t.opponentDeal.OpenAt(b.tick)) {
            if (std::find(b.opponentUsed.begin(), b.opponentUsed.end(), card) ==
                b.opponentUsed.end())
                open.push_back(card);
        }
        const OpponentPlay play(*options.opponentPlays);
        const std::vector<std::int32_t> hand = play.Hand(open);
        if (hand.empty())
            return false;
        // Read on the first hand and kept, since Setup parses the whole snapshot each time.
        if (!b.opponentCharacters)
            b.opponentCharacters = Setup(t).opponent.allAvailableCharacterList;
        const std::int32_t element = HandCharacter(*b.opponentCharacters, hand);
        // No character fits the hand. Nothing has been marked as played so far, so the cards stay
        // open for a later try.
        if (element == 0)
            return false;
        // Living units per lane, the player's and the opponent's, with lane 1 at index 0. Units
        // outside lanes 1 to 3 would index past the arrays and are left out. Unlike UnitsOnLanes,
        // this also counts units that have not started yet.
        std::array<int, 3> players{}, own{};
        for (const auto& unit : b.core->playerList()) {
            if (unit->isDead() || unit->lane < 1 || unit->lane > 3)
                continue;
            ++(unit->IsMe ? players : own)[static_cast<std::size_t>(unit->lane - 1)];
        }
        // Lane gets the number of hands played before this one, so it starts at 0; the counter
        // also limits the hands in Wake.
        const int n = b.botDeploys++;
        b.opponentUsed.insert(b.opponentUsed.end(), hand.begin(), hand.end());
        // Seat 1's card ids are 1000 and up.
        const std::string card = std::to_string(1001 + b.opponentCards++);
        // Adding 3 turns a lane from 1 to 3 into the building from 4 to 6 that stands on it.
        const std::string building = std::to_string(3 + play.Lane(n, players, own));
        std::string cards;
        for (std::int32_t c : hand)
            cards += (cards.empty() ? "" : ",") + std::to_string(c);
        // The evaluator gets a copy, so hand keeps the order in which its cards were listed for
        // the push.
        std::vector<std::int32_t> typed = hand;
        const HandType type = HandEvaluator().GetHandType(typed);
        Echo(b, Opponent(t), card, std::to_string(element), building, b.tick + Value("delay"),
             false);
        CountHand(b.opponentHands, hand);
        Push(t, "spawn.xml",
             {{"card", card},
              {"player", Opponent(t)},
              {"element", std::to_string(element)},
              {"cards", cards},
              {"comb", std::string(HandTypeName(type))},
              {"building", building},
              {"dt", std::to_string(b.tick + Value("delay"))},
              {"serverdt", std::to_string(b.tick)},
              {"health", battle.at("opponent_health")}});
        return true;
    }

    // The player's started units on each lane, and the opponent's.
    static void UnitsOnLanes(const Battle& b, std::array<int, 3>& players,
                             std::array<int, 3>& own) {
        // A unit that has been deployed but is still waiting out its delay is not counted, so a
        // spell is aimed at units already on the field.
        for (const auto& unit : b.core->playerList()) {
            if (unit->isDead() || unit->lane < 1 || unit->lane > 3 ||
                !unit->checkIfPlayerReadyToSpawn(b.tick))
                continue;
            ++(unit->IsMe ? players : own)[static_cast<std::size_t>(unit->lane - 1)];
        }
    }

    // A spell of the opponent's seat it has not cast yet, on the lane its
    // strength picks among those the player's units hold, echoed like the
    // player's spells; false when it holds none or the field calls for none.
    bool CastSpell(const TableFamily::Table& t, Battle& b) {
        // Takes the first spell in the seat's list that has not been cast, so spells go out in
        // list order and each at most once per battle.
        const playerInfo* spell = nullptr;
        for (const playerInfo& def : b.core->opponent().allAvailableCharacterList) {
            if (def.elementType == ElementType::spell &&
                !b.opponentSpellsCast.contains(def.elementId)) {
                spell = &def;
                break;
            }
        }
        if (spell == nullptr)
            return false;
        std::array<int, 3> players{}, own{};
        UnitsOnLanes(b, players, own);
        // No lane means that no target is worth the spell now. It is not yet marked as cast, so a
        // later wake tries it again.
        const std::optional<int> lane = OpponentPlay(*options.opponentPlays).SpellLane(players);
        if (!lane)
            return false;
        b.opponentSpellsCast.insert(spell->elementId);
        // Spells and hands draw on the same counter, so their card ids never collide: a hand, a
        // spell and a hand get 1001, 1002 and 1003.
        const std::string card = std::to_string(1001 + b.opponentCards++);
        const std::string building = std::to_string(3 + *lane);
        const std::string element = std::to_string(spell->elementId);
        Echo(b, Opponent(t), card, element, building, b.tick + Value("delay"), true);
        Push(t, "spawn.xml",
             {{"card", card},
              {"player", Opponent(t)},
              {"element", element},
              {"cards", ""},
              {"comb", ""},
              {"building", building},
              {"dt", std::to_string(b.tick + Value("delay"))},
              {"serverdt", std::to_string(b.tick)},
              {"health", battle.at("opponent_health")}});
        return true;
    }

    // One wake of the timer: every running table's battle moves to the
    // installed clock, then whatever is due goes out.
    void Wake() {
        // Runs with the lock held by RunTimer, so no handler changes a battle while it is being
        // moved on.
        const std::int64_t now = Clock::NowMs();
        for (const auto& t : tables()) {
            if (t.state != TableFamily::TableState::Running)
                continue;
            Battle& b = battles[t.id];
            if (b.resultSent) {
                // A battle whose result is out waits only for a rematch, and none is due while the
                // time is 0.
                if (b.rematchAtMs != 0 && now >= b.rematchAtMs) {
                    // The next battle is a battle of its own, from the new start.
                    battles.erase(t.id);
                    // The entry was erased first, so the new start meets a fresh battle. The
                    // reference b is dead from there on, and nothing after this call may use it.
                    rematch(t.id);
                }
                continue;
            }
            Advance(t, b);
            if (!b.core)
                continue;
            if (b.over) {
                // The grace time leaves room for the client's last upload, which sends the result
                // itself. This is the way out when that upload does not come.
                if (now - b.overMs >= BattleFamily::kResultGraceMs)
                    SendResult(t, b);
                continue;
            }
            if (b.tick >= b.nextClockTick) {
                Push(t, "clock.xml", {{"serverdt", std::to_string(b.tick)}});
                // Counted on from the present tick, not from the one that was due, so after a long
                // gap one push goes out instead of a burst.
                b.nextClockTick = b.tick + BattleFamily::kClockPushTicks;
            }
            if (PlaysItsDeal(t)) {
                // One move at a time, a hand or a spell, at a person's pace.
                if (b.tick >= b.nextBotTick) {
                    // Sets the wait after each move. With a pace of 90 ticks, no spell is cast
                    // before tick 90; a spell is followed by a wait of 30 ticks and a hand by one
                    // of 90. When neither is possible, the next tick tries again. A spell is tried
                    // first, and the limit on deploys applies to hands alone.
                    const std::int64_t pace = OpponentPlay(*options.opponentPlays)
                                                  .PaceTicks(t.opponentDeal.OpenEveryTicks());
                    if (b.tick >= pace && CastSpell(t, b))
                        b.nextBotTick = b.tick + pace / 3;
                    else if (b.botDeploys < CardDeal::kDeploys && PlayHand(t, b))
                        b.nextBotTick = b.tick + pace;
                    else
                        b.nextBotTick = b.tick + 1;
                }
            } else if (options.botDeploys && b.botDeploys < BattleFamily::kBotMaxDeploys &&
                       b.tick >= b.nextBotTick) {
                // This opponent moves at a fixed interval and stops after kBotMaxDeploys, whatever
                // is on the field.
                BotDeploy(t, b);
                b.nextBotTick = b.tick + BattleFamily::kBotDeployTicks;
            }
        }
    }

    // The timer thread's loop. It holds the lock except while it waits, so handlers get their turn
    // between two wakes.
    void RunTimer() {
        std::unique_lock guard(lock);
        while (!stopping) {
            try {
                Wake();
            } catch (const std::exception& e) {
                // A fault in one wake must not end the server's clock.
                Log::Errorf("devserver: battle timer: {}", e.what());
            }
            // The wait gives up the lock and takes it back before the next wake. The test of
            // stopping lets the destructor end the wait at once, and a stray wake-up does not
            // shorten it.
            wake.wait_for(guard, std::chrono::milliseconds(BattleFamily::kWakeMs),
                          [this] { return stopping; });
        }
    }

    // Carries out one action of the schedule: "spell", "opponent" or "clock"; other words do
    // nothing. A deal-playing opponent skips "opponent", since it makes its own moves.
    void Scheduled(const TableFamily::Table& t, Battle& b, const std::string& action) {
        if (action == "spell") {
            // The dt of a spell push is in the client's time units, the present tick times the
            // tick length, while the spawn pushes count in ticks.
            Push(t, "spell.xml",
                 {{"card", battle.at("spell_card")},
                  {"player", Own(t)},
                  {"element", battle.at("spell_element")},
                  {"dt", std::to_string(b.tick * Value("tick"))},
                  {"power", battle.at("spell_power")}});
        } else if (action == "opponent" && !PlaysItsDeal(t)) {
            if (b.core)
                Echo(b, Opponent(t), battle.at("opponent_card"), OpponentElement(),
                     battle.at("opponent_building"), b.tick + Value("delay"), false);
            // Counted with or without a core, just as Deploy counts the player's own hand.
            CountHand(b.opponentHands, OpponentCards());
            Push(t, "spawn.xml",
                 {{"card", battle.at("opponent_card")},
                  {"player", Opponent(t)},
                  {"element", OpponentElement()},
                  {"cards", battle.at("opponent_cards")},
                  {"comb", battle.at("opponent_comb")},
                  {"building", battle.at("opponent_building")},
                  {"dt", std::to_string(b.tick + Value("delay"))},
                  {"serverdt", std::to_string(b.tick)},
                  {"health", battle.at("opponent_health")}});
        } else if (action == "clock" && !b.core) {
            // A battle of the server's own pushes its clock on its timer.
            Push(t, "clock.xml", {{"serverdt", std::to_string(b.tick + Value("clock_lead"))}});
        }
    }

    // Answers a deploy: it brings the battle up to date, refuses or accepts, echoes the unit to
    // the core and to the client, then runs whatever the schedule holds for this deploy.
    std::unique_ptr<XmlElement> Deploy(const XmlElement& iq, std::size_t connection) {
        const std::string to(iq.Attr(XmppConstants::QN_TO));
        const XmlElement* q = iq.FirstNamed(QName(kSpawnNs, "query"));
        std::lock_guard guard(lock);
        const auto table = RunningTable(to, connection);
        Battle* b = table ? &battles[table->id] : nullptr;
        // Done before the test below, so a battle that ran out since the last wake refuses the
        // deploy.
        if (b != nullptr)
            Advance(*table, *b);
        const std::string card = ChildText(q, kSpawnNs, "cardid");
        if (b == nullptr || b->over || card.empty()) {
            // The refusal gives the deploy back so that the client finds it.
            auto refused = ErrorReply(iq, to, kSpawnNs,
                                      b == nullptr ? "Table is not running"
                                      : b->over    ? "Battle is over"
                                                   : "No card");
            refused->AddElement(std::make_unique<XmlElement>(QName(true, kSpawnNs, "query"), true));
            AddText(*QueryOf(*refused, kSpawnNs), kSpawnNs, "cardid", card);
            return refused;
        }
        const std::string time = ChildText(q, kSpawnNs, "time");
        const std::string building = ChildText(q, kSpawnNs, "building");
        const XmlElement* spell = q->FirstNamed(QName(kSpawnNs, "spell"));
        // A spell carries its element id inside its own element, a character directly in the
        // query.
        std::string element = ChildText(spell != nullptr ? spell : q, kSpawnNs, "elementid");
        const std::string selected = Joined(q, kSpawnNs, "card_selected");
        std::vector<std::int32_t> cards;
        ParseIndexList(selected, cards);
        // Read from the snapshot at the first accepted deploy and kept for the rest of the battle.
        if (!b->characters)
            b->characters = Setup(*table).me.allAvailableCharacterList;
        // From here on the element is a resolved id, so the core and the push name the same one
        // even when the client sent just its cards.
        element = std::to_string(DeployedElement(*b->characters, element, cards));
        // A spell is not a hand and must not add to the counts shown in the result.
        if (spell == nullptr)
            CountHand(b->ownHands, cards);
        if (b->core) {
            CatchUp(*b);
            Echo(*b, Own(*table), card, element, building, b->tick + Value("delay"),
                 spell != nullptr);
        } else {
            // Without a core the client's own time gives the tick: a time of 5000 with a tick
            // length of 100 gives 50. Taking the maximum keeps the tick from going back when a
            // smaller time arrives later.
            b->tick = std::max(b->tick, Number(time) / Value("tick"));
        }
        // Raised only after the refusals above, so a refused deploy does not use up a step of the
        // schedule.
        ++b->deploys;
        auto reply = Reply(iq, "result", table->id, kSpawnNs, true);
        XmlElement& r = *QueryOf(*reply, kSpawnNs);
        AddText(r, kSpawnNs, "cardid", card);
        AddText(r, kSpawnNs, "building", building);
        AddText(r, kSpawnNs, "time", time);
        Push(*table, "spawn.xml",
             {{"card", card},
              {"player", Own(*table)},
              {"element", element},
              {"cards", selected},
              {"comb", ""},
              {"building", building},
              {"dt", std::to_string(b->tick + Value("delay"))},
              {"serverdt", std::to_string(b->tick)},
              {"health", battle.at("opponent_health")}});
        // Picks the actions for exactly this count: the third accepted deploy runs the lines that
        // start with 3, and none when there are none.
        const auto [first, last] = schedule.equal_range(b->deploys);
        for (auto it = first; it != last; ++it)
            Scheduled(*table, *b, it->second);
        return reply;
    }

    // Takes one piece of the client's battle log. The name does not get in the way of Log::Errorf
    // in RunTimer, since a name before :: is looked up without regard to functions.
    std::unique_ptr<XmlElement> Log(const XmlElement& iq, std::size_t connection) {
        const XmlElement* q = iq.FirstNamed(QName(kLogNs, "query"));
        const std::string domain = options.gameDomain;
        std::lock_guard guard(lock);
        // This request names its table in the query, unlike the deploys, which are addressed to
        // the table itself.
        const auto table = RunningTable(ChildText(q, kLogNs, "table"), connection);
        // Uploads go on after the server's battle ended, up to the last one.
        if (!table || battles[table->id].lastUploadTaken)
            return ErrorReply(iq, domain, kLogNs, "No battle at that table");
        const auto bytes = Base64::decodeStrict(ChildText(q, kLogNs, "data"));
        if (!bytes)
            return ErrorReply(iq, domain, kLogNs, "The log is not Base64");
        const bool last = HasChild(q, kLogNs, "process");
        // Pieces are stored as they come, and nothing is compared until the one marked "process"
        // arrives.
        uploads.push_back(Upload{table->id, std::string(bytes->begin(), bytes->end()), last});
        auto reply = Reply(iq, "result", domain, kLogNs, true);
        if (!last)
            return reply;
        AddText(*QueryOf(*reply, kLogNs), kLogNs, "process", "");
        Battle& b = battles[table->id];
        // From now on further uploads are refused, and over, set next, refuses further deploys.
        b.lastUploadTaken = true;
        b.over = true;
        // Judge has to come before SendResult: it may run the core further, up to the client's
        // last tick, and the result takes its scores from the core. If the timer has already sent
        // the result, SendResult does nothing and the comparison is still made.
        if (b.core)
            Judge(table->id, b);
        SendResult(*table, b);
        return reply;
    }

    // Checks the table's uploaded log against the server's own over the same
    // ticks.
    void Judge(const std::string& tableId, Battle& b) {
        std::string client;
        for (const Upload& u : uploads) {
            if (u.table == tableId)
                client += u.text;
        }
        // The client may have stopped earlier or later than the server. The core is run as far as
        // the client's last tick, and lines the server logged beyond it are left out, so a
        // difference in length alone does not count as a mismatch.
        const std::int64_t last = LastTick(client);
        b.core->RunToTick(last);
        std::string own;
        for (const auto& [tick, lines] : b.core->dtLoggerMap()) {
            if (tick <= last)
                own += lines;
        }
        b.comparison = Compare(client, own);
    }

    // Confirms a saved character by repeating its card id. Nothing is stored; the one condition is
    // a running table that seats this connection.
    std::unique_ptr<XmlElement> Save(const XmlElement& iq, std::size_t connection) {
        const std::string to(iq.Attr(XmppConstants::QN_TO));
        const XmlElement* q = iq.FirstNamed(QName(kSaveNs, "query"));
        std::lock_guard guard(lock);
        if (!RunningTable(to, connection))
            return ErrorReply(iq, to, kSaveNs, "Table is not running");
        auto reply = Reply(iq, "result", Jid(to).BareJid().Str(), kSaveNs, true);
        AddText(*QueryOf(*reply, kSaveNs), kSaveNs, "cardid", ChildText(q, kSaveNs, "cardid"));
        return reply;
    }

    // The gems the purchase costs: what the screen showed.
    std::unique_ptr<XmlElement> Purchase(const XmlElement& iq, std::size_t connection,
                                         const std::string& ns) {
        // Shared by both kinds of purchase, which differ in their namespace alone. The amount
        // comes from the request and goes back unchanged; no balance is read or reduced here.
        const std::string to(iq.Attr(XmppConstants::QN_TO));
        const std::string gems = ChildText(iq.FirstNamed(QName(ns, "query")), ns, "diamond");
        std::lock_guard guard(lock);
        // Number turns a missing or unreadable amount into 0, so it is refused together with zero
        // and negative ones.
        if (!RunningTable(to, connection) || Number(gems) <= 0)
            return ErrorReply(iq, to, ns, "Not enough gems");
        auto reply = Reply(iq, "result", Jid(to).BareJid().Str(), ns, true);
        AddText(*QueryOf(*reply, ns), ns, "diamond", gems);
        return reply;
    }
    std::unique_ptr<XmlElement> BuySpell(const XmlElement& iq, std::size_t connection) {
        return Purchase(iq, connection, kBuySpellNs);
    }
    std::unique_ptr<XmlElement> BuySlot(const XmlElement& iq, std::size_t connection) {
        return Purchase(iq, connection, kBuySlotNs);
    }

    // Sends the client's own time value back untouched and reads no shared state, so it does not
    // wait for the lock.
    std::unique_ptr<XmlElement> ClockEcho(const XmlElement& iq, std::size_t) {
        auto reply =
            Reply(iq, "result", std::string(iq.Attr(XmppConstants::QN_TO)), kClockEchoNs, true);
        AddText(*QueryOf(*reply, kClockEchoNs), kClockEchoNs, "timesync",
                ChildText(iq.FirstNamed(QName(kClockEchoNs, "query")), kClockEchoNs, "timesync"));
        return reply;
    }

    // The opponent wants a rematch too.
    std::unique_ptr<XmlElement> PlayAgain(const XmlElement& iq, std::size_t connection) {
        const std::string to(iq.Attr(XmppConstants::QN_TO));
        std::lock_guard guard(lock);
        const auto table = RunningTable(to, connection);
        Battle* b = table ? &battles[table->id] : nullptr;
        // A rematch can be asked for only once the result is out, since Wake looks at the rematch
        // time of finished battles alone.
        if (b == nullptr || !b->resultSent)
            return ErrorReply(iq, to, kPlayAgainNs, "No finished battle");
        Push(*table, "playagain.xml", {{"player", Opponent(*table)}});
        // The first request fixes the start. Repeated ones push the opponent's consent again but
        // do not put the start off.
        if (b->rematchAtMs == 0)
            b->rematchAtMs = Clock::NowMs() + BattleFamily::kRematchDelayMs;
        return Reply(iq, "result", table->id, kPlayAgainNs, false);
    }

    // Withdraws the rematch by setting its time back to 0, which a later PlayAgain can set anew.
    // The reply is a success even when there was nothing to withdraw.
    std::unique_ptr<XmlElement> CancelRematch(const XmlElement& iq, std::size_t connection) {
        const std::string bare = Jid(iq.Attr(XmppConstants::QN_TO)).BareJid().Str();
        {
            std::lock_guard guard(lock);
            if (RunningTable(bare, connection))
                if (auto it = battles.find(bare); it != battles.end())
                    it->second.rematchAtMs = 0;
        }
        auto reply = Reply(iq, "result", bare, kCancelRematchNs, true);
        AddText(*QueryOf(*reply, kCancelRematchNs), kCancelRematchNs, "id", bare);
        return reply;
    }

    // Repeats the player id and the block or unblock request to the client. The choice is not
    // remembered.
    std::unique_ptr<XmlElement> Chat(const XmlElement& iq, std::size_t) {
        const XmlElement* q = iq.FirstNamed(QName(kChatNs, "query"));
        auto reply =
            Reply(iq, "result", Jid(iq.Attr(XmppConstants::QN_TO)).BareJid().Str(), kChatNs, true);
        XmlElement& r = *QueryOf(*reply, kChatNs);
        AddText(r, kChatNs, "playerid", ChildText(q, kChatNs, "playerid"));
        for (const char* action : {"block", "unblock"}) {
            if (HasChild(q, kChatNs, action))
                AddText(r, kChatNs, action, "");
        }
        return reply;
    }

    // Gives the same figures whichever player is asked about: the money of the opponent's
    // properties and fixed counts of games.
    std::unique_ptr<XmlElement> PlayerInfo(const XmlElement& iq, std::size_t) {
        auto reply = Reply(iq, "result", Jid(iq.Attr(XmppConstants::QN_TO)).BareJid().Str(),
                           kPlayerInfoNs, true);
        XmlElement& r = *QueryOf(*reply, kPlayerInfoNs);
        AddText(r, kPlayerInfoNs, "money", opponent.at("money"));
        AddText(r, kPlayerInfoNs, "wins", "12");
        AddText(r, kPlayerInfoNs, "totalgames", "30");
        AddText(r, kPlayerInfoNs, "unblocked", "");
        return reply;
    }

    std::unique_ptr<XmlElement> Catalogue(const XmlElement& iq, std::size_t) {
        auto reply = Reply(iq, "result", options.gameDomain, kCatalogueNs, false);
        // The fixture holds the query's contents without a root. Wrapping them here also puts
        // unprefixed elements into the catalogue namespace, which the search for bundleurl depends
        // on.
        auto query = Parsed("<query xmlns=\"" + kCatalogueNs + "\">" +
                            DevServerFixture("battle/catalogue.xml") + "</query>");
        // The fixture's address stays unless the options give another.
        if (XmlElement* url = query ? query->FirstNamed(QName(kCatalogueNs, "bundleurl")) : nullptr;
            url != nullptr && !options.bundleUrl.empty())
            url->SetBodyText(options.bundleUrl);
        reply->AddElement(std::move(query));
        return reply;
    }

    // Confirms the chosen default by repeating it; nothing is kept.
    std::unique_ptr<XmlElement> Deck(const XmlElement& iq, std::size_t) {
        auto reply = Reply(iq, "result", std::string(iq.Attr(XmppConstants::QN_TO)), kDeckNs, true);
        AddText(*QueryOf(*reply, kDeckNs), kDeckNs, "default_ele",
                ChildText(iq.FirstNamed(QName(kDeckNs, "query")), kDeckNs, "default_ele"));
        return reply;
    }
};

BattleFamily::BattleFamily(DevServer& server, const TableFamily& tables,
                           BattleFamilyOptions options)
    : state_(std::make_shared<State>()) {
    // State is filled in completely before a handler is registered or the timer starts, because
    // both read these fields without setting them up. The server is kept as a plain pointer and
    // must outlive their use of it.
    state_->server = &server;
    state_->tables = tables.Lister();
    state_->rematch = tables.Rematcher();
    state_->options = std::move(options);
    state_->battle = Properties(DevServerFixture("battle/battle.properties"));
    state_->opponent = Properties(DevServerFixture("table/opponent.properties"));
    state_->schedule = Schedule(DevServerFixture("battle/schedule.txt"));
    using Handler = std::unique_ptr<XmlElement> (State::*)(const XmlElement&, std::size_t);
    // Pairs each namespace with the State method that answers it; all these methods have the same
    // signature so that one table can hold them. A new request type needs a line here.
    const std::pair<const std::string*, Handler> handlers[] = {
        {&kSpawnNs, &State::Deploy},        {&kLogNs, &State::Log},
        {&kSaveNs, &State::Save},           {&kBuySpellNs, &State::BuySpell},
        {&kBuySlotNs, &State::BuySlot},     {&kClockEchoNs, &State::ClockEcho},
        {&kPlayAgainNs, &State::PlayAgain}, {&kCancelRematchNs, &State::CancelRematch},
        {&kChatNs, &State::Chat},           {&kPlayerInfoNs, &State::PlayerInfo},
        {&kCatalogueNs, &State::Catalogue}, {&kDeckNs, &State::Deck},
    };
    for (const auto& [ns, handler] : handlers) {
        // Each responder holds its own share of State, so one still registered after this object
        // is destroyed finds it alive.
        server.SetConnectionResponder(
            *ns, [state = state_, handler = handler](const XmlElement& iq, std::size_t connection) {
                return ((*state).*handler)(iq, connection);
            });
    }
    // Only a battle the server runs itself needs the timer. Without it nothing calls Wake, so the
    // result waits for the last upload.
    if (state_->options.runBattle)
        timer_ = std::thread([state = state_] { state->RunTimer(); });
}

// Stops the timer and waits for it. The flag is set under the lock, so the timer cannot miss it
// between testing it and going to sleep, and the lock is released before the join, because the
// timer needs it to leave its wait.
BattleFamily::~BattleFamily() {
    {
        std::lock_guard guard(state_->lock);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    if (timer_.joinable())
        timer_.join();
}

// Empty for an unknown table, before the last upload, and for a battle without a core. A rematch
// erases the battle and its comparison with it.
std::optional<LogComparison> BattleFamily::Comparison(const std::string& table) const {
    std::lock_guard guard(state_->lock);
    const auto it = state_->battles.find(table);
    return it == state_->battles.end() ? std::nullopt : it->second.comparison;
}

// Returns a copy made under the lock, so the caller can read it while further uploads arrive.
std::vector<BattleFamily::Upload> BattleFamily::Uploads() const {
    std::lock_guard guard(state_->lock);
    return state_->uploads;
}

}  // namespace mavrel
