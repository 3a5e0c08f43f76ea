#pragma once

#include "xmpp/xml/XmlNodeArena.h"

#include <cstddef>
#include <memory>

namespace mavrel {

class XmlElement;
class XmlText;

// A node in an element's child list: an element or a text. Each node owns the
// sibling that follows it. What a node is lives in the node, not behind a
// virtual call: trees are walked for every stanza.
class XmlChild {
public:
    virtual ~XmlChild() = default;
    XmlChild(const XmlChild&) = delete;
    XmlChild& operator=(const XmlChild&) = delete;

    static void* operator new(std::size_t size) { return XmlNodeArena::Allocate(size); }
    static void operator delete(void* node) noexcept { XmlNodeArena::Free(node); }

    // Nodes go with their parent (or sibling) that owns them; one cannot be
    // freed on its own, so this throws std::logic_error.
    void Dispose();

    bool IsText() const { return isText_; }
    // Defined beside XmlElement and XmlText.
    XmlElement* AsElement();
    const XmlElement* AsElement() const;
    XmlText* AsText();
    const XmlText* AsText() const;

    XmlChild* NextChild() { return pNextChild_.get(); }
    const XmlChild* NextChild() const { return pNextChild_.get(); }

protected:
    explicit XmlChild(bool isText) : isText_(isText) {}

private:
    friend class XmlElement;
    std::unique_ptr<XmlChild> pNextChild_;
    const bool isText_;
};

}  // namespace mavrel
