/*
 * Supplies the match session tests with a fake session, controller, screens and shell, and with
 * builders for a small table. The fixture registers the first three, and Start passes a snapshot
 * to the hub and returns the game published afterwards. Requests that the match sends outwards end
 * in lists of the fakes, which the tests compare as plain strings. Registration is global, so the
 * fixture depends on its member order going up and on its destructor coming down.
 */
#pragma once

#include "app/Seam.h"
#include "app/Shell.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/FriendStore.h"
#include "match/session/AppDelegate.h"
#include "match/session/MatchController.h"
#include "match/session/MatchScreens.h"
#include "match/session/ZolviDemoGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel::matchtest {

// Bare addresses: the seats and the session user append a resource such as "/phone", while lookups
// and events may use the bare form.
inline constexpr const char* kTable = "t1@table.example";
inline constexpr const char* kMe = "me@chat.example";
inline constexpr const char* kOpp = "opp@chat.example";

// The signed-in player and the friend store, as the controller would give
// them.
class FakeSession : public CurrentSession {
public:
    FakeSession()
        : user(std::make_shared<CurrentUser>(Gender::Male, "Me", "me",
                                             std::string(kMe) + "/phone")) {}
    // The pointer stays owned by this object, so it must not be used after the session is gone.
    CurrentUser* GetCurrentUser() override { return user.get(); }
    FriendStore* GetFriendStore() override { return &store; }
    bool isCurrentUser(std::string_view address) override {
        return user->FriendJid() && user->FriendJid()->BareJid().Str() == address;
    }

    std::shared_ptr<CurrentUser> user;
    FriendStore store;
};

// Records each request the match hands over as "kind:detail"; `connected`
// false makes every request fail to go out.
class RecordingController : public MatchController {
public:
    // The unnamed first argument does not reach the record, so a test cannot tell from `calls`
    // which table a spawn was sent to.
    bool sendPlayerSpawnData(const Jid&, const PlayerSpawnInfo& s) override {
        return Add("spawn:" + s.cardId);
    }
    bool sendCharacterSavedData(const Jid&, const SaveCharacterStruct& s) override {
        return Add("save:" + std::to_string(s.elementId));
    }
    bool sendTimeSyncData(const Jid&, const std::string& t) override { return Add("time:" + t); }
    bool sendCharacterDestroyedData(const Jid&, const CharacterDestroyedInfo& l) override {
        return Add("log:" + l.fileText);
    }
    bool sendBuySpell(const Jid&, std::int32_t g) override {
        return Add("spell:" + std::to_string(g));
    }
    bool sendBuySaveCharSlot(const Jid&, std::int32_t g) override {
        return Add("slot:" + std::to_string(g));
    }
    bool PlayAgain(const Jid& t) override { return Add("again:" + t.Str()); }
    bool cancelRematch(const std::string& t) override { return Add("cancel:" + t); }
    bool leaveTable(const std::string& t) override { return Add("leave:" + t); }
    bool PlayerInfo(const Jid&, const std::string& p) override { return Add("info:" + p); }
    bool setGameChatAction(const std::string&, const std::string& p,
                           const std::string& a) override {
        return Add("chat:" + p + "|" + a);
    }
    bool PlayerBetset(const std::string&, const std::string& bet) override {
        return Add("bet:" + bet);
    }
    // Goes to its own list and returns nothing, so `connected` has no influence on it. From "a" to
    // "b" with name "N" and text "hi" is kept as "a>b|N|hi"; the message type and the flag are
    // dropped.
    void addChatToDataBase(const std::string& from, const std::string& to, const std::string& name,
                           GameMessageType, const std::string& text, bool) override {
        stored.push_back(from + ">" + to + "|" + name + "|" + text);
    }
    void GetVCard(const std::string& user, const std::string&, const std::string&) override {
        vcards.push_back(user);
    }

    // Records before it answers, so a request refused because `connected` is false still appears
    // in `calls`.
    bool Add(std::string call) {
        calls.push_back(std::move(call));
        return connected;
    }

    bool connected = true;
    std::vector<std::string> calls;
    std::vector<std::string> stored;
    std::vector<std::string> vcards;
};

class FakeScreens : public MatchScreens {
public:
    bool HasGameViewController() override { return viewController; }
    // Keeps shared ownership, so a game handed over stays alive in this list even after another
    // one, or null, is published.
    void setZolviGame(const std::shared_ptr<ZolviDemoGame>& g) override { handed.push_back(g); }
    void hideRematchNotification() override { ++rematchHidden; }
    void loadLoadingScene() override { ++loadingScenes; }
    void showActionBarNotification(const std::string&, const std::string& message,
                                   const std::vector<std::uint8_t>&) override {
        notices.push_back(message);
    }

