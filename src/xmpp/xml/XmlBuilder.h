#pragma once

#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlParseHandler.h"

#include <memory>
#include <vector>

namespace mavrel {

// Builds element trees from parse events. Namespace declarations stay on the
// elements as ordinary attributes, so a received element prints back with them.
class XmlBuilder : public XmlParseHandler {
public:
    // The start tag alone as an element, or nullptr when a name cannot be
    // resolved or two attributes resolve to the same name (the error is then
    // recorded in the context).
    static std::unique_ptr<XmlElement> BuildElement(XmlParseContext& pctx, std::string_view name,
                                                    XmlAttributes atts);

    void StartElement(XmlParseContext& pctx, std::string_view name, XmlAttributes atts) override;
    void EndElement(XmlParseContext& pctx, std::string_view name) override;
    void CharacterData(XmlParseContext& pctx, std::string_view text) override;
    void Error(XmlParseContext& pctx, XML_Error errorCode) override;
    void Reset();

    // The last root built (complete once its end tag was read); it stays until
    // the next root starts or it is released.
    const XmlElement* BuiltElement() const { return pelRoot_.get(); }
    const XmlElement* CreateElement() const { return pelRoot_.get(); }
    std::unique_ptr<XmlElement> ReleaseBuiltElement();

private:
    XmlElement* pelCurrent_ = nullptr;
    std::unique_ptr<XmlElement> pelRoot_;
    std::vector<XmlElement*> pvParents_;
};

}  // namespace mavrel
