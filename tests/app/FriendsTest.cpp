/*
 * Checks what the controller does with friend lists, invitations, private chat and avatar
 * pictures. One fixture logs a guest in to the test server, pushes friend lists over the
 * connection and serves the pictures from a loopback HTTP server. The other never logs in: it
 * queues callbacks by hand with Enqueue and lets Step handle them. The Graph picture test stands
 * alone, with a manual clock for its retry delay.
 */
#include "app/ControllerHarness.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Clock.h"
#include "device/Config.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "session/VCardManager.h"
#include "testkit/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using C = CallbackMessages;
using Bytes = std::vector<std::uint8_t>;

// Eight bytes of PNG signature followed by plain text. The tests expect it to be stored and shown
// although it could not be decoded, so the signature is what makes it count as a picture here.
const std::string kPicture = std::string("\x89PNG\r\n\x1a\n", 8) + "picture-bytes";

struct Entry {
    std::string id, name, address, picture, status, facebookId;
};

// The server's friend-list push, as the contacts listener takes it.
std::string ContactsPush(const std::string& id, const std::vector<Entry>& entries) {
    // Values are pasted in without XML escaping, so names, addresses and picture URLs in the tests
    // must not contain markup characters such as & or <.
    std::string text = "<iq type=\"set\" id=\"" + id + "\" from=\"" +
                       ZolviGameJabber::GAME_SERVER().Domain() +
                       "\"><query xmlns=\"zolvi:game:contacts\">";
    for (const Entry& e : entries) {
        text += "<friend><name>" + e.name + "</name><fb_id>" + e.id + "</fb_id><jabber_id>" +
                e.address + "</jabber_id><vcard>" + e.picture + "</vcard><status>" + e.status +
                "</status>";
        // A friend without a Facebook id gets no element at all, instead of an empty one.
        if (!e.facebookId.empty())
            text += "<facebookid>" + e.facebookId + "</facebookid>";
        text += "</friend>";
    }
    return text + "<end/></query></iq>";
}

class FriendsOnlineTest : public ::testing::Test {
protected:
    // The harness takes the port of a server that is already running, which is why peer is
    // declared before h. The extra "2" in the body of /bo2.png lets a test tell which of Bo's two
    // pictures arrived.
    FriendsOnlineTest() : h(peer.port) {
        pictures.Serve("/me.png", kPicture);
        pictures.Serve("/bo.png", kPicture);
        pictures.Serve("/bo2.png", kPicture + "2");
        pictures.Serve("/cy.png", kPicture);
    }

    void SetUp() override {
        app.doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
        ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
        // Both values exist only after the login. List() needs them to build the row that the
        // controller must recognise as the user's own.
        me = app.GetCurrentUser()->FriendId();
        myAddress = peer.server.BoundJid();
    }

    // Pushes the list and runs frames until it is handled and every picture
    // download it started has ended.
    void Push(const std::vector<Entry>& entries) {
        // Read before the push, so that the wait is for one more callback than so far: with three
        // handled, the push gets the id "f3" and the wait ends at four.
        const std::size_t handled = h.Handled("MSG_FRIEND_LIST");
        peer.server.Push(ContactsPush("f" + std::to_string(handled), entries));
        ASSERT_TRUE(h.StepUntilHandled("MSG_FRIEND_LIST", handled + 1));
        // Has to follow the wait for the callback. Before the list is handled no download has
        // started, and a pending count of zero would end this wait too early.
        ASSERT_TRUE(h.StepUntil([&] { return app.Pictures().Pending() == 0; }));
    }

    // Four rows for four cases: the user's own entry, Bo with a variable picture and status, Cy
    // with an empty status, and an entry without an id that must be skipped.
    std::vector<Entry> List(const std::string& boPicture, const std::string& boStatus) {
        return {
            {me, "Me", myAddress, pictures.Url("/me.png"), "online", ""},
            {"bo", "Bo", "bo@chat.test", pictures.Url(boPicture), boStatus, "fb-bo"},
            {"cy", "Cy", "cy@chat.test", pictures.Url("/cy.png"), "", ""},
            {"", "Nobody", "nobody@chat.test", "", "online", ""},
        };
    }

    // Order matters: h is built from peer.port and app refers into h, so each must come after the
    // one it uses. On the way out the harness is destroyed before the server.
    LoginServer peer;
    ControllerHarness h;
    MainApp& app = *h.app;
    testkit::LoopbackHttpServer pictures;
    std::string me;
    std::string myAddress;
};

