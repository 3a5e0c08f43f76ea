#pragma once

// The records of the requests the engine relays. They belong to the protocol
// tasks that produce them; where that layer does not provide one yet, the
// engine declares the same shape so its events keep their signatures.

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#if __has_include("protocol/meta/FriendVCardEventArgs.h")
#include "protocol/meta/FriendVCardEventArgs.h"
#else
namespace mavrel {
struct FriendVCardEventArgs : EventArgs {
    std::string FBId;
    std::string Hash;
    std::string FileName;
    std::optional<std::vector<std::uint8_t> > image;
    std::string Url;
};
}  // namespace mavrel
#endif

#if __has_include("protocol/meta/VCardInfoStrt.h")
#include "protocol/meta/VCardInfoStrt.h"
#else
namespace mavrel {
struct VCardInfoStrt {
    std::string m_hash;
    std::string m_imagePath;
    Jid m_jid;
    std::string m_phone;
    std::string m_nick;
    std::string m_id;
    bool m_mine = false;
    std::vector<std::uint8_t> image;
};
}  // namespace mavrel
#endif

#if __has_include("protocol/meta/PromotionalGame.h")
#include "protocol/meta/PromotionalGame.h"
#else
namespace mavrel {
struct PromotionalGame {
    PromotionalGame() = default;
    PromotionalGame(std::string name, std::string imageUrl, std::string appLink)
        : Name(std::move(name)), ImageUrl(std::move(imageUrl)), AppLink(std::move(appLink)) {}
    std::string Name;
    std::string ImageUrl;
    std::string AppLink;
};
}  // namespace mavrel
#endif

#if __has_include("protocol/meta/GetPdmDataStruct.h")
#include "protocol/meta/GetPdmDataStruct.h"
#else
namespace mavrel {
struct GetPdmDataStruct {
    std::string Id;
    std::string msg;
    int freq = 0;
};
}  // namespace mavrel
#endif

#if __has_include("protocol/meta/TournamentStruct.h")
#include "protocol/meta/TournamentStruct.h"
#else
namespace mavrel {
// The tournament list of one reply; the engine only passes it on.
struct TournamentStruct {};
}  // namespace mavrel
#endif
