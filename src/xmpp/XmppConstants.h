/*
 * Gathers the fixed strings, qualified names and the empty address that XMPP code compares against
 * and writes out. The string_view constants exist at compile time; the QName objects are built
 * from them during static initialisation, one shared instance each because they are inline. A
 * static object that uses a QName in its own initialiser must therefore be defined after this
 * header is included. A qualified name pairs a namespace with a local name, so equal local names
 * in different namespaces are different names. Spelling and letter case go over the wire and must
 * match what the other end expects.
 */
#pragma once

#include "xmpp/Jid.h"
#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlConstants.h"

#include <string_view>

namespace mavrel {

// The protocol vocabulary shared by the stream engine, the login and the task
// layer. Names are interned once, before first use; each game task keeps its
// own namespace and names.
struct XmppConstants {
    // Namespaces.
    static constexpr std::string_view ns_client_ = "jabber:client";
    // Stanzas between servers live here. The message, presence and iq names below are built on
    // ns_client_, so they do not name the server-side forms.
    static constexpr std::string_view ns_server_ = "jabber:server";
    // Qualifies the stream's root element, its features and its errors. Like the other URLs here
    // it is an identifier compared as text, not a page to fetch.
    static constexpr std::string_view ns_stream_ = "http://etherx.jabber.org/streams";
    // For the details inside a stream error. Easily confused with ns_stanza_, which qualifies the
    // details inside the error of a single stanza.
    static constexpr std::string_view ns_xstream_ = "urn:ietf:params:xml:ns:xmpp-streams";
    static constexpr std::string_view ns_tls_ = "urn:ietf:params:xml:ns:xmpp-tls";
    // Used below both for the standard login elements and for names that are not part of the
    // standard SASL profile.
    static constexpr std::string_view ns_sasl_ = "urn:ietf:params:xml:ns:xmpp-sasl";
    static constexpr std::string_view ns_bind_ = "urn:ietf:params:xml:ns:xmpp-bind";
    static constexpr std::string_view ns_dialback_ = "jabber:server:dialback";
    static constexpr std::string_view ns_session_ = "urn:ietf:params:xml:ns:xmpp-session";
    // Error conditions of a single stanza; the stream itself survives them.
    static constexpr std::string_view ns_stanza_ = "urn:ietf:params:xml:ns:xmpp-stanzas";
    static constexpr std::string_view ns_privacy_ = "jabber:iq:privacy";
    static constexpr std::string_view ns_roster_ = "jabber:iq:roster";
    static constexpr std::string_view ns_vcard_ = "vcard-temp";
    static constexpr std::string_view ns_avatar_hash_ = "google:avatar";
    static constexpr std::string_view ns_vcard_update_ = "vcard-temp:x:update";
    static constexpr std::string_view ns_zolvicall_ = "zolvi:call";
    // The namespace of the stream feature that announces registration. The registration request
    // itself uses NS_IQ_REGISTER.
    static constexpr std::string_view ns_iq_register_ = "http://jabber.org/features/iq-register";
    // The same text as ns_vcard_update_; the two have to change together.
    static constexpr std::string_view kNSVCard = "vcard-temp:x:update";
    static constexpr std::string_view NS_GOOGLE_AUTH = "google:auth";
    static constexpr std::string_view NS_IQ_REGISTER = "jabber:iq:register";
    // Cancelling an account uses the same namespace as creating one; a remove element in the query
    // makes the difference.
    static constexpr std::string_view NS_IQ_UNREGISTER = "jabber:iq:register";
    static constexpr std::string_view NS_ROSTERSUBSYNC =
        "http://provider.invalid/protocol/rostersubsync";
    // Entity capabilities: presence carries a short fingerprint of what a client supports, so that
    // others need not ask each time.
    static constexpr std::string_view NS_CAPS = "http://jabber.org/protocol/caps";
    static constexpr std::string_view kNSNickname = "http://jabber.org/protocol/nick";
    // Marks a stanza delivered late, with the time it was first sent.
    static constexpr std::string_view kNSDelay = "jabber:x:delay";
    static constexpr std::string_view kNSTimestamp = "google:timestamp";
    // The three room namespaces differ by speaker and purpose: this one is sent by a client that
    // joins, NS_MUC_USER qualifies what the room tells its occupants, and NS_IQ_OWNER serves room
    // configuration.
    static constexpr std::string_view NS_MUC = "http://jabber.org/protocol/muc";
    static constexpr std::string_view NS_MUC_USER = "http://jabber.org/protocol/muc#user";
    static constexpr std::string_view NS_IQ_OWNER = "http://jabber.org/protocol/muc#owner";
    static constexpr std::string_view NS_JISP = "http://jabber.org/protocol/jisp";
    // Data forms, which other protocols embed, among them registration and room configuration.
    static constexpr std::string_view NS_DATA = "jabber:x:data";
    static constexpr std::string_view ns_relay = "google:relay";
    static constexpr std::string_view NS_DEVICETOKEN = "jabber:iq:devicetoken";
    // Lets a form field carry media, such as a picture the user has to look at.
    static constexpr std::string_view NS_MEDIA = "urn:xmpp:media-element";
    // Small binary data sent inside a stanza, as Base64 text.
    static constexpr std::string_view NS_REGISTER_DATA = "urn:xmpp:bob";
    static constexpr std::string_view GOOGLE_CLIENT_NODE = "http://provider.invalid/client/caps";