TEST_F(FriendsOnlineTest, TheListUpdatesTheUserAndTheKnownFriendAndAddsTheNewOne) {
    auto& store = app.GetFriendStoreRef();
    // Bo is known beforehand under an old name and without an address, so the push has to update
    // an existing friend, while Cy has to be created.
    store.AddFriend(std::make_shared<Friend>(Gender::Unknown, "Old Bo", "bo", ""));
    int retrieved = 0;
    app.OnFriendListRetrieved.Add([&] { ++retrieved; });
    Push(List("/bo.png", "online"));

    EXPECT_EQ(retrieved, 1);
    CurrentUser& user = *app.GetCurrentUser();
    EXPECT_EQ(user.FriendName(), "Me");
    EXPECT_EQ(user.FriendJid()->Str(), myAddress);
    EXPECT_TRUE(user.IsOnline());
    EXPECT_EQ(user.ImageUrl, pictures.Url("/me.png"));
    // The own entry never becomes a friend; the empty id is skipped.
    ASSERT_EQ(store.RealBuddyList().size(), 2u);
    EXPECT_EQ(store.GetFriend(me), nullptr);
    auto bo = store.GetFriend("bo");
    auto cy = store.GetFriend("cy");
    ASSERT_TRUE(bo && cy);
    EXPECT_EQ(bo->FriendName(), "Bo");
    EXPECT_EQ(bo->FacebookId, "fb-bo");
    EXPECT_EQ(bo->FriendJid()->Str(), "bo@chat.test");
    EXPECT_EQ(cy->FriendJid()->Str(), "cy@chat.test");
    // Online friends first.
    EXPECT_EQ(store.RealBuddyList().front(), bo);
    // Only the known friend's change of presence is announced.
    EXPECT_EQ(h.shell.Calls("notify:"), (std::vector<std::string>{"notify:Bo is online"}));

    // Each picture was fetched once and is shown.
    for (const char* path : {"/me.png", "/bo.png", "/cy.png"})
        EXPECT_EQ(pictures.RequestsFor(path), 1) << path;
    // Checked with ASSERT because the next line dereferences the image.
    ASSERT_TRUE(user.AvatarImage() && bo->AvatarImage() && cy->AvatarImage());
    EXPECT_EQ(std::string(bo->AvatarImage()->begin(), bo->AvatarImage()->end()), kPicture);
}

TEST_F(FriendsOnlineTest, APictureIsFetchedAgainOnlyWhenItsAddressChanges) {
    Push(List("/bo.png", "online"));
    const int first = pictures.Requests();
    // One request each for the user, Bo and Cy; the entry without an id has no picture address
    // either.
    EXPECT_EQ(first, 3);

    // The same list: every picture comes from the cache.
    Push(List("/bo.png", ""));
    EXPECT_EQ(pictures.Requests(), first);
    // An empty status counts as offline, so going from "online" to "" is a change of presence and
    // is announced.
    EXPECT_EQ(h.shell.Calls("notify:").back(), "notify:Bo is offline");
    auto bo = app.GetFriendStoreRef().GetFriend("bo");
    ASSERT_TRUE(bo->AvatarImage());

    // A new address for one friend fetches only that picture.
    Push(List("/bo2.png", ""));
    EXPECT_EQ(pictures.Requests(), first + 1);
    EXPECT_EQ(pictures.RequestsFor("/bo2.png"), 1);
    // bo was looked up before this push and already shows the new picture: the store updates the
    // existing Friend object and does not replace it.
    EXPECT_EQ(std::string(bo->AvatarImage()->begin(), bo->AvatarImage()->end()), kPicture + "2");

    // Every file sits inside the avatar folder under a digest name.
    const auto file = app.AvatarFile("bo@chat.test", false);
    EXPECT_EQ(file.parent_path(), std::filesystem::path(AppData::AVATAR_DIRECTORY()));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_TRUE(std::filesystem::is_regular_file(app.AvatarFile(myAddress, true)));
}

TEST_F(FriendsOnlineTest, ADownloadThatIsNotAPictureWritesNothing) {
    // Replaces the answer set up in the constructor. The address still ends in .png and the
    // request succeeds, so the content alone decides that nothing is written.
    pictures.Serve("/bo.png", "<html>not a picture</html>");
    Push(List("/bo.png", "online"));
    EXPECT_FALSE(std::filesystem::exists(app.AvatarFile("bo@chat.test", false)));
    // Bo is left with the default picture, so a rejected download does not leave the friend
    // without an image.
    EXPECT_EQ(app.GetFriendStoreRef().GetFriend("bo")->AvatarImage(), Friend::DEFAULT_IMAGE_MALE());
}

