#pragma once

namespace mavrel {

struct Message;

// A receiver of posted messages; OnMessage runs on the queue's own thread.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual void OnMessage(Message& pmsg) = 0;
};

}  // namespace mavrel
