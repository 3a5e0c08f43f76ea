#pragma once

#include "xmpp/XmppError.h"
#include "xmpp/engine/XmppEngineTypes.h"

#include <string>

namespace mavrel {

// Whether a close ends the session for good or may be retried by a new login.
struct CloseDecision {
    static constexpr int kReplacedSubcode = 100;
    static constexpr const char* kReplacedText = "Replaced by new connection";

    bool final = false;
    int subcode = 0;

    // dologout: a final close was asked for. text: the error's text. previous:
    // the state before the close. subcode: the client's subcode.
    static CloseDecision Decide(bool dologout, XmppError error, const std::string& text,
                                XmppState previous, int subcode);
};

}  // namespace mavrel
