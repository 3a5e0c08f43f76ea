#pragma once

#include "xmpp/xml/Expat.h"
#include "xmpp/xml/XmlParseHandler.h"
#include "xmpp/xml/XmlParserLimits.h"
#include "xmpp/xml/XmlnsStack.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace mavrel {

// Reads an XML byte stream pushed in chunks of any size and hands start-tag,
// end-tag, text and error events to its handler, resolving namespace prefixes
// for it. Runs on the caller's thread (the network thread), inside Parse.
// Refuses document type declarations (so no entity can be declared or loaded),
// expands only the built-in entities and character references, and caps depth,
// stanza size and the attributes and namespace declarations of one tag.
class XmlParser {
public:
    explicit XmlParser(XmlParseHandler* pxph, XmlParserLimits limits = {});
    ~XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    // False once an error was reported (now or earlier) until Reset.
    bool Parse(const char* data, std::size_t len, bool isFinal);
    bool Parse(std::string_view data, bool isFinal = false) {
        return Parse(data.data(), data.size(), isFinal);
    }
    // A fresh document: new reader, empty namespace scopes, no error. Called
    // from inside a handler call, it takes effect when Parse returns and the
    // rest of that chunk is dropped.
    void Reset();

    XML_Error GetError() const;
    std::string ErrorMessage() const;

    // The reader, whose events others may subscribe to; it stays the same
    // object across Reset.
    Expat& Adapter() { return *expat_; }

private:
    class ParseContext;

    XmlParseHandler* pxph_;
    std::unique_ptr<ParseContext> context_;
    std::unique_ptr<Expat> expat_;
    bool sentError_ = false;
    bool inParse_ = false;
    bool resetPending_ = false;
};

}  // namespace mavrel
