#include "xmpp/xml/XmlBuilder.h"

#include <unordered_set>

namespace mavrel {

namespace {

bool HasDuplicate(const XmlElement& e, std::size_t count) {
    if (count < 2) {
        return false;
    }
    if (count <= 16) {
        for (const XmlAttr* a = e.FirstAttr(); a != nullptr; a = a->NextAttr()) {
            for (const XmlAttr* b = a->NextAttr(); b != nullptr; b = b->NextAttr()) {
                if (a->Name() == b->Name()) {
                    return true;
                }
            }
        }
        return false;
    }
    std::unordered_set<std::string> seen;
    for (const XmlAttr* a = e.FirstAttr(); a != nullptr; a = a->NextAttr()) {
        std::string key = a->Name().Namespace();
        key += '\x01';  // cannot occur in a name
        key += a->Name().LocalPart();
        if (!seen.insert(std::move(key)).second) {
            return true;
        }
    }
    return false;
}

}  // namespace

[[gnu::hot]] std::unique_ptr<XmlElement> XmlBuilder::BuildElement(XmlParseContext& pctx,
                                                                  std::string_view name,
                                                                  XmlAttributes atts) {
    const XmlNodeArena::Scope together;
    QName elementName = pctx.ResolveQName(name, false);
    // Only the unresolvable name has no local part.
    if (elementName.LocalPart().empty()) {
        pctx.SetRaiseError(XML_Error::XML_ERROR_SYNTAX);
        return nullptr;
    }
    auto element = std::make_unique<XmlElement>(std::move(elementName));
    std::size_t inNamespace = 0;
    for (const auto& [attName, value] : atts) {
        QName n = pctx.ResolveQName(attName, true);
        if (n.LocalPart().empty()) {
            pctx.SetRaiseError(XML_Error::XML_ERROR_SYNTAX);
            return nullptr;
        }
        inNamespace += n.Namespace().empty() ? 0 : 1;
        element->AddAttr(std::move(n), value);
    }
    // "a:x" and "b:x" with a and b bound to one namespace are one name. The
    // reader refuses a name written twice, and unprefixed attributes are in
    // no namespace, so only prefixed ones can meet.
    if (inNamespace >= 2 && HasDuplicate(*element, atts.size())) {
        pctx.SetRaiseError(XML_Error::XML_ERROR_DUPLICATE_ATTRIBUTE);
        return nullptr;
    }
    return element;
}

[[gnu::hot]] void XmlBuilder::StartElement(XmlParseContext& pctx, std::string_view name,
                                           XmlAttributes atts) {
    auto element = BuildElement(pctx, name, atts);
    if (!element) {
        pctx.SetRaiseError(XML_Error::XML_ERROR_SYNTAX);
        return;
    }
    if (pelCurrent_ == nullptr) {
        pelRoot_ = std::move(element);
        pelCurrent_ = pelRoot_.get();
        pvParents_.clear();
    } else {
        XmlElement* added = pelCurrent_->AddElement(std::move(element));
        pvParents_.push_back(pelCurrent_);
        pelCurrent_ = added;
    }
}

[[gnu::hot]] void XmlBuilder::EndElement(XmlParseContext&, std::string_view) {
    if (pvParents_.empty()) {
        pelCurrent_ = nullptr;
    } else {
        pelCurrent_ = pvParents_.back();
        pvParents_.pop_back();
    }
}

[[gnu::hot]] void XmlBuilder::CharacterData(XmlParseContext&, std::string_view text) {
    if (pelCurrent_ != nullptr) {
        const XmlNodeArena::Scope together;
        pelCurrent_->AddText(text);
    }
}

void XmlBuilder::Error(XmlParseContext&, XML_Error) {
    Reset();
}

void XmlBuilder::Reset() {
    pelCurrent_ = nullptr;
    pelRoot_.reset();
    pvParents_.clear();
}

std::unique_ptr<XmlElement> XmlBuilder::ReleaseBuiltElement() {
    if (pelCurrent_ != nullptr) {
        return nullptr;  // still being built
    }
    return std::move(pelRoot_);
}

}  // namespace mavrel
