/*
 * Runs a scripted XMPP peer over loopback: it accepts connections, answers the first stanza of
 * each as a login and later IQs through responders chosen by namespace. The sockets and the
 * session list belong to the io thread, so Push, PushTo and CloseAll post their work there. What
 * the accessors read lies in State under one mutex, and each arrival notifies its condition
 * variable, on which WaitUntil sleeps. A connection's index ties its Session to its Record, which
 * stays readable after the connection has ended.
 */
#include "devserver/DevServer.h"

#include "xmpp/Base64.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/engine/XmppStanzaParser.h"
#include "xmpp/xml/XmlPrinter.h"

#include "devserver/LoopbackListener.h"
#include "devserver/StanzaKit.h"

#include <array>
#include <atomic>
#include <deque>
#include <thread>

namespace mavrel {

namespace {

const std::string kSasl(XmppConstants::ns_sasl_);
// Answered with an empty result, as any server does.
const QName kPing("urn:xmpp:ping", "ping");

// Opens the stream and leaves it open, since the login answer and all later stanzas are its
// children. The id counts from one: connection 0 gets "s1".
std::string ServerHeader(const std::string& from, LoginAnswer answer, int streamNumber) {
    std::string h = "<stream:stream from=\"";
    XmlPrinter::PrintQuotedValue(h, from);
    h += "\"";
    if (answer != LoginAnswer::MissingId) {
        h += " id=\"s" + std::to_string(streamNumber) + "\"";
    }
    h += answer == LoginAnswer::BadVersion ? " version=\"1.1\"" : " version=\"1.0\"";
    h += " xmlns:stream=\"http://etherx.jabber.org/streams\" xmlns=\"jabber:client\">";
    return h;
}

// Names in the login answer come from the client, so they are escaped to keep the reply
// well-formed.
std::string Escaped(const std::string& text) {
    std::string out;
    XmlPrinter::PrintBodyText(out, text);
    return out;
}

// The user named by the login element: the credential's user part, or the
// Game Center player.
std::string LoginUser(const XmlElement& auth) {
    const QName authName = XmppConstants::QN_SASL_AUTH;
    if (const XmlElement* cred = auth.FirstNamed(authName)) {
        if (auto bytes = Base64::decode(cred->BodyText())) {
            // Built from the byte range, as the credential holds zero bytes that would end a C
            // string.
            std::string plain(bytes->begin(), bytes->end());
            const std::size_t first = plain.find('\0');
            const std::size_t second = plain.find('\0', first + 1);
            // The user stands between the two zero bytes. For "\0ann\0pw" they are at 0 and 4, so
            // substr(1, 3) gives "ann". With no zero byte at all, `first + 1` wraps to 0, which is
            // harmless because `first` is checked here.
            if (first != std::string::npos && second != std::string::npos) {
                return plain.substr(first + 1, second - first - 1);
            }
        }
        // A credential that is present but can't be read gives an empty user; the player id is not
        // tried in its place.
        return "";
    }
    return std::string(auth.TextNamed(XmppConstants::QN_SASL_PLAYERID));
}

}  // namespace

// What is kept of one connection. Records are appended and never removed, so an index stays valid
// for the server's life. Sessions look theirs up by index each time, because the vector may move
// its elements as it grows.
struct DevServer::Record {
    std::string bytes;
    std::size_t reads = 0;
    bool peerClosed = false;
    std::shared_ptr<const XmlElement> header;
    std::shared_ptr<const XmlElement> login;
    std::string boundJid;
};

struct DevServer::State {
    explicit State(DevServerOptions o) : options(std::move(o)) {}

    DevServerOptions options;
    LoopbackListener listener;
    std::vector<std::shared_ptr<Session>> sessions;  // io thread only

    // Guards the login answer, the responders, the records, the stanzas and the last bound
    // address. It is not recursive, so it must not be held while a responder or a wait condition
    // runs, as these may call the accessors.
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    LoginAnswer login;
    // Shared pointers let a session take a responder under the lock and call it after release,
    // even if it is replaced meanwhile.
    std::map<std::string, std::shared_ptr<const ConnectionResponder>> responders;
    std::vector<Record> records;
    std::vector<std::shared_ptr<const XmlElement>> stanzas;
    std::string boundJid;
    // Set by FallSilent: bytes still arrive and are dropped, nothing is sent.
    std::atomic<bool> silent{false};

