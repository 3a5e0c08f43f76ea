#include "xmpp/engine/SaslPlainMechanism.h"

#include "xmpp/Base64.h"
#include "xmpp/SecureWipe.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {

XmlElement* AddSaslChild(XmlElement& parent, const QName& name, std::string_view text) {
    auto child = std::make_unique<XmlElement>(name, true);
    if (!text.empty())
        child->AddText(text);
    return parent.AddElement(std::move(child));
}

}  // namespace

SaslPlainMechanism::SaslPlainMechanism(Jid user, std::string pass, const gameCenterAuth& gc,
                                       std::string res, std::string plat, std::string ver,
                                       std::string kind)
    : userJid(std::move(user)),
      password(std::move(pass)),
      resource(std::move(res)),
      platform(std::move(plat)),
      version(std::move(ver)),
      authType(std::move(kind)),
      gcAuthDetail(gc) {}

SaslPlainMechanism::~SaslPlainMechanism() {
    ForgetSecrets();
}

void SaslPlainMechanism::ForgetSecrets() {
    SecureWipe(password);
    SecureWipe(gcAuthDetail.signature_);
    SecureWipe(gcAuthDetail.salt_);
}

std::unique_ptr<XmlElement> SaslPlainMechanism::StartSaslAuth() {
    auto root = std::make_unique<XmlElement>(XmppConstants::QN_SASL_ZOLVIAUTH, true);
    AddSaslChild(*root, XmppConstants::QN_SASL_RESOURCE, resource);
    AddSaslChild(*root, XmppConstants::QN_SASL_AUTHTYPE, authType)
        ->AddAttr(XmppConstants::QN_MECHANISM, "PLAIN");
    if (authType == "ios") {
        AddSaslChild(*root, XmppConstants::QN_SASL_SIGNATURE, gcAuthDetail.signature_);
        AddSaslChild(*root, XmppConstants::QN_SASL_PUBLICURL, gcAuthDetail.publicUrl_);
        AddSaslChild(*root, XmppConstants::QN_SASL_TIMESTAMP, gcAuthDetail.timeStamp_);
        AddSaslChild(*root, XmppConstants::QN_SASL_BUNDLEID, gcAuthDetail.bundleId_);
        AddSaslChild(*root, XmppConstants::QN_SASL_SALT, gcAuthDetail.salt_);
        AddSaslChild(*root, XmppConstants::QN_SASL_PLAYERID, gcAuthDetail.PlayerIdGC_);
    } else {
        std::string user = userJid.Node();
        if (userJid.Domain() == XmppConstants::STR_DEFAULT_DOMAIN) {
            user = userJid.BareJid().Str();
        }
        std::string plain;
        plain.reserve(user.size() + password.size() + 2);
        plain.push_back('\0');
        plain += user;
        plain.push_back('\0');
        plain += password;
        std::string encoded = Base64::encodeToString(std::string_view(plain), false);
        auto auth = std::make_unique<XmlElement>(XmppConstants::QN_SASL_AUTH, true);
        auth->AddAttr(XmppConstants::QN_MECHANISM, "PLAIN");
        auth->AddText(encoded);
        root->AddElement(std::move(auth));
        SecureWipe(plain);
        SecureWipe(encoded);
    }
    AddSaslChild(*root, XmppConstants::QN_SASL_VERSION, version);
    AddSaslChild(*root, XmppConstants::QN_SASL_PLATFORM, platform);
    return root;
}

}  // namespace mavrel
