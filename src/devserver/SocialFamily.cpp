#include "devserver/SocialFamily.h"

#include "devserver/FixtureText.h"
#include "devserver/fixtures/social/SocialFixtures.h"
#include "xmpp/XmppConstants.h"

#include <atomic>
#include <memory>

namespace mavrel {

namespace {
constexpr std::string_view kFacebook = "game:iq:fbassociation";
constexpr std::string_view kGiftBuy = "game:iq:giftbuy";
constexpr std::string_view kGiftBought = "game:iq:buygiftRes";
constexpr std::string_view kInvitation = "prux:iq:invitation";

// What the reply's query holds: the sample, or for an unlink the echo of
// its logout element, by which the client tells the two answers apart.
std::string Inner(const MetaFixture& f, const XmlElement& iq) {
    if (f.ns == kFacebook) {
        const XmlElement* query = iq.FirstWithNamespace(kFacebook);
        if (query != nullptr && query->FirstNamed(QName(true, kFacebook, "logout")) != nullptr)
            return "<logout>deassociate</logout>";
    }
    return std::string(f.query);
}
}  // namespace

void SocialFamily::Install(DevServer& server, const std::string& gameDomain) {
    for (const MetaFixture& f : SocialReplyFixtures()) {
        server.SetResponder(std::string(f.ns), [&server, &f, gameDomain](const XmlElement& iq) {
            auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
            reply->AddAttr(XmppConstants::QN_TYPE, "result");
            reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
            const std::string to(iq.Attr(XmppConstants::QN_TO));
            reply->AddAttr(XmppConstants::QN_FROM, to.empty() ? gameDomain : to);
            if (auto query = FixtureText::Parse(FixtureText::Query(f.ns, Inner(f, iq))))
                reply->AddElement(std::move(query));
            if (f.ns == kGiftBuy) {
                // Goes out through the server's queue, after the reply.
                static std::atomic<int> pushes{0};
                server.Push(PushText(kGiftBought, gameDomain, "gift" + std::to_string(++pushes)));
            }
            return reply;
        });
    }
}

std::string SocialFamily::PushText(std::string_view ns, const std::string& gameDomain,
                                   const std::string& id, std::string_view type) {
    const MetaFixture* f = FixtureText::Find(SocialPushFixtures(), ns);
    return f != nullptr ? FixtureText::Push(*f, gameDomain, id, type) : "";
}

void SocialFamily::Invite(DevServer& server, const std::string& gameDomain, const std::string& id,
                          bool withdrawn) {
    std::string text = PushText(kInvitation, gameDomain, id);
    if (withdrawn)
        text.insert(text.rfind("</query>"), "<destroy/>");
    server.Push(text);
}

}  // namespace mavrel
