#pragma once

#include "xmpp/net/TalkSocketAddress.h"

namespace mavrel {

// A source and a destination address, compared as a pair.
class SocketAddressPair {
public:
    SocketAddressPair() = default;
    SocketAddressPair(TalkSocketAddress src, TalkSocketAddress dest)
        : src_(std::move(src)), dest_(std::move(dest)) {}

    const TalkSocketAddress& source() const { return src_; }
    const TalkSocketAddress& destination() const { return dest_; }
    std::size_t Hash() const { return src_.Hash() ^ dest_.Hash(); }
    bool Equals(const SocketAddressPair& other) const {
        return src_.Equals(other.src_) && dest_.Equals(other.dest_);
    }
    bool LessThan(const SocketAddressPair& p) const {
        if (src_.LessThan(p.src_))
            return true;
        if (p.src_.LessThan(src_))
            return false;
        return dest_.LessThan(p.dest_);
    }

private:
    TalkSocketAddress src_;
    TalkSocketAddress dest_;
};

}  // namespace mavrel
