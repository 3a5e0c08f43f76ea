#pragma once

#include "xmpp/client/XmppTask.h"

#include <memory>
#include <string>

namespace mavrel {

// Sends one chat message and ends; nothing is awaited.
class MessageOutTask : public XmppTask {
public:
    explicit MessageOutTask(Task* parent);

    XmppReturnStatus Send(const Jid& to, const std::string& text);
    XmppReturnStatus SendGroup(const Jid& to, const std::string& text);
    XmppReturnStatus SendBot(const Jid& to, const std::string& text);

    const XmlElement* Stanza() const { return stanza_.get(); }

protected:
    int ProcessStart() override;

private:
    XmppReturnStatus Build(const Jid& to, const std::string& text, const char* type,
                           std::unique_ptr<XmlElement> extra);

    std::unique_ptr<XmlElement> stanza_;
};

}  // namespace mavrel
