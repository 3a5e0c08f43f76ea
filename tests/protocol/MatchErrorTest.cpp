#include "protocol/DormantTestKit.h"
#include "protocol/match/ActiveTableGetTask.h"
#include "protocol/match/BuySaveCharacterSlotTask.h"
#include "protocol/match/BuySpellNotifierTask.h"
#include "protocol/match/CancelJoinPublicTableTask.h"
#include "protocol/match/CharacterDeckSelectTask.h"
#include "protocol/match/CreatePrivateZolviGameTableTask.h"
#include "protocol/match/GameChatActionsTask.h"
#include "protocol/match/GetCancelRematch.h"
#include "protocol/match/GetCharacterDetailsTask.h"
#include "protocol/match/GetPlayerInfoTask.h"
#include "protocol/match/JoinPublicTableTask.h"
#include "protocol/match/PlayerLeaveTableTask.h"
#include "protocol/match/ReplyInviteToPrivateTableTask.h"
#include "protocol/match/SaveCharacterTask.h"
#include "protocol/match/SendPlayerDestroyedTask.h"
#include "protocol/match/SyncTimeTask.h"
#include "protocol/match/playerSpawnTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const Jid kServer(kGameDomain);
const std::string kTable = "table7@game.chat.test";

// Subscribes the lines to the task's error event and, when asked, builds the
// request.
using Wire = std::function<void(ProtocolRequestTask&, EventLines&, bool build)>;

template <class T, class Subscribe, class Build>
Wire Request(Subscribe subscribe, Build build) {
    return [subscribe, build](ProtocolRequestTask& task, EventLines& lines, bool built) {
        auto& t = static_cast<T&>(task);
        subscribe(t, lines);
        if (built) {
            EXPECT_EQ(build(t), XMPP_RETURN_OK);
        }
    };
}

// One match request: its namespace, how it is made and the line its error
// event writes for every way the request ends without an answer.
struct MatchErrorCase {
    const char* name;
    std::string ns;
    std::function<std::shared_ptr<ProtocolRequestTask>(XmppClient*)> make;
    Wire wire;
    std::string errorLine;
    // A result is the whole answer, with or without its query.
    bool anyResultAnswers = false;
};

template <class T>
std::function<std::shared_ptr<ProtocolRequestTask>(XmppClient*)> Of() {
    return [](XmppClient* c) { return std::make_shared<T>(c); };
}

PlayerSpawnInfo Deploy() {
    PlayerSpawnInfo d;
    d.cardId = "2003";
    d.cardSelected = std::vector<std::int32_t>{4, 17, 30};
    return d;
}

using Text = GenericEventArgs1<std::string>;
using Refusal = GenericEventArgs1<PlayerSpawnErrorInfo>;
using Offers = GenericEventArgs3<std::string, bool, bool>;

std::string Line(const Refusal& e) {
    return "card " + e.data_.characterId_ + ": " + e.data_.errorStr;
}
std::string Line(const Offers& e) {
    return e.data1_ + (e.data2_ ? " gems" : "") + (e.data3_ ? " video" : "");
}