    // Words and fixed values.
    static constexpr std::string_view str_client_ = "client";
    static constexpr std::string_view str_server_ = "server";
    static constexpr std::string_view str_stream_ = "stream";
    // The four iq types. A get or set is answered by one result or error with the same id.
    static constexpr std::string_view STR_GET = "get";
    static constexpr std::string_view STR_SET = "set";
    static constexpr std::string_view STR_RESULT = "result";
    static constexpr std::string_view STR_ERROR = "error";
    // Double use: "from" and "to" are addressing attributes of a stanza and also subscription
    // states of a roster item. As states, "to" means the user receives the contact's presence,
    // "from" that the contact receives the user's, and "both" means both.
    static constexpr std::string_view STR_FROM = "from";
    static constexpr std::string_view STR_TO = "to";
    static constexpr std::string_view STR_BOTH = "both";
    // As a roster item's subscription value it asks for the contact to be deleted, or reports that
    // it was.
    static constexpr std::string_view STR_REMOVE = "remove";
    static constexpr std::string_view STR_FOLDER = "folder";
    static constexpr std::string_view STR_FILE = "file";
    // A presence type. Being available has no word of its own: it is a presence without a type.
    static constexpr std::string_view STR_UNAVAILABLE = "unavailable";
    static constexpr std::string_view STR_INVISIBLE = "invisible";
    static constexpr std::string_view STR_X = "x";
    static constexpr std::string_view STR_VOICEMAIL = "voicemail";
    static constexpr std::string_view STR_OUTGOINGVOICEMAIL = "outgoingvoicemail";
    // The next four are the values the standard allows in a show element; plain "online" is
    // expressed by leaving the element out.
    static constexpr std::string_view STR_SHOW_AWAY = "away";
    static constexpr std::string_view STR_SHOW_CHAT = "chat";
    static constexpr std::string_view STR_SHOW_DND = "dnd";
    static constexpr std::string_view STR_SHOW_XA = "xa";
    // Not a standard show value: on the wire, going offline is a presence of type "unavailable".
    static constexpr std::string_view STR_SHOW_OFFLINE = "offline";
    // Request and answer come in pairs: "subscribe" asks for a contact's presence and "subscribed"
    // grants it; "unsubscribe" gives it up and "unsubscribed" withdraws or refuses the grant.
    static constexpr std::string_view STR_SUBSCRIBE = "subscribe";
    static constexpr std::string_view STR_SUBSCRIBED = "subscribed";
    static constexpr std::string_view STR_UNSUBSCRIBE = "unsubscribe";
    static constexpr std::string_view STR_UNSUBSCRIBED = "unsubscribed";
    static constexpr std::string_view STR_TYPE = "type";
    static constexpr std::string_view STR_ID = "id";
    static constexpr std::string_view STR_NAME = "name";
    static constexpr std::string_view STR_JID = "jid";
    static constexpr std::string_view STR_SUBSCRIPTION = "subscription";
    // Set on a roster item while a subscription request still waits for the contact's answer.
    static constexpr std::string_view STR_ASK = "ask";
    // Despite the prefix, this and the next are plain words, not namespaces.
    static constexpr std::string_view NS_USERNAME = "username";
    static constexpr std::string_view NS_PASSWORD = "password";
    static constexpr std::string_view STR_PROVIDER_DOMAIN = "provider.invalid";
    static constexpr std::string_view STR_PROVIDER_MAIL_DOMAIN = "mail.provider.invalid";
    static constexpr std::string_view STR_PROVIDER_MAIL_DOMAIN_2 = "mail2.provider.invalid";
    static constexpr std::string_view STR_DEFAULT_DOMAIN = "chat.provider.invalid";
    static constexpr std::string_view STR_PROVIDER_CHAT_HOST = "talk.provider.invalid";
    static constexpr std::string_view STR_PROVIDER_CHAT_HOST_2 = "talk2.provider.invalid";