    // The answer to HasGameViewController; a test that needs the other case must change it before
    // the hub asks.
    bool viewController = true;
    std::vector<std::shared_ptr<ZolviDemoGame>> handed;
    int rematchHidden = 0;
    int loadingScenes = 0;
    std::vector<std::string> notices;
};

// Sets three fields and leaves the others at their defaults for the test to fill in. An empty
// address and name stand for an unoccupied seat.
inline SeatInfoStruct Seat(std::int32_t index, const std::string& jid, const std::string& name) {
    SeatInfoStruct seat;
    seat.m_index = index;
    seat.m_playerJid = jid;
    seat.m_playerName = name;
    return seat;
}

// A two-seat battle table: the local player at seat 1, the opponent at 2.
inline ZolviGameTableInfoStruct Table(const std::string& id = kTable,
                                      const std::string& state = "send_start_time_done") {
    ZolviGameTableInfoStruct t;
    t.m_tableId = id;
    t.m_maxPlayers = "2";
    t.m_tableState = state;
    t.m_seats = {Seat(1, std::string(kMe) + "/phone", "Me"),
                 Seat(2, std::string(kOpp) + "/x", "Opp")};
    return t;
}

// The hub with a fake session, controller and screens registered; every
// animation the model hands out is kept as "tail:N" or "head:N".
class MatchSessionTest : public ::testing::Test {
protected:
    // The handlers can be added in the body because the hub and the list are constructed by then.
    // The number kept is the event's enum value, so "tail:10" depends on the order of that enum.
    MatchSessionTest() {
        hub.OnUpdateUIOnNetworkEvent.Add([this](const ZolviGameAnimations& a) {
            animations.push_back("tail:" + std::to_string(static_cast<int>(a.m_event)));
        });
        hub.OnFastUpdateUIOnNetworkEvent.Add([this](const ZolviGameAnimations& a) {
            animations.push_back("head:" + std::to_string(static_cast<int>(a.m_event)));
        });
    }
    // The body runs before the members are destroyed, so the published game is released while the
    // fakes still exist. Without the second call the global registration would keep pointing at a
    // destroyed session in the next test.
    ~MatchSessionTest() override {
        ZolviDemoGame::Publish(nullptr);
        CurrentSession::Register(nullptr);
    }

    // May be called again in one test, which sends another snapshot through the same hub. The
    // result is whatever is published at that moment.
    std::shared_ptr<ZolviDemoGame> Start(const ZolviGameTableInfoStruct& table = Table()) {
        hub.OnTableInformationReceived(table);
        return ZolviDemoGame::getInstance();
    }

    // Members are built in this order and destroyed in reverse: the fakes must precede the seams
    // that are built from them, and the hub follows both so that it is gone before they are.
    FakeSession session;
    RecordingController controller;
    FakeScreens screens;
    ScopedSeam<MatchController> controllerSeam{controller};
    ScopedSeam<MatchScreens> screensSeam{screens};
    // The comma expression runs Register during member initialisation, ahead of the hub's
    // construction; the stored true is just a carrier for that call.
    bool registered = (CurrentSession::Register(&session), true);
    AppDelegate hub;
    std::vector<std::string> animations;
};

// The shell as the match sees it: the dialogs, notices and scene switches
// it was asked for.
class RecordingShell : public Shell {
public:
    void showWaitingForServerUI(const std::string&) override {}
    void hideWaitingForServerUI() override {}
    using Shell::showDialog;
    // Declaring this override would hide other showDialog overloads of the base, hence the using
    // line. The type is appended as its enum number.
    void showDialog(const std::string& heading, const std::string& text, DialogType type) override {
        dialogs.push_back(heading + "|" + text + "|" + std::to_string(static_cast<int>(type)));
    }
    void showNotification(const std::string& text, bool, NotificationType) override {
        notices.push_back(text);
    }
    void queueAdminMessage(const std::string&, const std::string&, const std::string&) override {}
    void changeLoadingText(const std::string&) override {}
    void updateDataLoading(float) override {}
    // Each pair holds force first and noConnection second.
    void checkIfSwitchToMainScene(bool force, bool noConnection) override {
        switches.push_back({force, noConnection});
    }
    // This answer and the fill below are constants: updateDataLoading does not move them.
    int ActiveSceneIndex() override { return 1; }
    float DataLoadingFill() override { return 1; }

    std::vector<std::string> dialogs;
    std::vector<std::string> notices;
    std::vector<std::pair<bool, bool>> switches;
};

}  // namespace mavrel::matchtest
