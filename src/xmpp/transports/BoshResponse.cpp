#include "xmpp/transports/BoshResponse.h"

#include "xmpp/transports/StreamText.h"
#include "xmpp/xml/XmlParser.h"

namespace mavrel {

namespace {
// Keeps the root element's name and attributes and whether the whole text
// parsed.
class BodyReader : public XmlParseHandler {
public:
    void StartElement(XmlParseContext&, std::string_view name, XmlAttributes atts) override {
        if (depth_++ != 0)
            return;
        root = std::string(name);
        for (const auto& [k, v] : atts)
            attrs.emplace(std::string(k), std::string(v));
    }
    void EndElement(XmlParseContext&, std::string_view) override {
        if (--depth_ == 0)
            closed = true;
    }
    void CharacterData(XmlParseContext&, std::string_view) override {}
    void Error(XmlParseContext&, XML_Error) override { failed = true; }

    std::string root;
    std::map<std::string, std::string> attrs;
    bool failed = false;
    bool closed = false;

private:
    int depth_ = 0;
};
// Where the root element's start tag begins: after white space, the XML
// declaration, processing instructions and comments. npos when the prolog
// does not end.
std::size_t RootStart(std::string_view text) {
    std::size_t at = 0;
    for (;;) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string_view::npos)
            return at;
        std::string_view close;
        if (text.substr(at, 4) == "<!--")
            close = "-->";
        else if (text.substr(at, 2) == "<?")
            close = "?>";
        else
            return text[at] == '<' ? at : std::string_view::npos;
        const auto end = text.find(close, at + 2);
        if (end == std::string_view::npos)
            return end;
        at = end + close.size();
    }
}

}  // namespace

bool Response::Parse(std::string_view text) {
    BodyReader reader;
    {
        XmlParser parser(&reader);
        parser.Parse(text, true);
    }
    if (reader.failed || !reader.closed)
        return false;
    const auto colon = reader.root.find(':');
    if ((colon == std::string::npos ? reader.root : reader.root.substr(colon + 1)) != "body")
        return false;
    // The root's start tag is found after the prolog: a comment or an
    // instruction before it may hold "<body" or an unpaired quote.
    const auto start = RootStart(text);
    if (start == std::string_view::npos ||
        text.substr(start + 1, reader.root.size()) != reader.root)
        return false;
    const auto tagEnd = StreamText::TagEnd(text, start);
    if (tagEnd == std::string_view::npos || tagEnd < start + 2)
        return false;
    m_attrs = std::move(reader.attrs);
    m_bodyData = std::string(text.substr(start, tagEnd - start));
    if (text[tagEnd - 2] == '/')
        return true;  // self-closing
    const auto last = text.rfind("</" + reader.root);
    if (last != std::string_view::npos && last > tagEnd)
        m_xmpp = std::string(text.substr(tagEnd, last - tagEnd));
    if (m_xmpp.find_first_not_of(" \t\r\n") == std::string::npos)
        m_xmpp.clear();
    return true;
}

bool Response::ParseHTTPMessage(std::string_view data, int, std::string_view& body) {
    body = {};
    const auto start = data.find("<body");
    if (start == std::string_view::npos)
        return true;
    constexpr std::string_view kClose = "</body>";
    auto end = data.rfind(kClose);
    if (end != std::string_view::npos && end >= start)
        end += kClose.size() - 1;
    else
        end = data.find('>', start);
    if (end != std::string_view::npos)
        body = data.substr(start, end - start + 1);
    return true;
}

Response::Response(std::string_view text, SOCKET_STATE state) {
    if (text.substr(0, kHttpErrorPrefix.size()) == kHttpErrorPrefix) {
        m_respType = TERMINATE_ERR_RESP;
        return;
    }
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (blank) {
        // No answer cannot create a session; later it is a poll with nothing.
        m_respType = state == SESSION_CREATE_INIT ? TERMINATE_ERR_RESP
                     : state == SESSION_CREATED   ? NODATA_RESP
                                                  : NONE_TYPE;
        return;
    }
    if (!Parse(text)) {
        m_respType = TERMINATE_ERR_RESP;
        return;
    }
    auto attr = [&](const char* name) {
        const auto it = m_attrs.find(name);
        return it == m_attrs.end() ? std::string() : it->second;
    };
    const std::string t = attr("type");
    const std::string c = attr("condition");
    const bool hasCondition = m_attrs.count("condition") != 0;
    if (t == "terminate" && !c.empty())
        m_respType = TERMINATE_ERR_RESP;
    else if (t == "error")
        m_respType = RECOVERABLE_ERR_RESP;
    else if (state == SESSION_CREATE_INIT && !hasCondition)
        m_respType = attr("sid").empty() ? TERMINATE_ERR_RESP : SESSION_CREATE_RESP;
    else if (state == TERMINATE_INIT && t == "terminate")
        m_respType = TERMINATE_RESP;
    else if (state == SESSION_CREATED && !hasCondition)
        m_respType = IsEmpty() ? NODATA_RESP : DATA_RESP;
    else
        m_respType = NONE_TYPE;
}

}  // namespace mavrel
