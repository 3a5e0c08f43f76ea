// Any text as an address: printing and reading it again gives the same
// address, its bare form is bare and shares node and domain, and the
// comparisons are consistent.
#include "xmpp/Jid.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mavrel::Jid;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Jid jid(text);
    if (!(jid == jid) || !jid.BareEquals(jid))
        std::abort();
    if (!jid.IsValid()) {
        if (!jid.Str().empty())
            std::abort();
        return 0;
    }
    const Jid again(jid.Str());
    if (!(again == jid) || again.Str() != jid.Str())
        std::abort();
    const Jid bare = jid.BareJid();
    if (!bare.IsBare() || bare.Node() != jid.Node() || bare.Domain() != jid.Domain() ||
        !bare.BareEquals(jid) || (jid.IsBare() && !(bare == jid)))
        std::abort();
    if (jid.IsFull() == jid.IsBare())
        std::abort();
    const Jid parts(jid.Node(), jid.Domain(), jid.Resource());
    if (!(parts == jid))
        std::abort();
    return 0;
}