    // The accessors return views of the constants above. These point at string literals, so a
    // caller may keep them for the life of the program.
    static constexpr std::string_view ns_client() { return ns_client_; }
    static constexpr std::string_view ns_server() { return ns_server_; }
    static constexpr std::string_view ns_stream() { return ns_stream_; }
    static constexpr std::string_view ns_xstream() { return ns_xstream_; }
    static constexpr std::string_view ns_tls() { return ns_tls_; }
    static constexpr std::string_view ns_sasl() { return ns_sasl_; }
    static constexpr std::string_view ns_bind() { return ns_bind_; }
    static constexpr std::string_view ns_dialback() { return ns_dialback_; }
    static constexpr std::string_view ns_session() { return ns_session_; }
    static constexpr std::string_view ns_stanza() { return ns_stanza_; }
    static constexpr std::string_view ns_privacy() { return ns_privacy_; }
    static constexpr std::string_view ns_roster() { return ns_roster_; }
    static constexpr std::string_view ns_vcard() { return ns_vcard_; }
    static constexpr std::string_view ns_avatar_hash() { return ns_avatar_hash_; }
    static constexpr std::string_view ns_vcard_update() { return ns_vcard_update_; }
    static constexpr std::string_view ns_zolvicall() { return ns_zolvicall_; }
    static constexpr std::string_view ns_iq_register() { return ns_iq_register_; }
    static constexpr std::string_view str_client() { return str_client_; }
    static constexpr std::string_view str_server() { return str_server_; }
    static constexpr std::string_view str_stream() { return str_stream_; }

    // The address parsed from the empty text: a stanza without recipient.
    inline static const Jid JID_EMPTY{std::string_view()};

