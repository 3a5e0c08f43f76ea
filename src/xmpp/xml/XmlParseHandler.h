#pragma once

#include "xmpp/xml/QName.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace mavrel {

// Parse error codes; 0 to 40 follow the streaming reader's numbering, the
// codes from 100 are this parser's own refusals.
enum class XML_Error : int {
    XML_ERROR_NONE = 0,
    XML_ERROR_NO_MEMORY,
    XML_ERROR_SYNTAX,
    XML_ERROR_NO_ELEMENTS,
    XML_ERROR_INVALID_TOKEN,
    XML_ERROR_UNCLOSED_TOKEN,
    XML_ERROR_PARTIAL_CHAR,
    XML_ERROR_TAG_MISMATCH,
    XML_ERROR_DUPLICATE_ATTRIBUTE,
    XML_ERROR_JUNK_AFTER_DOC_ELEMENT,
    XML_ERROR_PARAM_ENTITY_REF,
    XML_ERROR_UNDEFINED_ENTITY,
    XML_ERROR_RECURSIVE_ENTITY_REF,
    XML_ERROR_ASYNC_ENTITY,
    XML_ERROR_BAD_CHAR_REF,
    XML_ERROR_BINARY_ENTITY_REF,
    XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF,
    XML_ERROR_MISPLACED_XML_PI,
    XML_ERROR_UNKNOWN_ENCODING,
    XML_ERROR_INCORRECT_ENCODING,
    XML_ERROR_UNCLOSED_CDATA_SECTION,
    XML_ERROR_EXTERNAL_ENTITY_HANDLING,
    XML_ERROR_NOT_STANDALONE,
    XML_ERROR_UNEXPECTED_STATE,
    XML_ERROR_ENTITY_DECLARED_IN_PE,
    XML_ERROR_FEATURE_REQUIRES_XML_DTD,
    XML_ERROR_CANT_CHANGE_FEATURE_ONCE_PARSING,
    XML_ERROR_UNBOUND_PREFIX,
    XML_ERROR_UNDECLARING_PREFIX,
    XML_ERROR_INCOMPLETE_PE,
    XML_ERROR_XML_DECL,
    XML_ERROR_TEXT_DECL,
    XML_ERROR_PUBLICID,
    XML_ERROR_SUSPENDED,
    XML_ERROR_NOT_SUSPENDED,
    XML_ERROR_ABORTED,
    XML_ERROR_FINISHED,
    XML_ERROR_SUSPEND_PE,
    XML_ERROR_RESERVED_PREFIX_XML,
    XML_ERROR_RESERVED_PREFIX_XMLNS,
    XML_ERROR_RESERVED_NAMESPACE_URI,
    // A document type declaration (and with it any entity declaration).
    XML_ERROR_DTD_REFUSED = 100,
    // Elements nested deeper than the limit.
    XML_ERROR_TOO_DEEP = 101,
    // One stanza (or one tag or text run between stanzas) over the size limit.
    XML_ERROR_TOO_LARGE = 102,
    // One start tag with more attributes than the limit.
    XML_ERROR_TOO_MANY_ATTRIBUTES = 103,
    // One start tag with more namespace declarations than the limit.
    XML_ERROR_TOO_MANY_NAMESPACES = 104,
};

// Status of one feed of the streaming reader.
enum class XML_Status : int {
    XML_STATUS_ERROR = 0,
    XML_STATUS_OK = 1,
    XML_STATUS_SUSPENDED = 2,
};

// Attributes of a start tag as written (qualified name, value), in document
// order, namespace declarations included. Valid during the call only.
using XmlAttributes = std::span<const std::pair<std::string_view, std::string_view>>;

class XmlParseContext {
public:
    virtual ~XmlParseContext() = default;
    // The name's QName, or XmlElement::QN_EMPTY when its prefix is undeclared.
    virtual QName ResolveQName(std::string_view qname, bool isAttr) = 0;
    virtual XML_Error RaiseError() const = 0;
    // Records an error; the parser stops and reports it to the handler.
    virtual void SetRaiseError(XML_Error error) = 0;
    // A readable text of the recorded error.
    virtual std::string ErrorMessage() const = 0;
};

// The consumer of parse events. Events arrive in document order on the thread
// that calls XmlParser::Parse; Error is called once, after which nothing more
// arrives until the parser is reset. A handler must not destroy the parser
// from inside a call.
class XmlParseHandler {
public:
    virtual ~XmlParseHandler() = default;
    virtual void StartElement(XmlParseContext& pctx, std::string_view name, XmlAttributes atts) = 0;
    virtual void EndElement(XmlParseContext& pctx, std::string_view name) = 0;
    // One text run between two tags (CDATA content included); text that is
    // only white space is not delivered.
    virtual void CharacterData(XmlParseContext& pctx, std::string_view text) = 0;
    virtual void Error(XmlParseContext& pctx, XML_Error errorCode) = 0;
};

}  // namespace mavrel
