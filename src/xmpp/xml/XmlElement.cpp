/*
 * Builds, searches, edits and frees an element's tree. Attributes and children are two singly
 * linked lists: the head and each link own the next node, while a raw tail pointer lets an append
 * skip the walk. Code that relinks nodes has to leave the tail on the final node, or null when the
 * list is empty. Searches walk the links and give out borrowed pointers or views, not ownership.
 */
#include "xmpp/xml/XmlElement.h"

#include "xmpp/xml/XmlPrinter.h"

#include <utility>

namespace mavrel {

namespace {
// Empty, but NUL-terminated like every stored value.
constexpr std::string_view kEmpty("");
}  // namespace

XmlElement::XmlElement(const QName& name, bool useDefaultNs) : XmlChild(false), name_(name) {
    if (useDefaultNs) {
        AddAttr(QN_XMLNS, name.Namespace());
    }
}

XmlElement::XmlElement() : XmlChild(false), name_(QN_EMPTY) {}

// The source's following siblings are not copied, so the copy starts unlinked. Nested elements
// come back through this constructor, so it recurses as deep as the tree.
XmlElement::XmlElement(const XmlElement& elt) : XmlChild(false), name_(elt.name_) {
    for (const XmlAttr* a = elt.FirstAttr(); a != nullptr; a = a->NextAttr()) {
        AddAttr(a->Name(), a->Value());
    }
    for (const XmlChild* c = elt.FirstChild(); c != nullptr; c = c->NextChild()) {
        if (c->IsText()) {
            // AppendChild keeps text nodes one for one; AddText would merge neighbours that
            // InsertChildAfter had placed side by side.
            AppendChild(std::make_unique<XmlText>(c->AsText()->Text()));
        } else {
            AppendChild(std::make_unique<XmlElement>(*c->AsElement()));
        }
    }
}

[[gnu::hot]] XmlElement::~XmlElement() {
    ReleaseChildren(std::move(pFirstChild_));
    // Each attribute is unlinked before it goes, so none recurses.
    XmlAttr* a = pFirstAttr_.release();
    while (a != nullptr) {
        XmlAttr* next = a->pNextAttr_.release();
        delete a;
        a = next;
    }
}

// Along the chain without recursing; both kinds are final, so each child is
// destroyed without a virtual call.
[[gnu::hot]] void XmlElement::ReleaseChildren(std::unique_ptr<XmlChild> head) {
    XmlChild* c = head.release();
    while (c != nullptr) {
        // The link is cut before the delete; otherwise each node's destructor would free its
        // sibling from within. Nesting still recurses, as a deleted element releases its own
        // children.
        XmlChild* next = c->pNextChild_.release();
        if (c->IsText()) {
            delete static_cast<XmlText*>(c);
        } else {
            delete static_cast<XmlElement*>(c);
        }
        c = next;
    }
}

// A missing attribute and one with an empty value look the same here; HasAttr tells them apart.
std::string_view XmlElement::Attr(const QName& name) const {
    for (const XmlAttr* a = FirstAttr(); a != nullptr; a = a->NextAttr()) {
        if (a->Name() == name) {
            return a->Value();
        }
    }
    return kEmpty;
}

bool XmlElement::HasAttr(const QName& name) const {
    for (const XmlAttr* a = FirstAttr(); a != nullptr; a = a->NextAttr()) {
        if (a->Name() == name) {
            return true;
        }
    }
    return false;
}

const XmlElement* XmlElement::FirstElement() const {
    for (const XmlChild* c = FirstChild(); c != nullptr; c = c->NextChild()) {
        if (!c->IsText()) {
            return c->AsElement();
        }
    }
    return nullptr;
}

XmlElement* XmlElement::FirstElement() {
    // as_const picks the const overload; without it this would call itself without end.
    return const_cast<XmlElement*>(std::as_const(*this).FirstElement());
}

QName XmlElement::FirstElementName() const {
    const XmlElement* e = FirstElement();
    return e != nullptr ? e->Name() : QN_EMPTY;
}

const XmlElement* XmlElement::NextElement() const {
    for (const XmlChild* c = NextChild(); c != nullptr; c = c->NextChild()) {
        if (!c->IsText()) {
            return c->AsElement();
        }
    }
    return nullptr;
}

XmlElement* XmlElement::NextElement() {
    return const_cast<XmlElement*>(std::as_const(*this).NextElement());
}

const XmlElement* XmlElement::FirstNamed(const QName& name) const {
    for (const XmlChild* c = FirstChild(); c != nullptr; c = c->NextChild()) {
        if (!c->IsText() && c->AsElement()->Name() == name) {
            return c->AsElement();
        }
    }
    return nullptr;
}

XmlElement* XmlElement::FirstNamed(const QName& name) {
    return const_cast<XmlElement*>(std::as_const(*this).FirstNamed(name));
}

const XmlElement* XmlElement::NextNamed(const QName& name) const {
    for (const XmlChild* c = NextChild(); c != nullptr; c = c->NextChild()) {
        if (!c->IsText() && c->AsElement()->Name() == name) {
            return c->AsElement();
        }
    }
    return nullptr;
}

XmlElement* XmlElement::NextNamed(const QName& name) {
    return const_cast<XmlElement*>(std::as_const(*this).NextNamed(name));
}

const XmlElement* XmlElement::FirstWithNamespace(std::string_view ns) const {
    for (const XmlChild* c = FirstChild(); c != nullptr; c = c->NextChild()) {
        if (!c->IsText() && c->AsElement()->Name().Namespace() == ns) {
            return c->AsElement();
        }
    }
    return nullptr;
}

const XmlElement* XmlElement::NextWithNamespace(std::string_view ns) const {
    for (const XmlChild* c = NextChild(); c != nullptr; c = c->NextChild()) {
        if (!c->IsText() && c->AsElement()->Name().Namespace() == ns) {
            return c->AsElement();
        }
    }
    return nullptr;
}

std::string_view XmlElement::BodyText() const {
    // Head equal to tail means exactly one child. With the text "hi" followed by an element the
    // two differ, so the result is empty, not "hi".
    if (pFirstChild_ && pFirstChild_.get() == pLastChild_ && pFirstChild_->IsText()) {
        return pFirstChild_->AsText()->Text();
    }
    return kEmpty;
}

std::string_view XmlElement::TextNamed(const QName& name) const {
    const XmlElement* e = FirstNamed(name);
    return e != nullptr ? e->BodyText() : kEmpty;
}

std::string_view XmlElement::FirstNamedBodyText(const QName& name) const {
    const XmlElement* last = nullptr;
    // Runs to the end of the matches: for two children of that name with bodies "1" and "2" this
    // gives "2", where TextNamed gives "1".
    for (const XmlElement* e = FirstNamed(name); e != nullptr; e = e->NextNamed(name)) {
        last = e;
    }
    return last != nullptr ? last->BodyText() : kEmpty;
}

std::string XmlElement::Str() const {
    std::string out;
    XmlPrinter::PrintXml(out, *this);
    return out;
}

void XmlElement::Print(std::string& pout, std::span<const std::string> xmlns) const {
    XmlPrinter::PrintXml(pout, *this, xmlns);
}

void XmlElement::AddAttr(const QName& name, std::string_view value) {
    AddAttr(QName(name), value);
}

[[gnu::hot]] void XmlElement::AddAttr(QName&& name, std::string_view value) {
    auto attr = std::make_unique<XmlAttr>(std::move(name), value);
    // Taken before the move empties attr; the tail needs it.
    XmlAttr* raw = attr.get();
    if (pLastAttr_ != nullptr) {
        pLastAttr_->pNextAttr_ = std::move(attr);
    } else {
        pFirstAttr_ = std::move(attr);
    }
    pLastAttr_ = raw;
}

// Walks down through last children: depth 0 or less gives this element, 2 gives the last child's
// last child. A missing child or a text on the way gives nullptr, and the depth overloads then add
// nothing.
XmlElement* XmlElement::Descend(int depth) {
    XmlElement* e = this;
    while (depth-- > 0 && e != nullptr) {
        e = e->pLastChild_ != nullptr ? e->pLastChild_->AsElement() : nullptr;
    }
    return e;
}

void XmlElement::AddAttr(const QName& name, std::string_view value, int depth) {
    if (XmlElement* e = Descend(depth)) {
        e->AddAttr(name, value);
    }
}

void XmlElement::SetAttr(const QName& name, std::string_view value) {
    for (XmlAttr* a = pFirstAttr_.get(); a != nullptr; a = a->NextAttr()) {
        if (a->Name() == name) {
            a->SetValue(value);
            return;
        }
    }
    AddAttr(name, value);
}

void XmlElement::ClearAttr(const QName& name) {
    XmlAttr* prev = nullptr;
    for (XmlAttr* a = pFirstAttr_.get(); a != nullptr; prev = a, a = a->NextAttr()) {
        if (a->Name() != name) {
            continue;
        }
        // link is whatever owns a: the previous attribute's next pointer, or the head. Clearing y
        // in x, y, z moves y into doomed, then z into x's link; y has to stay alive while its own
        // link is read.
        std::unique_ptr<XmlAttr>& link = prev != nullptr ? prev->pNextAttr_ : pFirstAttr_;
        std::unique_ptr<XmlAttr> doomed = std::move(link);
        link = std::move(doomed->pNextAttr_);
        if (pLastAttr_ == a) {
            pLastAttr_ = prev;
        }
        // The loop must end here: a is freed on leaving this block, so stepping on from it would
        // read a dead node. A later attribute of the same name stays.
        return;
    }
}

[[gnu::hot]] void XmlElement::AppendChild(std::unique_ptr<XmlChild> child) {
    // Drops any siblings the node still owns; otherwise pLastChild_ would point at a node that is
    // not the end. The child must not be null, which AddElement checks before it calls.
    child->pNextChild_.reset();
    XmlChild* raw = child.get();
    if (pLastChild_ != nullptr) {
        pLastChild_->pNextChild_ = std::move(child);
    } else {
        pFirstChild_ = std::move(child);
    }
    pLastChild_ = raw;
}

[[gnu::hot]] XmlElement* XmlElement::AddElement(std::unique_ptr<XmlElement> pelChild) {
    if (!pelChild) {
        return nullptr;
    }
    XmlElement* raw = pelChild.get();
    AppendChild(std::move(pelChild));
    return raw;
}

XmlElement* XmlElement::AddElement(std::unique_ptr<XmlElement> pelChild, int depth) {
    XmlElement* e = Descend(depth);
    return e != nullptr ? e->AddElement(std::move(pelChild)) : nullptr;
}

[[gnu::hot]] void XmlElement::AddText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Merging into a trailing text keeps BodyText working when text arrives in pieces: "ab" then
    // "cd" is one node, not two.
    if (pLastChild_ != nullptr && pLastChild_->IsText()) {
        pLastChild_->AsText()->AddText(text);
    } else {
        AppendChild(std::make_unique<XmlText>(text));
    }
}

