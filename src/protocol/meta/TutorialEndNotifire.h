/*
 * Declares a request without arguments, whose outcome is told through one success and one error
 * event. Attach handlers before calling GetTutorialEnd, since its return value covers only the
 * sending.
 */
#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Tells the server the first-battle tutorial is finished.
class TutorialEndNotifire : public MetaRequest<TutorialEndNotifire> {
public:
    static constexpr MetaWire kWire{"prux:iq:endtutorial", "Can't retrive from server.", ""};

    explicit TutorialEndNotifire(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetTutorialEnd(const Jid& server);

    // ("success")
    TaskEvent<GenericEventArgs1<std::string>> OnToutorialEndSuccess;
    // Carries the text handed to FireError, unchanged.
    TaskEvent<GenericEventArgs1<std::string>> OnToutorialEndError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
