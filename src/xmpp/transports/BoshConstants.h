#pragma once

#include "xmpp/xml/QName.h"

#include <cstdint>
#include <string>

namespace mavrel {

// The names and timings of the HTTP-bind session.
struct BoshConstants {
    static constexpr const char* NS_BIND = "http://jabber.org/protocol/httpbind";
    static constexpr const char* NS_XBOSH = "urn:xmpp:xbosh";
    static constexpr const char* NS_EMPTY = "";
    // The request and answer element.
    inline static const QName QN_BODY{true, NS_BIND, "body"};
    static constexpr const char* QN_WAIT = "wait";
    static constexpr const char* QN_ACK = "ack";
    static constexpr const char* QN_FROM = "from";
    static constexpr const char* QN_HOLD = "hold";
    static constexpr const char* QN_TO = "to";
    static constexpr const char* QN_ROUTE = "route";
    static constexpr const char* QN_VER = "ver";
    static constexpr const char* QN_LANG = "xml:lang";
    static constexpr const char* QN_NS = "xmlns";
    static constexpr const char* QN_RID = "rid";
    static constexpr const char* QN_SID = "sid";
    static constexpr const char* QN_CONTENT = "content";
    static constexpr const char* QN_XMPP_VER = "xmpp:version";
    static constexpr const char* QN_XMPP_NS = "xmlns:xmpp";
    static constexpr const char* QN_XMPP_RESTART = "xmpp:restart";
    static constexpr const char* QN_TYPE = "type";

    static constexpr const char* HOLD_ATTR = "hold";
    static constexpr const char* WAIT_ATTR = "wait";
    static constexpr const char* INACTIVITY_ATTR = "inactivity";
    static constexpr const char* MAXPAUSE_ATTR = "maxpause";
    static constexpr const char* REQUESTS_ATTR = "requests";
    static constexpr const char* POLLING_ATTR = "polling";
    static constexpr const char* SECURE_ATTR = "secure";
    static constexpr const char* SID_ATTR = "sid";
    static constexpr const char* AUTHID_ATTR = "authid";
    static constexpr const char* TYPE_ATTR = "type";
    static constexpr const char* CONDITION_ATTR = "condition";

    // Names of attributes we write through the QN_ names above.
    static constexpr const char* STREAM_ATTR = "xmlns:stream";
    static constexpr const char* TO_ATTR = "to";
    static constexpr const char* FROM_ATTR = "from";
    static constexpr const char* VER_ATTR = "ver";
    static constexpr const char* ACK_ATTR = "ack";
    static constexpr const char* RID_ATTR = "rid";
    static constexpr const char* XMPP_VER_ATTR = "xmpp:version";
    static constexpr const char* XMPP_NS_ATTR = "xmlns:xmpp";
    static constexpr const char* XMPP_RESTART_ATTR = "xmpp:restart";

    static constexpr const char* BOSH_BIND = "http-bind";
    static constexpr const char* DEFAULT_STREAM_NAME = "firststream";
    static constexpr int START_RID = 100;

    // Added to every timer.
    static constexpr int DATA_LATENCY = 1000;
    static constexpr int DEFAULT_RECONNECT_LAPSE = 1;
    static constexpr int RECONNECT_BACKOFF = 2;
    // The longest back-off, and how often one body is sent before the
    // session is given up.
    static constexpr int MAX_RECONNECT_LAPSE = 16;
    static constexpr int MAX_SENDS = 5;

    static constexpr int MSG_WAIT_EXPIRE = 1;
    static constexpr int MSG_RECONNECT = 2;
    static constexpr int MSG_INACTIVITY_EXPIRE = 3;
    static constexpr int MSG_HTTP_DATA_TO_READ = 4;
    static constexpr int MSG_GIVE_UP = 5;
};

// The session's settings: ours on creation, the server's once it answered.
struct BoshSettings {
    int hold = 1;
    int wait = 5;
    int polling = 0;
    int inactivity = 60;
    int maxpause = 0;
    int requests = 0;
    bool secure = false;
    std::string authid;
    std::string sid;
    int ack = 1;
};

}  // namespace mavrel