    // Names.
    inline static const QName QN_STREAM_STREAM{true, ns_stream_, "stream"};
    // The server sends its features after each stream opening. The list after encryption or login
    // can differ from the one before, so an earlier list must not be reused.
    inline static const QName QN_STREAM_FEATURES{true, ns_stream_, "features"};
    // Ends the whole stream, unlike QN_ERROR, which reports on one stanza.
    inline static const QName QN_STREAM_ERROR{true, ns_stream_, "error"};
    inline static const QName QN_XSTREAM_TEXT{true, ns_xstream_, "text"};
    // The client asks with starttls and waits for proceed. Only then does the TLS handshake begin,
    // followed by a fresh stream inside it.
    inline static const QName QN_TLS_STARTTLS{true, ns_tls_, "starttls"};
    inline static const QName QN_TLS_PROCEED{true, ns_tls_, "proceed"};
    inline static const QName QN_IQ_REGISTER{true, ns_iq_register_, "register"};
    // The list in the stream features; its mechanism children name the login methods to choose
    // from.
    inline static const QName QN_SASL_MECHANISMS{true, ns_sasl_, "mechanisms"};
    inline static const QName QN_SASL_MECHANISM{true, ns_sasl_, "mechanism"};
    // The local name is "auth2", not the standard "auth", so the server has to know this form of
    // the login element.
    inline static const QName QN_SASL_AUTH{true, ns_sasl_, "auth2"};
    // The names from here to QN_SASL_AUTHTYPE are not in the standard SASL profile, although they
    // share its namespace. Both ends have to agree on them.
    inline static const QName QN_SASL_PUBLICURL{true, ns_sasl_, "publicurl"};
    inline static const QName QN_SASL_TIMESTAMP{true, ns_sasl_, "timestamp"};
    inline static const QName QN_SASL_SIGNATURE{true, ns_sasl_, "signature"};
    inline static const QName QN_SASL_SALT{true, ns_sasl_, "salt"};
    inline static const QName QN_SASL_PLAYERID{true, ns_sasl_, "playerid"};
    inline static const QName QN_SASL_BUNDLEID{true, ns_sasl_, "bundleid"};
    inline static const QName QN_SASL_ZOLVIAUTH{true, ns_sasl_, "zolviauth"};
    inline static const QName QN_SASL_PLATFORM{true, ns_sasl_, "platform"};
    inline static const QName QN_SASL_RESOURCE{true, ns_sasl_, "resource"};
    inline static const QName QN_SASL_VERSION{true, ns_sasl_, "version"};
    inline static const QName QN_SASL_AUTHTYPE{true, ns_sasl_, "authtype"};
    // Challenge and response may go back and forth several times before success or failure; their
    // content is Base64 text.
    inline static const QName QN_SASL_CHALLENGE{true, ns_sasl_, "challenge"};
    inline static const QName QN_SASL_RESPONSE{true, ns_sasl_, "response"};
    // Sent by the client to give up a login; the server answers with a failure that holds
    // "aborted".
    inline static const QName QN_SASL_ABORT{true, ns_sasl_, "abort"};
    // Login is complete, but the client must open a new stream on the same connection before it
    // binds a resource.
    inline static const QName QN_SASL_SUCCESS{true, ns_sasl_, "success"};
    inline static const QName QN_SASL_JID{true, ns_sasl_, "jid"};
    // Wraps one of the conditions that follow, which tells why the login was refused.
    inline static const QName QN_SASL_FAILURE{true, ns_sasl_, "failure"};
    inline static const QName QN_SASL_ABORTED{true, ns_sasl_, "aborted"};
    inline static const QName QN_SASL_INCORRECT_ENCODING{true, ns_sasl_, "incorrect-encoding"};
    inline static const QName QN_SASL_INVALID_AUTHZID{true, ns_sasl_, "invalid-authzid"};
    inline static const QName QN_SASL_INVALID_MECHANISM{true, ns_sasl_, "invalid-mechanism"};
    inline static const QName QN_SASL_MECHANISM_TOO_WEAK{true, ns_sasl_, "mechanism-too-weak"};
    // The credentials were refused, so repeating them unchanged is pointless. A
    // temporary-auth-failure, in contrast, may pass on a later try.
    inline static const QName QN_SASL_NOT_AUTHORIZED{true, ns_sasl_, "not-authorized"};
    inline static const QName QN_SASL_TEMPORARY_AUTH_FAILURE{true, ns_sasl_,
                                                             "temporary-auth-failure"};
    // Qualified by NS_GOOGLE_AUTH, not by ns_sasl_, so it differs from the login conditions above
    // in its namespace too.
    inline static const QName QN_MISSING_USERNAME{true, NS_GOOGLE_AUTH, "missing-username"};
    // From here to QN_STANZA_UNEXPECTED_REQUEST come the conditions found inside a stanza's error
    // element.
    inline static const QName QN_STANZA_BAD_REQUEST{true, ns_stanza_, "bad-request"};
    // Something with the same name or address already exists, for example a user name at
    // registration.
    inline static const QName QN_STANZA_CONFLICT{true, ns_stanza_, "conflict"};
    inline static const QName QN_STANZA_FEATURE_NOT_IMPLEMENTED{true, ns_stanza_,
                                                                "feature-not-implemented"};
    inline static const QName QN_STANZA_FORBIDDEN{true, ns_stanza_, "forbidden"};
    // The address is no longer in use for good, while a redirect further down is usually
    // temporary. Both may hold the new address as text.
    inline static const QName QN_STANZA_GONE{true, ns_stanza_, "gone"};
    inline static const QName QN_STANZA_INTERNAL_SERVER_ERROR{true, ns_stanza_,
                                                              "internal-server-error"};
    inline static const QName QN_STANZA_ITEM_NOT_FOUND{true, ns_stanza_, "item-not-found"};
    // Jid checks no syntax, so a badly formed address may first be noticed through this reply.
    inline static const QName QN_STANZA_JID_MALFORMED{true, ns_stanza_, "jid-malformed"};
    inline static const QName QN_STANZA_NOT_ACCEPTABLE{true, ns_stanza_, "not-acceptable"};
    inline static const QName QN_STANZA_NOT_ALLOWED{true, ns_stanza_, "not-allowed"};
    inline static const QName QN_STANZA_PAYMENT_REQUIRED{true, ns_stanza_, "payment-required"};
    inline static const QName QN_STANZA_RECIPIENT_UNAVAILABLE{true, ns_stanza_,
                                                              "recipient-unavailable"};
    inline static const QName QN_STANZA_REDIRECT{true, ns_stanza_, "redirect"};
    inline static const QName QN_STANZA_REGISTRATION_REQUIRED{true, ns_stanza_,
                                                              "registration-required"};
    inline static const QName QN_STANZA_REMOTE_SERVER_NOT_FOUND{true, ns_stanza_,
                                                                "remote-server-not-found"};
    inline static const QName QN_STANZA_REMOTE_SERVER_TIMEOUT{true, ns_stanza_,
                                                              "remote-server-timeout"};
    // The server is short of capacity; this has nothing to do with the resource part of an
    // address.
    inline static const QName QN_STANZA_RESOURCE_CONSTRAINT{true, ns_stanza_,
                                                            "resource-constraint"};
    // Also the usual answer to an iq whose content the receiver does not support.
    inline static const QName QN_STANZA_SERVICE_UNAVAILABLE{true, ns_stanza_,
                                                            "service-unavailable"};
    inline static const QName QN_STANZA_SUBSCRIPTION_REQUIRED{true, ns_stanza_,
                                                              "subscription-required"};
    // Used when no listed condition fits, normally next to an application's own element that says
    // more.
    inline static const QName QN_STANZA_UNDEFINED_CONDITION{true, ns_stanza_,
                                                            "undefined-condition"};
    inline static const QName QN_STANZA_UNEXPECTED_REQUEST{true, ns_stanza_, "unexpected-request"};
    // Optional wording for people; decisions belong on the condition element beside it.
    inline static const QName QN_STANZA_TEXT{true, ns_stanza_, "text"};
    // The client may propose a resource in the bind request. The server can choose another, so the
    // address in the jid element of the result is the one that counts.
    inline static const QName QN_BIND_BIND{true, ns_bind_, "bind"};
    inline static const QName QN_BIND_RESOURCE{true, ns_bind_, "resource"};
    inline static const QName QN_BIND_JID{true, ns_bind_, "jid"};
    inline static const QName QN_MESSAGE{true, ns_client_, "message"};
    inline static const QName QN_BODY{true, ns_client_, "body"};
    inline static const QName QN_BOT{true, ns_client_, "bot"};
    inline static const QName QN_SUBJECT{true, ns_client_, "subject"};
    // Groups the messages of one conversation; the value is an opaque identifier.
    inline static const QName QN_THREAD{true, ns_client_, "thread"};
    inline static const QName QN_PRESENCE{true, ns_client_, "presence"};
    inline static const QName QN_SHOW{true, ns_client_, "show"};
    inline static const QName QN_STATUS{true, ns_client_, "status"};
    // A name in the client namespace, distinct from QN_XML_LANG, the xml:lang attribute that
    // standard stanzas carry.
    inline static const QName QN_LANG{true, ns_client_, "lang"};
    // Ranges from -128 to 127. A client with a negative priority is not sent messages addressed to
    // the bare address.
    inline static const QName QN_PRIORITY{true, ns_client_, "priority"};
    inline static const QName QN_IQ{true, ns_client_, "iq"};
    inline static const QName QN_ERROR{true, ns_client_, "error"};
    // Not interchangeable with QN_DISCO_USERNAME, which has the same local name in the
    // registration namespace.
    inline static const QName QN_USERNAME{true, ns_client_, "username"};
    inline static const QName QN_PVG{true, ns_client_, "pvg"};
    // An older step after binding, to be taken when the server's features ask for it.
    inline static const QName QN_SESSION_SESSION{true, ns_session_, "session"};
    inline static const QName QN_ROSTER_QUERY{true, ns_roster_, "query"};
    inline static const QName QN_ROSTER_ITEM{true, ns_roster_, "item"};
    // A roster item can hold several groups, or none.
    inline static const QName QN_ROSTER_GROUP{true, ns_roster_, "group"};
    // Vcard names are case-sensitive: "vCard" is mixed and its fields are upper case. BINVAL sits
    // inside PHOTO and holds the picture as Base64 text.
    inline static const QName QN_VCARD{true, ns_vcard_, "vCard"};
    inline static const QName QN_VCARD_PHOTO{true, ns_vcard_, "PHOTO"};
    inline static const QName QN_VCARD_PHOTO_BINVAL{true, ns_vcard_, "BINVAL"};
    inline static const QName QN_VCARD_NICKNAME{true, ns_vcard_, "NICKNAME"};
    inline static const QName QN_XML_LANG{true, XmlConstants::NS_XML, "lang"};
    // From here to QN_LABEL the namespace is empty. An attribute without a prefix belongs to no
    // namespace, even on an element that has a default one, so a lookup under the element's
    // namespace would not find it.
    inline static const QName QN_NAME{true, "", "name"};
    inline static const QName QN_ENCODING{true, "", "encoding"};
    inline static const QName QN_VERSION{true, "", "version"};
    inline static const QName QN_OVERSION{true, "", "oversion"};
    inline static const QName QN_TO{true, "", "to"};
    inline static const QName QN_FROM{true, "", "from"};
    inline static const QName QN_TYPE{true, "", "type"};
    // Ties an iq reply to its request.
    inline static const QName QN_ID{true, "", "id"};
    // Carries a number, as in older stanza errors and in the status elements of rooms.
    inline static const QName QN_CODE{true, "", "code"};
    inline static const QName QN_VALUE{true, "", "value"};
    inline static const QName QN_ACTION{true, "", "action"};
    inline static const QName QN_ORDER{true, "", "order"};
    inline static const QName QN_MECHANISM{true, "", "mechanism"};
    inline static const QName QN_ASK{true, "", "ask"};
    // The attribute form, as on roster items; QN_BIND_JID and QN_SASL_JID are names in their own
    // namespaces.
    inline static const QName QN_JID{true, "", "jid"};
    inline static const QName QN_SUBSCRIPTION{true, "", "subscription"};
    inline static const QName QN_TITLE1{true, "", "title1"};
    inline static const QName QN_TITLE2{true, "", "title2"};
    inline static const QName QN_SOURCE{true, "", "source"};
    // Together with ver and ext this describes a client in the capabilities element.
    inline static const QName QN_NODE{true, "", "node"};
    inline static const QName QN_CATEGORY{true, "", "category"};
    // Identifies a field within a data form.
    inline static const QName QN_VAR{true, "", "var"};
    inline static const QName QN_VER{true, "", "ver"};
    inline static const QName QN_EXT{true, "", "ext"};
    // The original sending time, on a delay element.
    inline static const QName kQnStamp{true, "", "stamp"};
    inline static const QName kQnMilliseconds{true, "", "ms"};
    inline static const QName QN_SECONDS{true, "", "seconds"};
    // A lasting relation to a room, such as owner or member, whereas a role holds only while the
    // occupant is in the room.
    inline static const QName QN_AFFILIATION{true, "", "affiliation"};
    inline static const QName QN_ROLE{true, "", "role"};
    inline static const QName QN_NICK{true, "", "nick"};
    inline static const QName QN_LABEL{true, "", "label"};
    // Names for prefix declarations: the local name is the prefix being declared, as in
    // xmlns:stream, and the attribute's value is the namespace.
    inline static const QName QN_XMLNS_CLIENT{true, XmlConstants::NS_XMLNS, "client"};
    inline static const QName QN_XMLNS_SERVER{true, XmlConstants::NS_XMLNS, "server"};
    inline static const QName QN_XMLNS_STREAM{true, XmlConstants::NS_XMLNS, "stream"};
    // This and the next two are the same qualified name, so the element's name cannot tell
    // registering from unregistering; its content must.
    inline static const QName QN_IQ_REGISTER_QUERY{true, NS_IQ_REGISTER, "query"};
    inline static const QName QN_IQ_UNREGISTER_QUERY{true, NS_IQ_REGISTER, "query"};
    inline static const QName QN_REGISTER_QUERY{true, NS_IQ_REGISTER, "query"};
    inline static const QName QN_IQ_REGISTER_TYPE{true, NS_IQ_REGISTER, "type"};
    inline static const QName QN_DISCO_USERNAME{true, NS_IQ_REGISTER, "username"};
    inline static const QName QN_DISCO_PASSWORD{true, NS_IQ_REGISTER, "password"};
    // An empty element inside the query that asks for the account to be cancelled.
    inline static const QName QN_DISCO_REMOVE{true, NS_IQ_REGISTER, "remove"};
    // Guidance beside the plain registration fields; QN_INSTRUCTION_NS_DATA is the one inside a
    // data form.
    inline static const QName QN_INSTRUCTION{true, NS_IQ_REGISTER, "instructions"};
    // Many extensions call their element "x", so the namespace alone tells them apart.
    inline static const QName QN_ROSTERSUBSYNC{true, NS_ROSTERSUBSYNC, "x"};
    inline static const QName QN_ROSTERSUBSYNC_ITEM{true, NS_ROSTERSUBSYNC, "item"};
    inline static const QName QN_CAPS_C{true, NS_CAPS, "c"};
    inline static const QName kQnVCardX{true, kNSVCard, "x"};
    // In a presence update this holds a hash of the picture, not the picture, which has to be
    // fetched from the vcard.
    inline static const QName kQnVCardPhoto{true, kNSVCard, "photo"};
    inline static const QName kQnVCardNickName{true, kNSVCard, "nickname"};
    inline static const QName kQnNickname{true, kNSNickname, "nick"};
    inline static const QName kQnDelayX{true, kNSDelay, "x"};
    inline static const QName kQnTime{true, kNSTimestamp, "time"};
    // Added to the presence that enters a room; a history child limits how many old messages the
    // room sends back.
    inline static const QName QN_MUC_X{true, NS_MUC, "x"};
    inline static const QName QN_HISTORY{true, NS_MUC, "history"};
    inline static const QName QN_MUC_USER{true, NS_MUC_USER, "x"};
    // Carries an occupant's affiliation and role, and may give the real address.
    inline static const QName QN_MUC_USER_ITEM{true, NS_MUC_USER, "item"};
    // Its code attribute holds a number that says what happened, and one stanza can have several.
    inline static const QName QN_MUC_USER_STATUS{true, NS_MUC_USER, "status"};
    inline static const QName QN_IQ_OWNER_QUERY{true, NS_IQ_OWNER, "query"};
    inline static const QName QN_JISP{true, NS_JISP, "x"};
    // Equal to QN_X_DATA, as both name the root of a data form.
    inline static const QName QN_MUC_DATA{true, NS_DATA, "x"};
    inline static const QName QN_X_DATA{true, NS_DATA, "x"};
    inline static const QName QN_REGISTER_FIELD{true, NS_DATA, "field"};
    inline static const QName QN_VALUE_NS_DATA{true, NS_DATA, "value"};
    // Equal to QN_VALUE_NS_DATA. A field with multiple choices repeats the element, so reading
    // just the first can lose values.
    inline static const QName QN_REGISTER_FIELD_VALUE{true, NS_DATA, "value"};
    inline static const QName QN_INSTRUCTION_NS_DATA{true, NS_DATA, "instructions"};
    inline static const QName QN_RELAY_QUERY{true, ns_relay, "query"};
    inline static const QName QN_DEVICETOKEN_QUERY{true, NS_DEVICETOKEN, "query"};
    inline static const QName QN_DEVICETOKEN_TOKEN{true, NS_DEVICETOKEN, "token"};
    // The local name is "platform", not "token"; the token element is QN_DEVICETOKEN_TOKEN.
    inline static const QName QN_DEVICE_OS_TOKEN{true, NS_DEVICETOKEN, "platform"};
    inline static const QName QN_MEDIA{true, NS_MEDIA, "media"};
    // Its text is Base64, to be decoded before use.
    inline static const QName QN_REGISTER_DATA{true, NS_REGISTER_DATA, "data"};
};

}  // namespace mavrel
