/*
 * Splits, joins and compares chat addresses held as one immutable, shared block of three strings.
 * Copies share the block, and a change of resource installs a new one. The accessors stand in an
 * empty string when there is no block, so the comparisons need no null checks.
 */
#include "xmpp/Jid.h"

namespace mavrel {

namespace {
// Lets the accessors return a reference even for an address without parts.
const std::string kEmpty;
}

Jid::Jid(std::string_view node_name, std::string_view domain_name, std::string_view resource_name) {
    if (!domain_name.empty()) {
        data_ = std::make_shared<const Data>(
            Data{std::string(node_name), std::string(domain_name), std::string(resource_name)});
    }
}

Jid::Jid(std::string_view text) {
    const auto at = text.find('@');
    const auto slash = text.find('/');
    std::string_view resource;
    if (slash != std::string_view::npos) {
        resource = text.substr(slash + 1);
    }
    std::string_view rest = text;
    if (!resource.empty()) {
        rest = text.substr(0, slash);
    }
    std::string_view node;
    // An '@' after the slash belongs to the resource: "a/b@c" has no node, domain "a" and resource
    // "b@c".
    if (at != std::string_view::npos && (slash == std::string_view::npos || at < slash)) {
        node = text.substr(0, at);
    }
    if (!node.empty()) {
        rest = rest.substr(at + 1);
    }
    // Made even for an empty text, so such an address has parts but is not valid.
    data_ = std::make_shared<const Data>(
        Data{std::string(node), std::string(rest), std::string(resource)});
}

void Jid::SetResource(std::string_view resource_name) {
    // The block is const and may be shared, so the change is made on a copy.
    Data next = data_ ? *data_ : Data{};
    next.resource_name_ = std::string(resource_name);
    data_ = std::make_shared<const Data>(std::move(next));
}

std::string Jid::Str() const {
    // Without a domain the result is empty, even if a node or resource is set.
    if (!IsValid()) {
        return {};
    }
    std::string s;
    if (!data_->node_name_.empty()) {
        s = data_->node_name_;
        s += '@';
    }
    s += data_->domain_name_;
    if (!data_->resource_name_.empty()) {
        s += '/';
        s += data_->resource_name_;
    }
    return s;
}

// The reference points into the shared block; it can dangle once this address is changed or
// destroyed and no copy holds the block.
const std::string& Jid::Node() const {
    return data_ ? data_->node_name_ : kEmpty;
}
const std::string& Jid::Domain() const {
    return data_ ? data_->domain_name_ : kEmpty;
}
const std::string& Jid::Resource() const {
    return data_ ? data_->resource_name_ : kEmpty;
}

Jid Jid::BareJid() const {
    if (!IsValid()) {
        return Jid(std::string_view());
    }
    if (IsBare()) {
        return *this;
    }
    return Jid(data_->node_name_, data_->domain_name_, "");
}

bool Jid::BareEquals(const Jid& myJid) const {
    return Domain() == myJid.Domain() && Node() == myJid.Node();
}

// Compares text, not blocks, so an address without parts equals one whose parts are all empty.
bool Jid::Equals(const Jid& other) const {
    return Node() == other.Node() && Domain() == other.Domain() && Resource() == other.Resource();
}

}  // namespace mavrel
