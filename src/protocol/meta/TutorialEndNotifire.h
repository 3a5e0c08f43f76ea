#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>

namespace mavrel {

// Tells the server the first-battle tutorial is finished.
class TutorialEndNotifire : public MetaRequestTask {
public:
    static constexpr MetaWire kWire{"prux:iq:endtutorial", "Can't retrive from server.", ""};

    explicit TutorialEndNotifire(Task* parent) : MetaRequestTask(parent, kWire) {}

    XmppReturnStatus GetTutorialEnd(const Jid& server);

    // ("success")
    TaskEvent<GenericEventArgs1<std::string>> OnToutorialEndSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnToutorialEndError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
