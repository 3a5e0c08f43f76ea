#pragma once

#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlAttr.h"
#include "xmpp/xml/XmlChild.h"
#include "xmpp/xml/XmlText.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace mavrel {

// An element: a name, ordered attributes and ordered children (elements and
// texts; adjacent text merges). Lookups by name return the first match, except
// FirstNamedBodyText, which returns the body text of the last match. An element
// owns its attributes and children; received stanzas are handed on as
// shared_ptr so several holders can keep one.
class XmlElement final : public XmlChild {
public:
    inline static const QName QN_EMPTY{true, "", ""};
    inline static const QName QN_XMLNS{true, "", "xmlns"};

    // useDefaultNs: starts with one attribute, xmlns = the name's namespace.
    explicit XmlElement(const QName& name, bool useDefaultNs = false);
    explicit XmlElement(QName&& name) noexcept : XmlChild(false), name_(std::move(name)) {}
    XmlElement();
    // Deep copy: shares no node with the source.
    XmlElement(const XmlElement& elt);
    XmlElement& operator=(const XmlElement&) = delete;
    ~XmlElement() override;

    const QName& Name() const { return name_; }
    void SetName(const QName& name) { name_ = name; }

    // The value of the first attribute of that name, else the empty string;
    // valid while that attribute lives unchanged.
    std::string_view Attr(const QName& name) const;
    bool HasAttr(const QName& name) const;
    const XmlAttr* FirstAttr() const { return pFirstAttr_.get(); }

    XmlChild* FirstChild() { return pFirstChild_.get(); }
    const XmlChild* FirstChild() const { return pFirstChild_.get(); }
    XmlChild* LastChild() { return pLastChild_; }
    const XmlChild* LastChild() const { return pLastChild_; }
    XmlElement* FirstElement();
    const XmlElement* FirstElement() const;
    QName FirstElementName() const;
    XmlElement* NextElement();
    const XmlElement* NextElement() const;
    XmlElement* FirstNamed(const QName& name);
    const XmlElement* FirstNamed(const QName& name) const;
    XmlElement* NextNamed(const QName& name);
    const XmlElement* NextNamed(const QName& name) const;
    const XmlElement* FirstWithNamespace(std::string_view ns) const;
    const XmlElement* NextWithNamespace(std::string_view ns) const;
    // The text when the only child is text, else the empty string; valid
    // while that text lives unchanged.
    std::string_view BodyText() const;
    std::string_view TextNamed(const QName& name) const;
    std::string_view FirstNamedBodyText(const QName& name) const;

    // Printed with nothing declared beforehand.
    std::string Str() const;
    // Printed with (prefix, namespace) pairs declared beforehand.
    void Print(std::string& pout, std::span<const std::string> xmlns) const;

    // Appends without looking for an attribute of the same name.
    void AddAttr(const QName& name, std::string_view value);
    void AddAttr(QName&& name, std::string_view value);
    void AddAttr(const QName& name, std::string_view value, int depth);
    // Replaces the first attribute of that name, or appends one.
    void SetAttr(const QName& name, std::string_view value);
    void ClearAttr(const QName& name);

    // Returns the added child (nullptr is ignored).
    XmlElement* AddElement(std::unique_ptr<XmlElement> pelChild);
    XmlElement* AddElement(std::unique_ptr<XmlElement> pelChild, int depth);
    void AddText(std::string_view text);
    void AddText(std::string_view text, int depth);
    void AddParsedText(const char* cstr, std::size_t len);
    void SetBodyText(std::string_view text);
    XmlElement* FindOrAddNamedChild(const QName& name);
    // Links next after the predecessor (at the head when it is nullptr).
    void InsertChildAfter(XmlChild* pPredecessor, std::unique_ptr<XmlChild> pNext);
    // Unlinks and returns the child after the predecessor (the head when nullptr).
    std::unique_ptr<XmlChild> RemoveChildAfter(XmlChild* pPredecessor);
    void ClearNamedChildren(const QName& name);
    void ClearChildren();

private:
    XmlElement* Descend(int depth);
    void AppendChild(std::unique_ptr<XmlChild> child);
    static void ReleaseChildren(std::unique_ptr<XmlChild> head);

    QName name_;
    std::unique_ptr<XmlAttr> pFirstAttr_;
    XmlAttr* pLastAttr_ = nullptr;
    std::unique_ptr<XmlChild> pFirstChild_;
    XmlChild* pLastChild_ = nullptr;
};

inline XmlElement* XmlChild::AsElement() {
    return isText_ ? nullptr : static_cast<XmlElement*>(this);
}

inline const XmlElement* XmlChild::AsElement() const {
    return isText_ ? nullptr : static_cast<const XmlElement*>(this);
}

}  // namespace mavrel