void XmlElement::AddText(std::string_view text, int depth) {
    if (XmlElement* e = Descend(depth)) {
        e->AddText(text);
    }
}

void XmlElement::AddParsedText(const char* cstr, std::size_t len) {
    if (len > 0) {
        AddText(std::string_view(cstr, len));
    }
}

void XmlElement::SetBodyText(std::string_view text) {
    if (text.empty()) {
        ClearChildren();
        return;
    }
    if (pFirstChild_ && pFirstChild_.get() == pLastChild_ && pFirstChild_->IsText()) {
        pFirstChild_->AsText()->SetText(text);
        return;
    }
    ClearChildren();
    AddText(text);
}

XmlElement* XmlElement::FindOrAddNamedChild(const QName& name) {
    if (XmlElement* e = FirstNamed(name)) {
        return e;
    }
    return AddElement(std::make_unique<XmlElement>(name));
}

void XmlElement::InsertChildAfter(XmlChild* pPredecessor, std::unique_ptr<XmlChild> pNext) {
    if (!pNext) {
        return;
    }
    XmlChild* raw = pNext.get();
    std::unique_ptr<XmlChild>& link =
        pPredecessor != nullptr ? pPredecessor->pNextChild_ : pFirstChild_;
    // The new node takes over the old successor before the predecessor takes the node; in the
    // other order the rest of the list would be freed. Any siblings pNext brought along are
    // dropped here. The predecessor must be this element's own child, since it is this element's
    // tail that gets adjusted.
    pNext->pNextChild_ = std::move(link);
    link = std::move(pNext);
    // Keep the tail right, or the next append would cut the list.
    if (raw->pNextChild_ == nullptr) {
        pLastChild_ = raw;
    }
}

