#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mavrel {

enum SOCKET_STATE {
    NONE_STATE = 0,
    SESSION_CREATE_INIT = 1,
    STREAM_ADD_INIT = 2,
    SESSION_CREATED = 3,
    TERMINATE_INIT = 4,
    TERMINATED = 5,
};

enum RESP_TYPE {
    NONE_TYPE = 0,
    SESSION_CREATE_RESP = 1,
    STREAM_ADD_RESP = 2,
    NODATA_RESP = 3,
    DATA_RESP = 4,
    TERMINATE_RESP = 5,
    TERMINATE_ERR_RESP = 6,
    RECOVERABLE_ERR_RESP = 7,
    HTTP_ERR_RESP = 8,
};

// One answer of the binding server: the body element's attributes (read by
// the XML parser), its payload (the exact bytes between the start tag and
// the last "</body>") and what it means in the session's state. A failed
// HTTP request arrives as the text "HTTP_ERROR: " and its status; a body
// that is not well-formed XML, and a creation answer that is empty or has
// no "sid", end the session.
class Response {
public:
    static constexpr std::string_view kHttpErrorPrefix = "HTTP_ERROR: ";

    Response() = default;
    Response(std::string_view text, SOCKET_STATE state);
    static Response GetResponseMesg(std::string_view text, SOCKET_STATE state) {
        return Response(text, state);
    }

    const std::map<std::string, std::string>& GetAttrs() const { return m_attrs; }
    RESP_TYPE GetResponseType() const { return m_respType; }
    void SetResponseType(RESP_TYPE t) { m_respType = t; }
    bool IsEmpty() const { return m_xmpp.empty(); }
    const std::string& GetBodyData() const { return m_bodyData; }
    std::size_t GetBodyDataLength() const { return m_bodyData.size(); }
    const std::string& GetXmppData() const { return m_xmpp; }
    std::size_t GetXmppDataLength() const { return m_xmpp.size(); }

    // The span of an HTTP answer's text from "<body" to the end of its last
    // "</body>" (or, without one, its first ">"); empty when there is no
    // such span. httpCode is not read: the status travels apart.
    static bool ParseHTTPMessage(std::string_view data, int httpCode, std::string_view& body);

private:
    // Fills the attributes and payload; false when the text is no body.
    bool Parse(std::string_view text);

    std::map<std::string, std::string> m_attrs;
    std::string m_bodyData;
    std::string m_xmpp;
    RESP_TYPE m_respType = NONE_TYPE;
};

}  // namespace mavrel
