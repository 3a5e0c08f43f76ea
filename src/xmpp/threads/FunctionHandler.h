#pragma once

#include "xmpp/threads/MessageHandler.h"

#include <functional>
#include <utility>

namespace mavrel {

// Runs a function when its message is handled: the way to run a piece of
// code on a TalkThread (Send waits for it, Post does not). The handler must
// outlive every message posted to it.
class FunctionHandler : public MessageHandler {
public:
    explicit FunctionHandler(std::function<void()> fn) : fn_(std::move(fn)) {}
    void OnMessage(Message&) override { fn_(); }

private:
    std::function<void()> fn_;
};

}  // namespace mavrel