const MatchErrorCase kCases[] = {
    {"Deploy", "prux:iq:spawn:character", Of<playerSpawnTask>(),
     Request<playerSpawnTask>(
         [](auto& t, EventLines& l) {
             t.OnPlayerSpawnError.Add([&l](Task*, const Refusal& e) { l.Add(Line(e)); });
         },
         [](auto& t) { return t.sendPlayerSpawn(Jid(kTable), Deploy()); }),
     "card 2003: Error occured while spawing player"},
    {"Save", "prux:iq:save:character", Of<SaveCharacterTask>(),
     Request<SaveCharacterTask>(
         [](auto& t, EventLines& l) {
             t.OnPlayerSavedError.Add([&l](Task*, const Refusal& e) { l.Add(Line(e)); });
         },
         [](auto& t) {
             SaveCharacterStruct s;
             s.elementId = 12;
             return t.sendPlayerSpawn(Jid(kTable), s);
         }),
     "card 12: Error occured while spawing player"},
    {"BuySpell", "prux:iq:buyspell", Of<BuySpellNotifierTask>(),
     Request<BuySpellNotifierTask>(
         [](auto& t, EventLines& l) {
             t.OnBuySpellError.Add([&l](Task*, const Text& e) { l.Add(e.data_); });
         },
         [](auto& t) { return t.sendBuySpell(Jid(kTable), 5); }),
     "Error occured while buying spells"},
    {"BuySaveSlot", "prux:iq:buysavecharslot", Of<BuySaveCharacterSlotTask>(),
     Request<BuySaveCharacterSlotTask>(
         [](auto& t, EventLines& l) {
             t.OnBuySaveCharSlotError.Add([&l](Task*, const Text& e) { l.Add(e.data_); });
         },
         [](auto& t) { return t.sendBuySpell(Jid(kTable), 5); }),
     "Error occured while buying spells"},
    {"LogUpload", "prux:iq:clientsync", Of<SendPlayerDestroyedTask>(),
     Request<SendPlayerDestroyedTask>(
         [](auto& t, EventLines& l) {
             t.OnSendPlayerDestroyedError.Add([&l](Task*, const Text& e) { l.Add(e.data_); });
         },
         [](auto& t) {
             CharacterDestroyedInfo log;
             log.tableId = kTable;
             log.fileText = "AAAA";
             return t.sendSendPlayerDestroyed(kServer, log);
         }),
     "Error occured while spawing character."},
    {"ClockSync", "prux:iq:time:sync2", Of<SyncTimeTask>(),
     Request<SyncTimeTask>(
         [](auto& t, EventLines& l) {
             t.OnSyncTimeError.Add([&l](Task*, const Text& e) { l.Add(e.data_); });
         },
         [](auto& t) { return t.sendSyncTime(Jid(kTable), "1200"); }),
     "Error occured while Sync."},
    {"Join", "prux:iq:jointable", Of<JoinPublicTableTask>(),
     Request<JoinPublicTableTask>(
         [](auto& t, EventLines& l) {
             t.OnJoinError.Add([&l](Task*, const Offers& e) { l.Add("join:" + Line(e)); });
         },
         [](auto& t) { return t.JoinPublicTable(kServer, "android", TableData{}); }),
     "join:"},
    {"Create", "prux:iq:createtable", Of<CreatePrivateZolviGameTableTask>(),
     Request<CreatePrivateZolviGameTableTask>(
         [](auto& t, EventLines& l) {
             t.onCreatePriveteTableError.Add([&l](Task*, const Offers& e) { l.Add(Line(e)); });
         },
         [](auto& t) {
             return t.CreatePrivateZolviGameTable(TableData{}, kServer, "android", "");
         }),
     "Error occured while creating private table. Please try again."},
    {"Leave", "prux:iq:leavetable", Of<PlayerLeaveTableTask>(),
     Request<PlayerLeaveTableTask>(
         [](auto& t, EventLines& l) {
             t.OnPlayerLeaveTableError.Add([&l](Task*, const Text& e) { l.Add(e.data_); });
         },
         [](auto& t) { return t.LeaveTable(kTable); }),
     "Error occured while leaving game"},
    {"ActiveTable", "game:iq:activetable", Of<ActiveTableGetTask>(),
     Request<ActiveTableGetTask>(
         [](auto& t, EventLines& l) {
             t.OnActiveTableRetrieveError.Add(
                 [&l](Task*, const Text& e) { l.Add("active:" + e.data_); });
         },
         [](auto& t) { return t.GetActiveTables(kServer); }),
     "active:"},
    {"CancelJoin", "prux:iq:canceljoin", Of<CancelJoinPublicTableTask>(),
     Request<CancelJoinPublicTableTask>(
         [](auto& t, EventLines& l) {
             t.OnCancelJoinError.Add([&l](Task*, const Text& e) { l.Add(e.data_); });
         },
         [](auto& t) { return t.CancelJoinPublicTable(kServer, "t1", "android"); }),
     "not canceled"},
    {"DefaultDeck", "prux:iq:default:character", Of<CharacterDeckSelectTask>(),
     Request<CharacterDeckSelectTask>(
         [](auto& t, EventLines& l) {
             t.OnCharacterSetToDefaultError.Add(
                 [&l](Task*, const GenericEventArgs2<std::string, std::string>& e) {
                     l.Add(e.data2_ + ": " + e.data1_);
                 });
         },
         [](auto& t) { return t.sendCharacterToDefault(kServer, "1,2,3"); }),
     "1,2,3: Error occured while spawing player", true},
    {"CancelRematch", "prux:iq:cancelrematch", Of<GetCancelRematch>(),
     Request<GetCancelRematch>(
         [](auto& t, EventLines& l) {
             t.OnCancelRematchError.Add([&l](Task*, const Text& e) { l.Add(e.data_); });
         },
         [](auto& t) { return t.CancelRematch(Jid(kTable)); }),
     "Can't retrive from server."},
    {"Catalogue", "prux:iq:characterDetails", Of<GetCharacterDetailsTask>(),
     Request<GetCharacterDetailsTask>(
         [](auto& t, EventLines& l) {
             t.OnGetCharacterError.Add([&l](Task*, const Text& e) { l.Add(e.data_); });
         },
         [](auto& t) { return t.GetZolviGameCharacterDetails(kServer); }),
     "Can't retrive game levels from server."},
    {"PlayerInfo", "prux:iq:playerinfo", Of<GetPlayerInfoTask>(),
     Request<GetPlayerInfoTask>(
         [](auto& t, EventLines& l) {
             t.OnPlayerInfoError.Add(
                 [&l](Task*, const GenericEventArgs1<GetPlayerInfoTaskData>& e) {
                     l.Add("info of " + e.data_.player + " at " + e.data_.tableId.Str());
                 });
         },
         [](auto& t) { return t.GetPlayerInfo(Jid(kTable), "bot7"); }),
     "info of bot7 at " + kTable},
    {"ChatAction", "game:iq:chatactions", Of<GameChatActionsTask>(),
     Request<GameChatActionsTask>(
         [](auto& t, EventLines& l) {
             t.OnChatActionError.Add([&l](Task*, const GenericEventArgs1<GameChatActionStruct>& e) {
                 l.Add("chat at " + e.data_.m_tableId);
             });
         },
         [](auto& t) { return t.PerformAction(kTable, "bot7", "block"); }),
     "chat at " + kTable},
    {"InviteAnswer", "prux:iq:invitereply", Of<ReplyInviteToPrivateTableTask>(),
     Request<ReplyInviteToPrivateTableTask>(
         [](auto& t, EventLines& l) {
             t.OnReplyInviteToPrivateTableError.Add(
                 [&l](Task*, const GenericEventArgs2<std::string, std::string>& e) {
                     l.Add(e.data1_ + ": " + e.data2_);
                 });
         },
         [](auto& t) {
             return t.ReplyInvite(InviteReply{kTable, "p2", true, ""});
         }),
     kTable + ": Table Has been killed."},
};

