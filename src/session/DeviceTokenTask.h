#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppTask.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace mavrel {

// Registers the device's push token with the chat server. A result reply is
// success; any other reply, or none within 30 s, is an error.
class DeviceTokenTask : public XmppTask {
public:
    static constexpr int kTimeoutSeconds = 30;

    explicit DeviceTokenTask(Task* parent);
    ~DeviceTokenTask() override;

    // An absent token is refused (BADSTATE); an empty one is sent empty.
    XmppReturnStatus SendDeviceToken(const std::optional<std::string>& token);
    static std::string NextId();

    bool HandleStanza(const XmlElement& stanza) override;
    const std::string& RequestId() const { return id_; }

    void SignalDeviceTokenSuccess(const EventArgs& e) { DeviceTokenSuccess.Raise(this, e); }
    void SignalDeviceTokenError(const EventArgs& e) { DeviceTokenError.Raise(this, e); }

    Event<DeviceTokenTask*, const EventArgs&> DeviceTokenError;
    Event<DeviceTokenTask*, const EventArgs&> DeviceTokenSuccess;

protected:
    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;

private:
    std::string id_;
    std::unique_ptr<XmlElement> stanza_;
    bool finished_ = false;
    static std::atomic<int> nextId;
};

}  // namespace mavrel
