/*
 * Requests the game messages and converts the reply into a GetGameMessageStruct: one optional
 * banner, then an entry for each "gm" element in reply order. The record is built in a local and
 * leaves the task through the success event.
 */
#include "protocol/meta/GetGameMessageTask.h"

#include "protocol/meta/MetaText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace mavrel {

namespace {
// A decimal number; anything else fails the reply.
double StrictDouble(const std::string& text) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an ERANGE left by an earlier
    // call would reject a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Each test catches a different case: "" has nothing to convert, "12abc" stops at 'a' before
    // the end, "1e999" sets ERANGE, and "inf" or "nan" converts fully but is not finite.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE ||
        !std::isfinite(value))
        throw ProtocolParseError("not a decimal number: \"" + text + "\"");
    return value;
}
}  // namespace

XmppReturnStatus GetGameMessageTask::GetGameMessage(const Jid& server) {
    return BuildQuery("get", server, "GetGameMessageTask", NewQuery());
}

void GetGameMessageTask::ParseResult(const XmlElement&, const XmlElement& query) {
    GetGameMessageStruct messages;
    if (const XmlElement* banner = query.FirstNamed(Name("banneradd"))) {
        CopyIfPresent(*banner, Name("imageurl"), messages.bannerImageUrl);
        CopyIfPresent(*banner, Name("actionurl"), messages.bannerActionUrl);
    }
    for (const XmlElement* gm = query.FirstNamed(Name("gm")); gm; gm = gm->NextNamed(Name("gm"))) {
        GetGameMsg& msg = messages.getGameMsz.emplace_back();
        if (const XmlElement* id = gm->FirstNamed(Name("id")))
            msg.id = ProtocolText::StrictInt32(id->BodyText());
        CopyIfPresent(*gm, Name("header"), msg.header);
        CopyIfPresent(*gm, Name("message"), msg.message);
        CopyIfPresent(*gm, Name("msgtype"), msg.msgType);
        if (const XmlElement* button = gm->FirstNamed(Name("actionbutton"))) {
            CopyIfPresent(*button, Name("text"), msg.actionBtntext);
            CopyIfPresent(*button, Name("actionurl"), msg.actionBtnUrl);
        }
        CopyIfPresent(*gm, Name("imageurl"), msg.imageUrl);
        // A bad date throws out of ParseResult, so the local record is dropped and no partly
        // filled list is raised as a success.
        if (const XmlElement* date = gm->FirstNamed(Name("date")))
            msg.noOfDay = StrictDouble(std::string(date->BodyText()));
    }
    FireGetGameMessageSuccess(std::move(messages));
}

void GetGameMessageTask::FireGetGameMessageSuccess(GetGameMessageStruct messages) {
    OnGameMessageSuccess.Raise(this, GenericEventArgs1<GetGameMessageStruct>(std::move(messages)));
}

void GetGameMessageTask::FireGetGameMessageError(const std::string& text) {
    OnGameMessageError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
