#pragma once

#include "xmpp/threads/MessageHandler.h"
#include "xmpp/transports/AsyncSocketAdapter.h"

#include <string>

namespace mavrel {

// The base a real TLS layer would stand on. There is none: the platform TLS
// of SChannelAdapter is not built, so its operations raise "not implemented".
class SSLAdapter : public AsyncSocketAdapter {
public:
    explicit SSLAdapter(std::unique_ptr<AsyncSocket> socket)
        : AsyncSocketAdapter(std::move(socket)) {}

    bool ignore_bad_cert() const { return ignore_bad_cert_; }
    void set_ignore_bad_cert(bool ignore) { ignore_bad_cert_ = ignore; }

    static bool InitializeSSL() { return true; }
    static bool InitializeSSLThread() { return true; }
    static bool CleanupSSL() { return true; }

private:
    bool ignore_bad_cert_ = false;
};

class SChannelAdapter : public SSLAdapter, public MessageHandler {
public:
    enum SSLState {
        SSL_NONE = 0,
        SSL_WAIT = 1,
        SSL_CONNECTING = 2,
        SSL_CONNECTED = 3,
        SSL_ERROR = 4
    };

    explicit SChannelAdapter(std::unique_ptr<AsyncSocket> socket) : SSLAdapter(std::move(socket)) {}

    void OnMessage(Message& pmsg) override;
    int StartSSL(const std::string& hostname, bool restartable);
};

}  // namespace mavrel