class MatchErrorTest : public ProtocolTest, public ::testing::WithParamInterface<MatchErrorCase> {
protected:
    void SetUp() override {
        // The test plays the server's part for the request.
        server.SetResponder(GetParam().ns, [](const XmlElement&) { return nullptr; });
        ProtocolTest::SetUp();
    }
    std::shared_ptr<ProtocolRequestTask> Start(EventLines& lines, bool build = true) {
        const std::size_t before = server.Stanzas().size();
        std::shared_ptr<ProtocolRequestTask> task;
        OnNet([&] {
            task = GetParam().make(client());
            GetParam().wire(*task, lines, build);
            task->Start();
        });
        if (build) {
            EXPECT_TRUE(ServerGot(before + 1));
        }
        return task;
    }
    bool Done(const std::shared_ptr<ProtocolRequestTask>& task) {
        bool done = false;
        OnNet([&] { done = task->IsDone(); });
        return done;
    }
};

// The match model sends one request at a time and waits for its answer: a
// request that ends without one of its events holds the battle's later
// requests for ever.
TEST_P(MatchErrorTest, EveryWayARequestEndsUnansweredRaisesItsError) {
    const MatchErrorCase& c = GetParam();
    struct Ending {
        const char* name;
        std::string reply;  // "{id}" stands for the request's id
    };
    const Ending endings[] = {
        {"bare result", Iq("result", "{id}", kTable, "")},
        {"result with another namespace's query", Iq("result", "{id}", kTable, Query("x:other"))},
    };
    for (const Ending& e : endings) {
        if (c.anyResultAnswers)
            break;
        SCOPED_TRACE(e.name);
        EventLines lines;
        auto task = Start(lines);
        std::string reply = e.reply;
        reply.replace(reply.find("{id}"), 4, task->RequestId());
        Push(reply);
        EXPECT_EQ(lines.All(), std::vector<std::string>{c.errorLine});
        EXPECT_TRUE(WaitUntil([&] { return Done(task); }));
    }
    {
        // No type: no result, so the error event at once, not the time-out.
        SCOPED_TRACE("reply without a type");
        EventLines lines;
        auto task = Start(lines);
        Push("<iq id=\"" + task->RequestId() + "\" from=\"" + kTable + "\"/>");
        EXPECT_EQ(lines.All().size(), 1u);
        EXPECT_TRUE(WaitUntil([&] { return Done(task); }));
    }
    {
        SCOPED_TRACE("never built");
        EventLines lines;
        auto task = Start(lines, false);
        ASSERT_TRUE(WaitUntil([&] { return Done(task); }));
        Settle();
        EXPECT_EQ(lines.All().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(MatchRequests, MatchErrorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mavrel
