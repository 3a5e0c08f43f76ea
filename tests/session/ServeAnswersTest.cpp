// What the test server answers as any server does: an XMPP ping, and a
// vCard that names the address asked, whose picture its own file service
// serves.
#include "devserver/BundleService.h"
#include "devserver/DevServer.h"
#include "devserver/SocialFamily.h"
#include "engine/Texture.h"
#include "session/RawPeer.h"
#include "session/ZolviGameJabberHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace mavrel {
namespace {

using testkit::RawPeer;

TEST(ServeAnswersTest, APingGetsAnEmptyResult) {
    DevServer server;
    const std::uint16_t port = server.Start();
    RawPeer peer(port);
    peer.Send(
        "<stream:stream to=\"chat.test\" version=\"1.0\" xmlns=\"jabber:client\" "
        "xmlns:stream=\"http://etherx.jabber.org/streams\">"
        "<auth xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"><auth2>AHUxAHB3</auth2></auth>");
    // The stream stays open after this; the success element, with the address the server assigned,
    // shows that the login is through before the ping goes out.
    const std::string login = peer.ReadUntil("</success>");
    ASSERT_NE(login.find("<jid>u1@chat.test</jid>"), std::string::npos) << login;
    peer.Send(
        "<iq type=\"get\" id=\"ping-1\" to=\"chat.test\"><ping xmlns=\"urn:xmpp:ping\"/></iq>");
    const std::string read = peer.ReadUntil("ping-1");
    // The peer returns all it has read since it connected, so the search starts behind the login's
    // answer and cannot pick up anything from before it.
    const std::size_t at = read.find("<iq", read.find("</success>"));
    ASSERT_NE(at, std::string::npos) << read;
    const auto reply = ParseStanza(read.substr(at));
    ASSERT_NE(reply, nullptr) << read.substr(at);
    EXPECT_EQ(reply->Attr(QName("", "type")), "result");
    EXPECT_EQ(reply->Attr(QName("", "id")), "ping-1");
    EXPECT_EQ(reply->FirstElement(), nullptr) << "an empty result";
}

// The status line and body of a GET of the path; the service closes the
// connection after its answer.
std::pair<std::string, std::string> Get(std::uint16_t port, const std::string& path) {
    RawPeer peer(port);
    peer.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string answer = peer.ReadAll();
    const std::size_t head = answer.find("\r\n\r\n");
    // An answer without a complete head comes back whole in place of the status line, so a failed
    // comparison shows what arrived.
    if (head == std::string::npos)
        return {answer, ""};
    return {answer.substr(0, answer.find("\r\n")), answer.substr(head + 4)};
}

TEST(ServeAnswersTest, AVCardNamesTheAskedAddressAndItsPictureComesFromTheServer) {
    BundleService files;
    const std::uint16_t http = files.Start();
    GameClientHarness h;
    SocialFamily::InstallWithPictures(h.server, "game.chat.test", files.PicturesUrl());
    // Written by the handler and read by the test, hence the lock around each use.
    std::optional<FriendVCardEventArgs> card;
    h.game->VCardUpdated.Add([&](Jabber*, const FriendVCardEventArgs& e) {
        std::lock_guard guard(h.lock);
        card = e;
    });
    h.Login();
    // An ordinary user and an address at the game service go the same way, and the card must name
    // whichever was asked.
    for (const std::string asked : {"bo@chat.test", "bot7@game.chat.test"}) {
        SCOPED_TRACE(asked);
        {
            std::lock_guard guard(h.lock);
            // Without the reset the second round would accept the first round's card at once. The
            // block ends before the request so the handler can take the lock.
            card.reset();
        }
        h.game->GetVCard(asked, "/tmp/unused.png", "", "chat.test");
        ASSERT_TRUE(h.server.WaitUntil([&] {
            std::lock_guard guard(h.lock);
            return card.has_value();
        }));
        std::lock_guard guard(h.lock);
        EXPECT_EQ(card->FBId, asked);
        const std::string prefix = "http://127.0.0.1:" + std::to_string(http) + "/pictures/";
        ASSERT_EQ(card->Url.rfind(prefix, 0), 0u) << card->Url;
        // Cuts host and port off the card's address, leaving the path from "/pictures/" on for the
        // request line.
        const auto [status, body] = Get(http, card->Url.substr(card->Url.find("/pictures/")));
        EXPECT_EQ(status, "HTTP/1.1 200 OK");
        engine::Texture picture(1, 1);
        std::string error;
        EXPECT_TRUE(picture.DecodePng(
            std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()), &error))
            << error;
        // The texture started out one pixel wide, so a greater width shows that the decoded
        // picture replaced it.
        EXPECT_GT(picture.Width(), 1);
    }
}

}  // namespace
}  // namespace mavrel
