/*
 * Sorts a close into final or retryable by the first branch that matches, so an asked-for logout
 * keeps the caller's subcode even when the text is kReplacedText.
 */
#include "session/CloseDecision.h"

namespace mavrel {

CloseDecision CloseDecision::Decide(bool dologout, XmppError error, const std::string& text,
                                    XmppState previous, int subcode) {
    CloseDecision d;
    d.subcode = subcode;
    if (dologout) {
        d.final = true;
    } else if (error == ERROR_STREAM && text == kReplacedText) {
        d.subcode = kReplacedSubcode;
        d.final = true;
    } else if (error == ERROR_UNAUTHORIZED || error == ERROR_TLS) {
        d.final = true;
    } else if ((error == ERROR_STREAM || error == ERROR_VERSION) && previous != STATE_OPEN) {
        // With STATE_OPEN before the close, the same two errors fall through and stay retryable.
        d.final = true;
    }
    return d;
}

}  // namespace mavrel
