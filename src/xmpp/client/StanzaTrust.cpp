#include "xmpp/client/StanzaTrust.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

bool StanzaTrust::FromGameOrHost(const Jid& from) const {
    if (!gameDomain_.empty() && from.Domain() == gameDomain_)
        return true;
    return !chatHost_.empty() && from.Node().empty() && from.Resource().empty() &&
           from.Domain() == chatHost_;
}

bool StanzaTrust::IsTrustedReply(const XmlElement& stanza, const Jid& addressee) const {
    if (!stanza.HasAttr(XmppConstants::QN_FROM))
        return true;
    const Jid from(stanza.Attr(XmppConstants::QN_FROM));
    if (from.IsEmpty())
        return true;
    if (addressee.IsValid() && from.BareEquals(addressee))
        return true;
    if (FromGameOrHost(from))
        return true;
    return ownBare_.IsValid() && from.BareJid() == ownBare_;
}

bool StanzaTrust::IsTrustedPush(const XmlElement& stanza) const {
    if (!stanza.HasAttr(XmppConstants::QN_FROM))
        return true;
    const Jid from(stanza.Attr(XmppConstants::QN_FROM));
    if (FromGameOrHost(from))
        return true;
    return table_.IsValid() && from.BareJid() == table_.BareJid();
}

}  // namespace mavrel
