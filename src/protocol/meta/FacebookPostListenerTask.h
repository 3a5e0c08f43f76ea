#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Takes the server's request to post on Facebook and answers it.
class FacebookPostListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:fbpost";

    explicit FacebookPostListenerTask(Task* parent);

    // (the post text)
    TaskEvent<GenericEventArgs1<std::string>> OnFbPostRequest;

protected:
    void ParsePush(const XmlElement& push) override;

    virtual void FireFbPostRequestEvent(const std::string& post);
};

}  // namespace mavrel
