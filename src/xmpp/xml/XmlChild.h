#pragma once

#include "xmpp/xml/XmlNodeArena.h"

#include <cstddef>
#include <memory>

namespace mavrel {

class XmlElement;
class XmlText;

// A node in an element's child list: an element or a text. Each node owns the
// sibling that follows it.
class XmlChild {
public:
    virtual ~XmlChild() = default;
    XmlChild(const XmlChild&) = delete;
    XmlChild& operator=(const XmlChild&) = delete;

    static void* operator new(std::size_t size) { return XmlNodeArena::Allocate(size); }
    static void operator delete(void* node) noexcept { XmlNodeArena::Free(node); }

    bool IsText() const { return IsTextImpl(); }
    XmlElement* AsElement() { return AsElementImpl(); }
    const XmlElement* AsElement() const { return const_cast<XmlChild*>(this)->AsElementImpl(); }
    XmlText* AsText() { return AsTextImpl(); }
    const XmlText* AsText() const { return const_cast<XmlChild*>(this)->AsTextImpl(); }

    XmlChild* NextChild() { return pNextChild_.get(); }
    const XmlChild* NextChild() const { return pNextChild_.get(); }

protected:
    XmlChild() = default;
    virtual bool IsTextImpl() const = 0;
    virtual XmlElement* AsElementImpl() = 0;
    virtual XmlText* AsTextImpl() = 0;

private:
    friend class XmlElement;
    std::unique_ptr<XmlChild> pNextChild_;
};

}  // namespace mavrel
