/*
 * Keeps the namespace declarations in scope as one flat array of pairs with a live height, plus a
 * stack of saved heights: opening a frame saves the height and closing it falls back to it. Prefix
 * lookups scan from the newest pair down, so an inner declaration hides an outer one. The reverse
 * search, from namespace to prefix, leans on that lookup to tell whether a binding is still
 * visible. When no prefix fits, AddNewPrefix makes one up and declares it at the top of the array.
 */
#include "xmpp/xml/XmlnsStack.h"

#include "xmpp/xml/XmlConstants.h"

namespace mavrel {

[[gnu::hot]] void XmlnsStack::PushFrame() {
    depthStack_.push_back(size_);
}

[[gnu::hot]] void XmlnsStack::PopFrame() {
    // An unmatched pop changes nothing, so pairs added before the first frame stay in scope.
    if (depthStack_.empty()) {
        return;
    }
    const std::size_t top = size_;
    size_ = depthStack_.back();
    depthStack_.pop_back();
    // Long hostile names are not kept around for reuse.
    for (std::size_t i = size_; i < top; ++i) {
        if (pairs_[i].second.capacity() > kKeptChars) {
            // Swapping with a temporary gives the buffer back; clear() would keep the capacity.
            std::string().swap(pairs_[i].second);
        }
        if (pairs_[i].first.capacity() > kKeptChars) {
            std::string().swap(pairs_[i].first);
        }
    }
}

void XmlnsStack::Reset() {
    size_ = 0;
    depthStack_.clear();
    if (pairs_.size() > kKeptSlots) {
        pairs_.resize(kKeptSlots);
    }
}

void XmlnsStack::AddXmlns(std::string_view prefix, std::string_view ns) {
    // Slots past the top keep their strings, so a declaration repeated in
    // every stanza reuses their storage.
    if (size_ < pairs_.size()) {
        pairs_[size_].first.assign(prefix);
        pairs_[size_].second.assign(ns);
    } else {
        pairs_.emplace_back(std::string(prefix), std::string(ns));
    }
    ++size_;
}

// Takes back the latest pair without touching the saved heights, so use it only for a pair added
// in the current frame.
void XmlnsStack::RemoveXmlns() {
    if (size_ > 0) {
        --size_;
    }
}

std::span<const std::pair<std::string, std::string>> XmlnsStack::Pairs() const {
    return std::span(pairs_).first(size_);
}

std::optional<std::string_view> XmlnsStack::NsForPrefix(std::string_view prefix) const {
    // Answered without looking at the pairs: "xmlfoo" finds nothing even if it was declared.
    if (prefix.size() >= 3 && (prefix.substr(0, 3) == "xml" || prefix.substr(0, 3) == "XML")) {
        if (prefix == "xml") {
            return XmlConstants::NS_XML;
        }
        if (prefix == "xmlns") {
            return XmlConstants::NS_XMLNS;
        }
        return std::nullopt;
    }
    const auto pairs = Pairs();
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        if (it->first == prefix) {
            return std::string_view(it->second);
        }
    }
    // No default declared means "no namespace", which is an answer; any other undeclared prefix is
    // a failure.
    if (prefix.empty()) {
        return std::string_view();
    }
    return std::nullopt;
}

bool XmlnsStack::PrefixMatchesNs(std::string_view prefix, std::string_view ns) const {
    auto found = NsForPrefix(prefix);
    return found && *found == ns;
}

std::pair<std::string, bool> XmlnsStack::PrefixForNs(std::string_view ns, bool isAttr) const {
    if (auto prefix = PrefixViewForNs(ns, isAttr)) {
        return {std::string(*prefix), true};
    }
    // The flag matters because an empty prefix with true is a valid choice: write the name bare.
    return {"", false};
}

std::optional<std::string_view> XmlnsStack::PrefixViewForNs(std::string_view ns,
                                                            bool isAttr) const {
    if (ns == XmlConstants::NS_XML) {
        return "xml";
    }
    if (ns == XmlConstants::NS_XMLNS) {
        return "xmlns";
    }
    // A default namespace does not apply to attributes, so a bare attribute name fits only the
    // empty namespace.
    if (isAttr ? ns.empty() : PrefixMatchesNs("", ns)) {
        return std::string_view();
    }
    const auto pairs = Pairs();
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        if (it->second != ns) {
            continue;
        }
        if (!isAttr) {
            // The first pair wins for an element even when its prefix has been
            // rebound since: this is how a child in the client namespace goes
            // out unprefixed inside a query with its own default namespace.
            return std::string_view(it->first);
        }
        // An attribute needs a real prefix that is not rebound further in: with p bound to A and
        // then to B, asking for A skips p.
        if (!it->first.empty() && PrefixMatchesNs(it->first, ns)) {
            return std::string_view(it->first);
        }
    }
    return std::nullopt;
}

std::pair<std::string, bool> XmlnsStack::AddNewPrefix(std::string_view ns, bool isAttr) {
    // False means nothing had to be declared. Attributes in no namespace end here too, so the
    // xmlns="" case below is reached by elements only.
    if (PrefixViewForNs(ns, isAttr)) {
        return {"", false};
    }
    if (ns.empty()) {
        // An element in no namespace under a default namespace: undeclare the
        // default (xmlns=""); a prefix cannot be bound to the empty name.
        AddXmlns("", "");
        return {"", true};
    }
    const std::string base = SuggestPrefix(ns);
    std::string prefix = base;
    // Tries jab, jab2, jab3 until one is unbound in all open frames, so no outer prefix gets
    // hidden.
    for (int n = 2; NsForPrefix(prefix).has_value(); ++n) {
        prefix = base + std::to_string(n);
    }
    AddXmlns(prefix, ns);
    return {prefix, true};
}

// Takes the last run of letters, after cutting an ending of up to four characters behind a dot.
// "urn:stream.xsd" gives "str", "urn:muc#2" gives "muc"; runs of up to four letters stay whole.
std::string XmlnsStack::SuggestPrefix(std::string_view ns) {
    std::size_t end = ns.size();
    const auto dot = ns.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && ns.size() - dot < 6) {
        end = dot;
    }
    std::size_t last = end;
    while (last > 0 && !IsAsciiLetter(ns[last - 1])) {
        --last;
    }
    if (last == 0) {
        return "ns";
    }
    std::size_t first = last;
    while (first > 0 && IsAsciiLetter(ns[first - 1])) {
        --first;
    }
    std::string_view run = ns.substr(first, last - first);
    if (run.size() > 4) {
        run = run.substr(0, 3);
    }
    std::string candidate = AsciiLower(run);
    // Reserved prefixes never resolve, so AddNewPrefix would take one for free.
    if (candidate.starts_with("xml")) {
        return "ns";
    }
    return candidate;
}

std::string XmlnsStack::FormatQName(const QName& name, bool isAttr) const {
    const std::string_view prefix =
        PrefixViewForNs(name.Namespace(), isAttr).value_or(std::string_view());
    // A namespace without a prefix also ends up here, so declare it before formatting.
    if (prefix.empty()) {
        return name.LocalPart();
    }
    std::string out;
    out.reserve(prefix.size() + 1 + name.LocalPart().size());
    out.append(prefix);
    out += ':';
    out += name.LocalPart();
    return out;
}

std::string XmlnsStack::AsciiLower(std::string_view p) {
    std::string out(p);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool XmlnsStack::IsAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

}  // namespace mavrel
