#pragma once

#include "app/CallbackMessages.h"
#include "app/MainApp.h"

#include <array>
#include <string_view>

namespace mavrel {

// Where a code's items come from.
enum class Feed {
    Subscribed,    // an enqueuer on an event of the protocol client
    Unsubscribed,  // an enqueuer that no event feeds
    Tutorial,      // only the scripted first battle's events
    Timer,         // only the login retry timer, which never runs
    Thread,        // only the network thread's exception path
    None,          // no enqueuer at all
};

// What the per-frame step does with a code's item.
enum class Handling {
    Drop,     // reads the exception value and drops it
    Nothing,  // consumes the item without effect
    Handler,  // runs the handler with the values
};

struct CallbackRow {
    CallbackMessages code;
    Feed feed;
    Handling handling;
    MainApp::Handler handler;
    std::string_view handlerName;
};

// The road of every code: where its items come from and the handler the
// per-frame step runs. The enqueuers are in MainAppEnqueuers.cpp, the
// handlers in one file per area.
class CallbackTable {
public:
    static const CallbackRow& Row(CallbackMessages code);
    static const std::array<CallbackRow, kCallbackCodes>& Rows();
};

}  // namespace mavrel