// Works without a login: the user and one friend, Bo, are put in directly, and callbacks are
// queued by hand. The harness keeps its default port, as no server is involved.
class FriendsTest : public ::testing::Test {
protected:
    FriendsTest() {
        app.SetCurrentUser(
            std::make_shared<CurrentUser>(Gender::Unknown, "Me", "me", "me@chat.test/res"));
        app.GetFriendStoreRef().AddFriend(
            std::make_shared<Friend>(Gender::Unknown, "Bo", "bo", "bo@chat.test"));
    }
    ~FriendsTest() override {
        // The fetch queue and the network flag are static and outlive the fixture, so what one
        // test leaves there would reach the next.
        VCardManager::Clear();
        DeviceNetworkInformation::IsNetworkAvailable = true;
    }

    class Hub : public QuietHub {
    public:
        void OnMessageReceived(const Jid& from, const std::string& text, MessageReceivedType,
                               bool) override {
            // Recorded under the bare address, so the sender's resource, such as /phone, does not
            // show up in the record.
            messages.push_back(from.BareJid().Str() + ":" + text);
        }
        void onInvitationChanged(const Jid& table) override { changed.push_back(table.Str()); }
        std::vector<std::string> messages, changed;
    };

    void Invite(const std::string& table, const std::string& stake, bool withdrawn) {
        // The sender comes with a resource and a pushed name that differs from the friend's. The
        // tests expect the dialog to say "Bo", so the name from the friend list wins over the
        // pushed one.
        app.Enqueue(C::MSG_FRIEND_INVITATION_RECEIVED, table, std::string("bo@chat.test/phone"),
                    std::string("Pushed Name"), stake, withdrawn);
        app.Step();
    }

    ControllerHarness h;
    MainApp& app = *h.app;
    Hub hub;
    // Declared after hub, so the seam is released before the hub it refers to is destroyed.
    ScopedSeam<MatchHub> hubSeam{hub};
};

TEST_F(FriendsTest, PrivateChatIsTakenOnlyFromFriends) {
    struct Case {
        const char* from;
        MessageReceivedType type;
        bool passes;
    };
    // Bo is matched as a friend despite the resource in his address. Eve is not in the list, so
    // her private message is dropped. The table is no friend either, but group chat is not
    // filtered.
    for (const Case& c : {Case{"bo@chat.test/phone", CHAT_MESSAGE, true},
                          Case{"eve@chat.test/x", CHAT_MESSAGE, false},
                          Case{"table1@game.chat.test", GROUPCHAT_MESSAGE, true}}) {
        SCOPED_TRACE(c.from);
        // Cleared for each case, so that the count below is that of one message.
        hub.messages.clear();
        app.Enqueue(C::MSG_MESSAGE_RECEIVED, MessageEventArgs(Jid(c.from), "hi", c.type, false));
        app.Step();
        EXPECT_EQ(hub.messages.size(), c.passes ? 1u : 0u);
    }
}

// A table pushed twice is shown twice and kept once; the list the server
// sends is appended whole and every invitation held is shown.
TEST_F(FriendsTest, InvitationsAreKeptOncePerTableAndEveryPushIsShown) {
    // The final 2 is the numeric DialogType as FakeShell records it. A dialog with buttons would
    // have one more field after it.
    const std::string dialog = "dialog:INVITATION|Bo has Challenged you for a battle !|2";
    Invite("table7@game.chat.test/t", "500", false);
    // The same table under another resource: the two addresses share their bare form, so the entry
    // is kept once and its stake goes from 500 to 600.
    Invite("table7@game.chat.test/other", "600", false);
    ASSERT_EQ(app.getGamesList().size(), 1u);
    EXPECT_EQ(app.getGamesList()[0]->BootValue(), 600);
    EXPECT_EQ(app.getGamesList()[0]->SenderName(), "Bo");
    EXPECT_EQ(h.shell.Calls("dialog:"), (std::vector<std::string>{dialog, dialog}));

    // A stake that is not a number changes nothing.
    Invite("table8@game.chat.test", "lots", false);
    EXPECT_EQ(app.getGamesList().size(), 1u);
    // A withdrawal of a table not in the list changes nothing either.
    Invite("table9@game.chat.test", "0", true);
    // Two entries, from the two table7 invitations. Neither the unreadable stake nor the
    // withdrawal of an unknown table told the hub, and the tables are reported by bare address.
    EXPECT_EQ(hub.changed,
              (std::vector<std::string>{"table7@game.chat.test", "table7@game.chat.test"}));
    Invite("table7@game.chat.test", "0", true);
    EXPECT_TRUE(app.getGamesList().empty());
    EXPECT_EQ(hub.changed.size(), 3u);

    // Puts one invitation back into the emptied list. The shell's record is then cleared, so that
    // the dialogs counted below come from the list callback.
    Invite("table7@game.chat.test", "500", false);
    h.shell.calls.clear();
    InvitationList list{std::make_shared<GameInvitationData>(Jid("table7@game.chat.test")),
                        std::make_shared<GameInvitationData>(Jid("table3@game.chat.test"))};
    // No sender name is set for Bo, who is in the friend list. Eve is not a friend, so her dialog
    // depends on the name set on the invitation itself.
    list[0]->SetSender(Jid("bo@chat.test"));
    list[1]->SetSender(Jid("eve@chat.test"));
    list[1]->SetSenderName("Eve");
    int retrieved = 0;
    app.OnInvitationListRetrieveSuccess.Add([&] { ++retrieved; });
    app.Enqueue(C::MSG_INVITATION_LIST_SUCCESS, list);
    app.Step();
    // One held plus two from the list. Table7 is now there twice, because the list is appended
    // without the merging that single pushes get.
    EXPECT_EQ(app.getGamesList().size(), 3u);
    EXPECT_EQ(h.shell.Calls("dialog:"),
              (std::vector<std::string>{
                  dialog, dialog, "dialog:INVITATION|Eve has Challenged you for a battle !|2"}));
    EXPECT_EQ(retrieved, 1);
}

