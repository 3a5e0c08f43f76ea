#pragma once

#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlNodeArena.h"

#include <memory>
#include <string>

namespace mavrel {

// One attribute; each owns the attribute that follows it.
class XmlAttr {
public:
    XmlAttr(QName name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    // Copies name and value, not the link.
    XmlAttr(const XmlAttr& att) : name_(att.name_), value_(att.value_) {}
    XmlAttr& operator=(const XmlAttr&) = delete;

    static void* operator new(std::size_t size) { return XmlNodeArena::Allocate(size); }
    static void operator delete(void* node) noexcept { XmlNodeArena::Free(node); }

    const XmlAttr* NextAttr() const { return pNextAttr_.get(); }
    XmlAttr* NextAttr() { return pNextAttr_.get(); }
    const QName& Name() const { return name_; }
    const std::string& Value() const { return value_; }
    void SetValue(std::string value) { value_ = std::move(value); }

private:
    friend class XmlElement;
    std::unique_ptr<XmlAttr> pNextAttr_;
    QName name_;
    std::string value_;
};

}  // namespace mavrel
