#pragma once

#include "xmpp/xml/XmlElement.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

// How the server answers a client's login.
enum class LoginAnswer {
    Success,            // header, then "success" naming the bound address
    SuccessWithoutJid,  // header, then "success" with no address
    AcceptedOtherName,  // header, then a SASL element not named "success", with the address
    FailureNoUsername,  // header, then a SASL "failure" with "missing-username"
    BadVersion,         // a header with version "1.1"
    MissingId,          // a header without id
    Features,           // header, then stream features
    Failure,            // header, then a SASL "failure"
    MissingUsername,    // header, then a refusal with "missing-username"
    StreamError,        // header, then a stream error with the options' text
    CloseTag,           // header, then the closing stream tag
    Close,              // closes the TCP connection without a word
    Silence,            // reads and never answers
};

struct DevServerOptions {
    LoginAnswer login = LoginAnswer::Success;
    std::string streamErrorText = "Replaced by new connection";
    // The sender of the server's pushes and of its game replies.
    std::string gameDomain = "game.127.0.0.1";
    // Keep every byte and stanza received for the accessors. Benchmarks turn
    // it off so they measure the client, not the server's records; the
    // header, login element and bound address are kept either way.
    bool keepTraffic = true;
};

// The scripted game server tests talk to over loopback: it speaks the login
// exchange, answers the keep-alive, XMPP pings and the IQs a test scripts per
// namespace,
// and records what it received. Its own thread runs the sockets; the
// accessors may be called from any thread.
class DevServer {
public:
    // Gives the reply to an IQ get or set, or nullptr for none.
    using Responder = std::function<std::unique_ptr<XmlElement>(const XmlElement& iq)>;
    // The same, told which connection the IQ came on (see PushTo).
    using ConnectionResponder =
        std::function<std::unique_ptr<XmlElement>(const XmlElement& iq, std::size_t connection)>;

    explicit DevServer(DevServerOptions options = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free one); gives the bound port.
    std::uint16_t Start(std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const;

    void SetLoginAnswer(LoginAnswer answer);
    void SetResponder(const std::string& queryNamespace, Responder responder);
    void SetConnectionResponder(const std::string& queryNamespace, ConnectionResponder responder);
    // Writes the text to every logged-in connection.
    void Push(const std::string& xml);
    // Writes the text to one logged-in connection; after a reply given on
    // that connection, it follows the reply.
    void PushTo(std::size_t connection, const std::string& xml);
    // Closes every connection from the server's side.
    void CloseAll();
    // From now on the server reads nothing more and sends nothing (no reply,
    // no push, no keep-alive answer); the connections stay open.
    void FallSilent();

    std::size_t Connections() const;
    // Every byte received on connection `index`, in order (with keepTraffic).
    std::string ReceivedBytes(std::size_t index = 0) const;
    // The client's stream header and login element, per connection.
    std::shared_ptr<const XmlElement> StreamHeader(std::size_t index = 0) const;
    std::shared_ptr<const XmlElement> LoginElement(std::size_t index = 0) const;
    // The address named in the last login answer.
    std::string BoundJid() const;
    // The address the login answer of that connection named ("" before).
    std::string BoundJidOf(std::size_t connection) const;
    // Stanzas received after the login element, on all connections in order
    // (with keepTraffic).
    std::vector<std::shared_ptr<const XmlElement>> Stanzas() const;
    // Number of TCP reads that carried bytes, per connection (with keepTraffic).
    std::size_t Reads(std::size_t index = 0) const;
    // True once the connection's peer has closed.
    bool PeerClosed(std::size_t index = 0) const;

    // Waits until the condition holds (checked whenever something arrives).
    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    bool WaitForStanzas(std::size_t count,
                        std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    class Session;
    struct Record;
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace mavrel
