#include "devserver/GuestSettings.h"

#include "xmpp/net/TalkSocketAddress.h"

namespace mavrel {

XmppClientSettings DevServerGuestSettings(std::uint16_t port) {
    XmppClientSettings s;
    s.set_User("u1");
    s.set_Host("chat.test");
    s.set_Pass("secret-pass");
    s.set_AuthType("guest");
    s.set_Resource("res");
    s.set_Platform("android");
    s.set_Version("1.2.3");
    s.set_Game("zolvi");
    s.set_UseTLS(false);
    s.set_GameDomain("game.chat.test");
    s.set_Server(TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", port));
    return s;
}

}  // namespace mavrel