std::unique_ptr<XmlChild> XmlElement::RemoveChildAfter(XmlChild* pPredecessor) {
    std::unique_ptr<XmlChild>& link =
        pPredecessor != nullptr ? pPredecessor->pNextChild_ : pFirstChild_;
    if (!link) {
        return nullptr;
    }
    std::unique_ptr<XmlChild> doomed = std::move(link);
    link = std::move(doomed->pNextChild_);
    // Removing the tail makes the predecessor the new tail, or null when the only child went. The
    // returned node has given up its sibling link, so it owns nothing beyond its own subtree.
    if (pLastChild_ == doomed.get()) {
        pLastChild_ = pPredecessor;
    }
    return doomed;
}

void XmlElement::ClearNamedChildren(const QName& name) {
    XmlChild* prev = nullptr;
    XmlChild* c = pFirstChild_.get();
    while (c != nullptr) {
        if (!c->IsText() && c->AsElement()->Name() == name) {
            // The returned owner is discarded, which frees c at once; the next node is therefore
            // read from prev, or from the head. prev stays put, so runs of matches go too.
            RemoveChildAfter(prev);
            c = prev != nullptr ? prev->NextChild() : pFirstChild_.get();
        } else {
            prev = c;
            c = c->NextChild();
        }
    }
}

void XmlElement::ClearChildren() {
    ReleaseChildren(std::move(pFirstChild_));
    // The move left the head null; the tail must follow, or the next append would write to a freed
    // node.
    pLastChild_ = nullptr;
}

}  // namespace mavrel
