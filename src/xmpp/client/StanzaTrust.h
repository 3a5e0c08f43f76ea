#pragma once

#include "xmpp/Jid.h"
#include "xmpp/xml/XmlElement.h"

#include <string>

namespace mavrel {

// Who may answer a request and who may push. Replies count from the request's
// addressee (full or bare), the game component's domain, the chat host
// itself, the account's own bare address, or with no sender. Pushes count
// from the game component's domain, the chat host (also with no sender: the
// server's own stanzas) or the current table.
class StanzaTrust {
public:
    void SetGameDomain(std::string domain) { gameDomain_ = std::move(domain); }
    void SetChatHost(std::string host) { chatHost_ = std::move(host); }
    void SetOwnAddress(const Jid& own) { ownBare_ = own.BareJid(); }
    void SetCurrentTable(const Jid& table) { table_ = table; }
    const Jid& CurrentTable() const { return table_; }

    bool IsTrustedReply(const XmlElement& stanza, const Jid& addressee) const;
    bool IsTrustedPush(const XmlElement& stanza) const;

private:
    bool FromGameOrHost(const Jid& from) const;

    std::string gameDomain_;
    std::string chatHost_;
    Jid ownBare_;
    Jid table_;
};

}  // namespace mavrel