TEST_F(FriendsTest, WithoutNetworkAFetchFailsAtOnceAndTheQueueMovesOn) {
    // No login: there is no network thread to ask.
    VCardManager::GetVCard("bo@chat.test", "", "chat.test", false);
    // The second request waits in the queue behind the first.
    VCardManager::GetVCard("cy@chat.test", "", "chat.test", false);
    EXPECT_TRUE(VCardManager::IsGettingVCard());
    // Two frames are enough for both fetches: the failure of the first lets the second start, and
    // that one fails in turn.
    app.Step();
    app.Step();
    EXPECT_FALSE(VCardManager::IsGettingVCard());
    EXPECT_TRUE(VCardManager::Queue().empty());
    EXPECT_EQ(h.Handled("MSG_FRIEND_VCARD_ERROR"), 2u);

    // The invitation list and the other requests report their error too.
    int errors = 0;
    app.OnInvitationListRetrieveError.Add([&] { ++errors; });
    // The second call returns false because the first request is still open; its error arrives
    // with the next Step.
    EXPECT_TRUE(app.GetGameInvitationsList());
    EXPECT_FALSE(app.GetGameInvitationsList());
    app.Step();
    EXPECT_EQ(errors, 1);
}

TEST_F(FriendsTest, APictureFetchedBesideTheQueueLeavesTheQueuesFetchOut) {
    // Switched back on by the fixture's destructor.
    DeviceNetworkInformation::IsNetworkAvailable = false;
    VCardManager::GetVCard("cy@chat.test", "", "chat.test", false);
    ASSERT_TRUE(VCardManager::Offered());
    // A friend list's picture address is fetched beside the queue; with no
    // network it ends at once, and the queue's fetch stays out.
    app.downloadFacebookPicFromURL("http://127.0.0.1:1/bo.png", Jid("bo@chat.test"), "", "h", true,
                                   false);
    ASSERT_TRUE(VCardManager::Offered());
    // Still the queue's own fetch: the end of Bo's download must not be taken for the end of Cy's.
    EXPECT_EQ(VCardManager::Offered()->UserId, "cy@chat.test");
    // The queue's own report releases it.
    app.Step();
    EXPECT_FALSE(VCardManager::IsGettingVCard());
}

TEST_F(FriendsTest, AVCardPictureIsStoredWithItsHashAndShown) {
    std::vector<std::string> shown;
    app.OnGetVcardSuccess.Add([&](const std::string& id, const Bytes&) { shown.push_back(id); });
    const Bytes picture(kPicture.begin(), kPicture.end());
    // The arguments used here are the address, the picture's hash, a file name that points outside
    // the folder, and the picture bytes.
    app.Enqueue(C::MSG_FRIEND_VCARD, std::string("bo@chat.test"), std::string("h1"),
                std::string("../../elsewhere.png"), std::optional<Bytes>(picture), std::string());
    app.Step();
    EXPECT_EQ(shown, (std::vector<std::string>{"bo@chat.test"}));
    // The server's file name is not used: the picture lands in the cache.
    EXPECT_TRUE(std::filesystem::is_regular_file(app.AvatarFile("bo@chat.test", false)));
    // The hash was stored with the picture, so "h1" needs no download, while a different hash
    // means the picture has changed.
    EXPECT_FALSE(app.isPicNeededDownload("bo@chat.test", "h1"));
    EXPECT_TRUE(app.isPicNeededDownload("bo@chat.test", "h2"));
    EXPECT_EQ(app.GetPlayerVCard("bo@chat.test"), picture);

    // Bytes that are not a picture are neither stored nor shown.
    app.Enqueue(C::MSG_FRIEND_VCARD, std::string("bo@chat.test"), std::string("h3"), std::string(),
                std::optional<Bytes>(Bytes{1, 2, 3}), std::string());
    app.Step();
    EXPECT_EQ(shown.size(), 1u);
    // The hash of the rejected bytes was not stored, so the picture still counts as missing and
    // can be asked for again.
    EXPECT_TRUE(app.isPicNeededDownload("bo@chat.test", "h3"));
}

