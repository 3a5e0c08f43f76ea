#pragma once

#include "xmpp/xml/XmlParseHandler.h"
#include "xmpp/xml/XmlnsStack.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

struct XmlParserLimits {
    // Elements open at once, the stream root included.
    std::size_t maxDepth = 64;
    // Bytes of one child of the root (a stanza), or of one tag or text run
    // outside a stanza.
    std::size_t maxStanzaBytes = 1 << 20;
    // Attributes of one start tag, namespace declarations included.
    std::size_t maxAttributes = 128;
    // Namespace declarations (xmlns and xmlns:prefix) of one start tag.
    std::size_t maxNamespaceDeclarations = 32;
};

// Reads an XML byte stream pushed in chunks of any size and hands start-tag,
// end-tag, text and error events to its handler, resolving namespace prefixes
// for it. Runs on the caller's thread (the network thread), inside Parse.
// Refuses document type declarations (so no entity can be declared or loaded),
// expands only the built-in entities and character references, and caps depth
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

private:
    class ParseContext;
    struct Callbacks;

    void CreateReader();
    void FlushText();
    bool CheckSize(std::int64_t position);
    void Fail(XML_Error error);

    XmlParseHandler* pxph_;
    XmlParserLimits limits_;
    std::unique_ptr<ParseContext> context_;
    void* reader_ = nullptr;
    bool sentError_ = false;
    bool inParse_ = false;
    bool resetPending_ = false;
    std::size_t depth_ = 0;
    std::int64_t fed_ = 0;
    std::int64_t boundary_ = 0;
    std::string pendingText_;
    bool pendingCdata_ = false;
    std::vector<std::pair<std::string_view, std::string_view>> atts_;
};

}  // namespace mavrel