    void Notify() { changed.notify_all(); }
    void Accepted(asio::ip::tcp::socket socket);
};

// One connection, run on the io thread. Pending socket operations hold a shared pointer to it, so
// it outlives its removal from the session list until they complete. It reaches State through a
// raw pointer, so State must outlive it.
class DevServer::Session : public std::enable_shared_from_this<Session>,
                           public XmppStanzaParseHandler {
public:
    Session(State* state, asio::ip::tcp::socket socket, std::size_t index)
        : state_(state), socket_(std::move(socket)), index_(index) {}

    // The socket is non-blocking and written by hand: asio's own writes post
    // their completion, one more reactor poll per message on the path the
    // benchmarks measure.
    void Begin() {
        asio::error_code ignored;
        socket_.non_blocking(true, ignored);
        Read();
    }

    // Queues the text and starts sending if nothing was queued before. A longer queue means
    // WriteNext is already waiting for the socket and will reach this text in its turn, so
    // messages keep their order. Text for a closed, failed or silenced connection is dropped.
    void Write(std::string text) {
        if (!socket_.is_open() || writeFailed_ || state_->silent)
            return;
        writes_.push_back(std::move(text));
        if (writes_.size() == 1)
            WriteNext();
    }

    void Close() {
        asio::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    bool LoggedIn() const { return loggedIn_; }
    std::size_t Index() const { return index_; }

    void StartStream(const XmlElement& header) override {
        std::lock_guard guard(state_->lock);
        state_->records[index_].header = std::make_shared<const XmlElement>(header);
        // The host the client asked for becomes the sender in the server's header and the domain
        // of the bound address.
        to_ = header.Attr(XmppConstants::QN_TO);
        state_->Notify();
    }

    void Stanza(const XmlElement& stanza) override {
        // Whatever stanza comes first counts as the login, whatever its name, and isn't added to
        // the stanza list. The flag is set even if the login is then refused, so a second attempt
        // on the same connection is treated as an ordinary stanza.
        if (!sawLogin_) {
            sawLogin_ = true;
            {
                std::lock_guard guard(state_->lock);
                state_->records[index_].login = std::make_shared<const XmlElement>(stanza);
                // Fixed here for this connection; a later SetLoginAnswer affects only logins still
                // to come.
                answer_ = state_->login;
                state_->Notify();
            }
            AnswerLogin(stanza);
            return;
        }
        std::shared_ptr<const ConnectionResponder> responder;
        {
            std::lock_guard guard(state_->lock);
            if (state_->options.keepTraffic) {
                state_->stanzas.push_back(std::make_shared<const XmlElement>(stanza));
                state_->Notify();
            }
            // The responder is chosen by the namespace of the first child element; a stanza
            // without children finds none.
            if (const XmlElement* q = stanza.FirstElement()) {
                auto it = state_->responders.find(q->Name().Namespace());
                if (it != state_->responders.end())
                    responder = it->second;
            }
        }
        // Called with the lock released, so that a responder may use the server's accessors and
        // setters without a deadlock.
        Answer(stanza, responder.get());
    }

    // Closes the stream in XML only; the TCP connection stays open until either side closes it.
    void EndStream() override { Write("</stream:stream>"); }
    void XmlError() override { Close(); }

private:
    void Read() {
        socket_.async_read_some(
            asio::buffer(buffer_),
            [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
                // Any read error ends the loop here: the peer's end of stream, but also the abort
                // of a pending read when Close runs on this side.
                if (ec) {
                    std::lock_guard guard(self->state_->lock);
                    self->state_->records[self->index_].peerClosed = true;
                    self->state_->Notify();
                    return;
                }
                // Recorded ahead of parsing, so a waiter can see the bytes before the stanza they
                // complete. Bytes that arrive after FallSilent are still recorded, though not
                // parsed.
                if (self->state_->options.keepTraffic) {
                    std::lock_guard guard(self->state_->lock);
                    auto& r = self->state_->records[self->index_];
                    r.bytes.append(self->buffer_.data(), n);
                    ++r.reads;
                    self->state_->Notify();
                }
                if (!self->state_->silent)
                    self->parser_.Parse(self->buffer_.data(), n);
                // Parsing may have closed the socket, through XmlError or a login answered with
                // Close.
                if (self->socket_.is_open())
                    self->Read();
            });
    }

    // Sends queued texts until the queue is empty or the socket takes no more. `written_` counts
    // the bytes of the front text already sent: if 600 of 1000 go out before the socket is full,
    // the next call starts at byte 600.
    void WriteNext() {
        while (!writes_.empty()) {
            const std::string& front = writes_.front();
            asio::error_code ec;
            written_ += socket_.write_some(asio::buffer(front) + written_, ec);
            if (ec == asio::error::would_block || ec == asio::error::try_again) {
                // Waits until the socket is writable and then resumes; the front text stays
                // queued, which keeps Write from starting a second sender.
                socket_.async_wait(asio::socket_base::wait_write,
                                   [self = shared_from_this()](const asio::error_code& ec) {
                                       if (!ec)
                                           self->WriteNext();
                                   });
                return;
            }
            if (ec) {
                // Makes later writes do nothing. Sessions of departed peers stay in the list until
                // Stop, so pushes may still reach them.
                writeFailed_ = true;
                writes_.clear();
                return;
            }
            if (written_ == front.size()) {
                written_ = 0;
                writes_.pop_front();
            }
        }
    }

    // Sends header and answer as one text. Silence and Close come first because they send not even
    // a header.
    void AnswerLogin(const XmlElement& auth) {
        const LoginAnswer answer = answer_;
        if (answer == LoginAnswer::Silence)
            return;
        if (answer == LoginAnswer::Close) {
            Close();
            return;
        }
        std::string out = ServerHeader(to_, answer, static_cast<int>(index_) + 1);
        const std::string resource(auth.TextNamed(XmppConstants::QN_SASL_RESOURCE));
        // User "ann", host "host" and resource "phone" give "ann@host/phone"; without a resource
        // the slash is left out too.
        const std::string bound =
            LoginUser(auth) + "@" + to_ + (resource.empty() ? "" : "/" + resource);
        switch (answer) {
            case LoginAnswer::Success:
            case LoginAnswer::BadVersion:
            case LoginAnswer::MissingId:
                out +=
                    "<success xmlns=\"" + kSasl + "\"><jid>" + Escaped(bound) + "</jid></success>";
                // BadVersion and MissingId share the success element but spoil the header, so the
                // connection doesn't count as logged in: it gets no pushes and no bound address is
                // recorded.
                loggedIn_ = answer == LoginAnswer::Success;
                break;
            case LoginAnswer::SuccessWithoutJid:
                out += "<success xmlns=\"" + kSasl + "\"/>";
                loggedIn_ = true;
                break;
            case LoginAnswer::AcceptedOtherName:
                out += "<accepted xmlns=\"" + kSasl + "\"><jid>" + Escaped(bound) +
                       "</jid></accepted>";
                loggedIn_ = true;
                break;
            case LoginAnswer::FailureNoUsername:
                out += "<failure xmlns=\"" + kSasl +
                       "\"><missing-username xmlns=\"google:auth\"/></failure>";
                break;
            case LoginAnswer::Features:
                out +=
                    "<stream:features><bind xmlns=\"urn:ietf:params:xml:ns:xmpp-bind\"/>"
                    "</stream:features>";
                break;
            case LoginAnswer::Failure:
                out += "<failure xmlns=\"" + kSasl + "\"><not-authorized/></failure>";
                break;
            case LoginAnswer::MissingUsername:
                out += "<refused xmlns=\"google:auth\"><missing-username/></refused>";
                break;
            case LoginAnswer::StreamError:
                out +=
                    "<stream:error><conflict xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\"/>"
                    "<text xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\">" +
                    Escaped(state_->options.streamErrorText) + "</text></stream:error>";
                break;
            case LoginAnswer::CloseTag:
                out += "</stream:stream>";
                break;
            default:
                break;
        }
        if (loggedIn_) {
            // Recorded before the answer is written, so whoever reacts to the client's login finds
            // the address already there.
            std::lock_guard guard(state_->lock);
            state_->boundJid = answer == LoginAnswer::SuccessWithoutJid ? "" : bound;
            state_->records[index_].boundJid = state_->boundJid;
            state_->Notify();
        }
        Write(std::move(out));
    }

    // Replies only to an IQ of type get or set. A responder goes first, even for the built-in
    // pings; without one, the keep-alive query and ping get an empty result and other requests a
    // 503 error. Both carry the request's id, by which the client matches them.
    void Answer(const XmlElement& stanza, const ConnectionResponder* responder) {
        if (stanza.Name() != XmppConstants::QN_IQ)
            return;
        const std::string type(stanza.Attr(XmppConstants::QN_TYPE));
        if (type != "get" && type != "set")
            return;
        std::unique_ptr<XmlElement> reply;
        const XmlElement* query = stanza.FirstElement();
        // An entry may hold an empty function, which counts as no responder.
        if (responder != nullptr && *responder) {
            reply = (*responder)(stanza, index_);
        } else if (type == "get" && query != nullptr &&
                   (query->Name() == XmppConstants::QN_RELAY_QUERY || query->Name() == kPing)) {
            reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
            reply->AddAttr(XmppConstants::QN_TYPE, "result");
            reply->AddAttr(XmppConstants::QN_ID, stanza.Attr(XmppConstants::QN_ID));
        } else {
            reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
            reply->AddAttr(XmppConstants::QN_TYPE, "error");
            reply->AddAttr(XmppConstants::QN_ID, stanza.Attr(XmppConstants::QN_ID));
            auto error = std::make_unique<XmlElement>(XmppConstants::QN_ERROR);
            error->AddAttr(XmppConstants::QN_CODE, "503");
            error->AddAttr(XmppConstants::QN_TYPE, "cancel");
            error->AddElement(
                std::make_unique<XmlElement>(XmppConstants::QN_STANZA_SERVICE_UNAVAILABLE, true));
            reply->AddElement(std::move(error));
        }
        // A responder that returns null leaves the request unanswered.
        if (reply)
            Write(stanza_kit::Printed(*reply));
    }

    State* state_;
    asio::ip::tcp::socket socket_;
    std::size_t index_;
    std::array<char, 16384> buffer_{};
    std::deque<std::string> writes_;
    std::size_t written_ = 0;  // of writes_.front()
    bool writeFailed_ = false;
    XmppStanzaParser parser_{this};
    std::string to_;
    bool sawLogin_ = false;
    bool loggedIn_ = false;
    LoginAnswer answer_ = LoginAnswer::Success;
};

// Runs for each accepted socket and gives it the next free index, which is never reused. The
// record must exist before the session begins, because the session writes to it by index.
void DevServer::State::Accepted(asio::ip::tcp::socket socket) {
    asio::error_code ignored;
    // Without this, small replies could be held back to be merged with later ones.
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    std::size_t index;
    {
        std::lock_guard guard(lock);
        index = records.size();
        records.emplace_back();
        Notify();
    }
    auto session = std::make_shared<Session>(this, std::move(socket), index);
    sessions.push_back(session);
    session->Begin();
}

DevServer::DevServer(DevServerOptions options)
    : state_(std::make_unique<State>(std::move(options))) {
    state_->login = state_->options.login;
}

// Stops the sockets while State still exists, as sessions and posted tasks use it by raw pointer.
DevServer::~DevServer() {
    Stop();
}

std::uint16_t DevServer::Start(std::uint16_t port) {
    return state_->listener.Start(
        port, [s = state_.get()](asio::ip::tcp::socket socket) { s->Accepted(std::move(socket)); });
}

// Sessions are closed and released, but the records and stanzas remain for the accessors.
void DevServer::Stop() {
    state_->listener.Stop([s = state_.get()] {
        for (auto& session : s->sessions)
            session->Close();
        s->sessions.clear();
    });
    state_->sessions.clear();
}

std::uint16_t DevServer::Port() const {
    return state_->listener.Port();
}

void DevServer::SetLoginAnswer(LoginAnswer answer) {
    std::lock_guard guard(state_->lock);
    state_->login = answer;
}

void DevServer::SetResponder(const std::string& queryNamespace, Responder responder) {
    ConnectionResponder any;
    // An empty responder is passed on empty. Wrapped in the lambda it would look set, and calling
    // it would throw.
    if (responder)
        any = [r = std::move(responder)](const XmlElement& iq, std::size_t) { return r(iq); };
    SetConnectionResponder(queryNamespace, std::move(any));
}

void DevServer::SetConnectionResponder(const std::string& queryNamespace,
                                       ConnectionResponder responder) {
    std::lock_guard guard(state_->lock);
    state_->responders[queryNamespace] =
        std::make_shared<const ConnectionResponder>(std::move(responder));
}

// The text is copied into the task, and who is logged in is decided when the task runs.
// Connections that log in later don't get it.
void DevServer::Push(const std::string& xml) {
    asio::post(state_->listener.io, [s = state_.get(), xml] {
        for (auto& session : s->sessions) {
            if (session->LoggedIn())
                session->Write(xml);
        }
    });
}

// A responder runs inside the read handler, which writes the reply before it returns; a push
// posted from there runs afterwards and so follows the reply. An unknown index matches no session
// and does nothing.
void DevServer::PushTo(std::size_t connection, const std::string& xml) {
    asio::post(state_->listener.io, [s = state_.get(), connection, xml] {
        for (auto& session : s->sessions) {
            if (session->Index() == connection && session->LoggedIn())
                session->Write(xml);
        }
    });
}

// An atomic flag, so it needs neither the lock nor a post. Nothing sets it back.
void DevServer::FallSilent() {
    state_->silent = true;
}

void DevServer::CloseAll() {
    asio::post(state_->listener.io, [s = state_.get()] {
        for (auto& session : s->sessions)
            session->Close();
    });
}

std::size_t DevServer::Connections() const {
    std::lock_guard guard(state_->lock);
    return state_->records.size();
}

// Like the other accessors that take an index, gives an empty value for a connection that hasn't
// arrived yet, so tests can poll it early.
std::string DevServer::ReceivedBytes(std::size_t index) const {
    std::lock_guard guard(state_->lock);
    return index < state_->records.size() ? state_->records[index].bytes : std::string();
}

std::string DevServer::BoundJidOf(std::size_t connection) const {
    std::lock_guard guard(state_->lock);
    return connection < state_->records.size() ? state_->records[connection].boundJid
                                               : std::string();
}

std::shared_ptr<const XmlElement> DevServer::StreamHeader(std::size_t index) const {
    std::lock_guard guard(state_->lock);
    return index < state_->records.size() ? state_->records[index].header : nullptr;
}

std::shared_ptr<const XmlElement> DevServer::LoginElement(std::size_t index) const {
    std::lock_guard guard(state_->lock);
    return index < state_->records.size() ? state_->records[index].login : nullptr;
}

std::string DevServer::BoundJid() const {
    std::lock_guard guard(state_->lock);
    return state_->boundJid;
}

// Copies the pointers, not the elements; these are const, so the caller can read them without the
// lock.
std::vector<std::shared_ptr<const XmlElement>> DevServer::Stanzas() const {
    std::lock_guard guard(state_->lock);
    return state_->stanzas;
}

std::size_t DevServer::Reads(std::size_t index) const {
    std::lock_guard guard(state_->lock);
    return index < state_->records.size() ? state_->records[index].reads : 0;
}

bool DevServer::PeerClosed(std::size_t index) const {
    std::lock_guard guard(state_->lock);
    return index < state_->records.size() && state_->records[index].peerClosed;
}

// Runs the condition on the caller's thread, at once and then after each wake-up. It must not be
// called from a responder: that would block the io thread and with it the arrivals it waits for.
bool DevServer::WaitUntil(const std::function<bool()>& condition,
                          std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock guard(state_->lock);
    for (;;) {
        // Released because the condition usually calls accessors that take this same mutex. An
        // arrival between the check and the next wait can go unnoticed, but only until the short
        // step ends.
        guard.unlock();
        if (condition())
            return true;
        guard.lock();
        // Re-checked at every arrival; the short step covers conditions on
        // state outside the server (the client's own thread).
        if (state_->changed.wait_until(guard,
                                       std::min(deadline, std::chrono::steady_clock::now() +
                                                              std::chrono::milliseconds(20))) ==
                std::cv_status::timeout &&
            std::chrono::steady_clock::now() >= deadline) {
            guard.unlock();
            // One last check, so a condition that came true during the final step still counts.
            // With a limit of 50 ms and no arrivals, the waits end at about 20, 40 and 50 ms.
            return condition();
        }
    }
}

// Counts stanzas of all connections since the server was made, logins excluded. With keepTraffic
// off none are kept, so a count above 0 runs to the limit and gives false.
bool DevServer::WaitForStanzas(std::size_t count, std::chrono::milliseconds limit) const {
    return WaitUntil([&] { return Stanzas().size() >= count; }, limit);
}

}  // namespace mavrel