TEST_F(FriendsTest, ALogoutForgetsInvitationsChestsAndTheListRequest) {
    Invite("table7@game.chat.test", "500", false);
    // Gives the controller chest information to lose; without it the check after the logout would
    // hold trivially.
    app.Enqueue(C::MSG_CHEST_INFO_SUCCESS, ChestInfoTaskData{});
    app.Step();
    ASSERT_TRUE(app.ChestInfo());
    EXPECT_TRUE(app.GetGameInvitationsList());
    app.Step();

    app.Enqueue(C::MSG_LOGGEDOUT, ERROR_NONE, 0, false, true, false);
    app.Step();
    EXPECT_TRUE(app.getGamesList().empty());
    EXPECT_FALSE(app.ChestInfo());
    // The next login may ask for the invitation list again.
    EXPECT_TRUE(app.GetGameInvitationsList());
}

// The Graph picture is asked for by the Facebook id without its "fb_", and a
// failure is asked again after three seconds until a picture comes.
TEST(FacebookGraphPictureTest, AskedByIdAndAgainAfterAFailure) {
    // Comes before the harness, so that the controller lives entirely under the manual clock.
    ScopedManualClock time;
    ControllerHarness h;
    MainApp& app = *h.app;
    testkit::LoopbackHttpServer graph;
    // Starts from the configuration that the harness has just installed and changes the Graph
    // address alone. Done before the harness, it would be overwritten.
    Config config = Config::Current();
    config.facebookGraphUrl = graph.Url("/v2.2/");
    Config::SetCurrent(config);
    // The space in the id is deliberate: without "fb_" it is "12 3", which has to appear as
    // "12%203" in the request path.
    app.GetFriendStoreRef().AddFriend(
        std::make_shared<Friend>(Gender::Unknown, "Bo", "fb_12 3", "bo@chat.test"));
    std::vector<std::string> shown;
    app.OnGetVcardSuccess.Add([&](const std::string& id, const Bytes&) { shown.push_back(id); });

    // An asset loaded for nobody is freed once a download has ended.
    auto& resources = h.engine->GetResources();
    // The returned texture is dropped at once, so nothing but the resource cache holds it and it
    // can be freed.
    resources.AddTextureLoader("Loose", [] { return std::make_shared<engine::Texture>(); });
    (void)resources.GetTexture("Loose");
    ASSERT_EQ(resources.LoadedCount(), 1);

    const std::string path = "/v2.2/12%203/picture?width=200&height=200";
    app.downloadFacebookPicFromGraph("fb_12 3", "h1");
    // Nothing is served at this path yet, so the first download ends in a failure.
    ASSERT_TRUE(h.StepUntil([&] { return app.Pictures().Pending() == 0; }));
    EXPECT_EQ(graph.RequestsFor(path), 1) << "the id is escaped into one path segment";
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(resources.LoadedCount(), 0);

    graph.Serve(path, kPicture);
    h.engine->Step(0.1);
    EXPECT_EQ(graph.RequestsFor(path), 1) << "not again before three seconds";
    // Passes the three-second delay on the manual clock without a real wait.
    time.clock.Advance(3000);
    ASSERT_TRUE(h.StepUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(graph.RequestsFor(path), 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"fb_12 3"}));
    EXPECT_NE(app.GetFriendStoreRef().GetFriend("fb_12 3")->AvatarImage(),
              Friend::DEFAULT_IMAGE_MALE());

    // Too short to hold an id: nothing is asked.
    app.downloadFacebookPicFromGraph("fb_", "h1");
    h.engine->Step(0.1);
    // Still the failed request and its successful repeat, with none added for the bare prefix.
    EXPECT_EQ(graph.Requests(), 2);
}

}  // namespace
}  // namespace mavrel
