#pragma once

#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlNodeArena.h"
#include "xmpp/xml/XmlNodeString.h"

#include <memory>
#include <string_view>

namespace mavrel {

// One attribute; each owns the attribute that follows it.
class XmlAttr {
public:
    XmlAttr(QName name, std::string_view value) : name_(std::move(name)), value_(value) {}
    // Copies name and value, not the link.
    XmlAttr(const XmlAttr& att) : name_(att.name_), value_(att.Value()) {}
    XmlAttr& operator=(const XmlAttr&) = delete;

    static void* operator new(std::size_t size) { return XmlNodeArena::Allocate(size); }
    static void operator delete(void* node) noexcept { XmlNodeArena::Free(node); }

    // An attribute goes with the element (or attribute) that owns it; one
    // cannot be freed on its own, so this throws std::logic_error.
    void Dispose();
    // Nothing to do: the owner frees the attribute.
    void Destructor() {}

    const XmlAttr* NextAttr() const { return pNextAttr_.get(); }
    XmlAttr* NextAttr() { return pNextAttr_.get(); }
    const QName& Name() const { return name_; }
    // Valid while the attribute lives and its value is not set again.
    std::string_view Value() const { return value_.View(); }
    void SetValue(std::string_view value) { value_.Assign(value); }

private:
    friend class XmlElement;
    std::unique_ptr<XmlAttr> pNextAttr_;
    QName name_;
    XmlNodeString value_;
};

}  // namespace mavrel
