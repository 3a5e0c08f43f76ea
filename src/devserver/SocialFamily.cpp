#include "devserver/SocialFamily.h"

#include "devserver/FixtureText.h"
#include "devserver/fixtures/social/SocialFixtures.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/xml/XmlPrinter.h"

#include <atomic>
#include <memory>

namespace mavrel {

namespace {
constexpr std::string_view kFacebook = "game:iq:fbassociation";
constexpr std::string_view kGiftBuy = "game:iq:giftbuy";
constexpr std::string_view kGiftBought = "game:iq:buygiftRes";
constexpr std::string_view kInvitation = "prux:iq:invitation";

constexpr std::string_view kVCards = "zolvi:game:vcards";
// Where the samples' pictures live; a server that serves its own pictures
// puts its address there.
constexpr std::string_view kSamplePictures = "https://img.test/";

std::string Escaped(std::string_view text) {
    std::string out;
    XmlPrinter::PrintBodyText(out, text);
    return out;
}

std::string WithPictures(std::string text, const std::string& pictures) {
    if (pictures.empty())
        return text;
    for (std::size_t at = text.find(kSamplePictures); at != std::string::npos;
         at = text.find(kSamplePictures, at + pictures.size() + 1))
        text.replace(at, kSamplePictures.size(), pictures + "/");
    return text;
}

// What the reply's query holds: the sample, or for an unlink the echo of
// its logout element, by which the client tells the two answers apart, or
// for a vCard the card of the address that was asked.
std::string Inner(const MetaFixture& f, const XmlElement& iq, const std::string& pictures) {
    const XmlElement* query = iq.FirstWithNamespace(f.ns);
    if (f.ns == kFacebook) {
        if (query != nullptr && query->FirstNamed(QName(true, kFacebook, "logout")) != nullptr)
            return "<logout>deassociate</logout>";
    }
    if (f.ns == kVCards && query != nullptr) {
        const std::string asked(query->TextNamed(QName(true, kVCards, "id")));
        std::string card = "<id>" + Escaped(asked) + "</id>";
        if (pictures.empty()) {
            // The sample's picture address and bytes.
            const std::string_view sample = f.query;
            const std::size_t url = sample.find("<url>");
            return card + std::string(url == std::string_view::npos ? "" : sample.substr(url));
        }
        // The picture comes from the server's own file service.
        return card + "<url>" + Escaped(pictures + "/avatar.png") + "</url>";
    }
    return WithPictures(std::string(f.query), pictures);
}
}  // namespace

void SocialFamily::Install(DevServer& server, const std::string& gameDomain) {
    InstallWithPictures(server, gameDomain, "");
}

void SocialFamily::InstallWithPictures(DevServer& server, const std::string& gameDomain,
                                       const std::string& pictures) {
    for (const MetaFixture& f : SocialReplyFixtures()) {
        server.SetResponder(std::string(f.ns), [&server, &f, gameDomain,
                                                pictures](const XmlElement& iq) {
            auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
            reply->AddAttr(XmppConstants::QN_TYPE, "result");
            reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
            const std::string to(iq.Attr(XmppConstants::QN_TO));
            reply->AddAttr(XmppConstants::QN_FROM, to.empty() ? gameDomain : to);
            if (auto query = FixtureText::Parse(FixtureText::Query(f.ns, Inner(f, iq, pictures))))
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
