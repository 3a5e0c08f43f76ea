/*
 * Sends a query with no arguments and treats the arrival of a result as the whole answer: its
 * content is ignored and the success text is fixed.
 */
#include "protocol/meta/TutorialEndNotifire.h"

namespace mavrel {

XmppReturnStatus TutorialEndNotifire::GetTutorialEnd(const Jid& server) {
    return BuildQuery("get", server, "ToutorialEndNotifire", NewQuery());
}

void TutorialEndNotifire::ParseResult(const XmlElement&, const XmlElement&) {
    OnToutorialEndSuccess.Raise(this, GenericEventArgs1<std::string>("success"));
}

void TutorialEndNotifire::FireError(const std::string& text) {
    OnToutorialEndError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
