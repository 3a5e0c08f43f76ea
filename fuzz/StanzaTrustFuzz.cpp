// The sender checks of replies and pushes against the rule they implement,
// for any sender and any setting. The input is five lines (the request's
// addressee, the game domain, the chat host, the account's address, the
// current table) and then a stanza.
//
// The rule: a reply counts when it names no sender (or an empty one), comes
// from the addressee (full or bare), from the game domain, from the chat
// host itself or from the account's own bare address; a push when it names
// no sender, comes from the game domain, the chat host itself or the table.
// An empty setting never matches. Only the sender may decide: the stanza's
// name, other attributes and children do not.
#include "xmpp/XmppConstants.h"
#include "xmpp/client/StanzaTrust.h"

#include "FuzzXml.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace mavrel;

bool IsHost(const Jid& from, const std::string& host) {
    return !host.empty() && from.Node().empty() && from.Resource().empty() && from.Domain() == host;
}

bool InGame(const Jid& from, const std::string& game) {
    return !game.empty() && from.Domain() == game;
}

bool SameBare(const Jid& from, const Jid& other) {
    return other.IsValid() && from.Node() == other.Node() && from.Domain() == other.Domain();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::string, 5> lines;
    for (auto& line : lines) {
        const auto end = rest.find('\n');
        if (end == std::string_view::npos)
            return 0;
        line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
    auto stanza = fuzz::ParseOne(rest);
    if (!stanza)
        return 0;
    const Jid addressee(lines[0]);
    const std::string& game = lines[1];
    const std::string& host = lines[2];
    const Jid own(lines[3]);
    const Jid table(lines[4]);
    StanzaTrust trust;
    trust.SetGameDomain(game);
    trust.SetChatHost(host);
    trust.SetOwnAddress(own);
    trust.SetCurrentTable(table);

    const bool named = stanza->HasAttr(XmppConstants::QN_FROM);
    const Jid from(stanza->Attr(XmppConstants::QN_FROM));
    const bool reply = !named || from.IsEmpty() || SameBare(from, addressee) ||
                       InGame(from, game) || IsHost(from, host) || SameBare(from, own);
    const bool push = !named || InGame(from, game) || IsHost(from, host) || SameBare(from, table);
    if (trust.IsTrustedReply(*stanza, addressee) != reply || trust.IsTrustedPush(*stanza) != push)
        std::abort();

    // The same sender on a bare stanza of another name decides the same.
    XmlElement other(QName("jabber:client", "other"));
    if (named)
        other.AddAttr(XmppConstants::QN_FROM, stanza->Attr(XmppConstants::QN_FROM));
    if (trust.IsTrustedReply(other, addressee) != reply || trust.IsTrustedPush(other) != push)
        std::abort();
    return 0;
}
