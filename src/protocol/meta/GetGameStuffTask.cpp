/*
 * Requests the game settings and collects them in the member gameInfoData, which
 * FireGetGameStuffSuccess then moves into the event. Missing page addresses are replaced by the
 * default given to the constructor, and tutorial steps are converted by ReadTutorialEvent.
 */
#include "protocol/meta/GetGameStuffTask.h"

#include "device/Log.h"
#include "protocol/meta/MetaText.h"

#include <algorithm>
#include <charconv>

namespace mavrel {

XmppReturnStatus GetGameStuffTask::GetGameStuff(const Jid& server) {
    return BuildQuery("get", server, "GetGameStuffTask", NewQuery());
}

TutorialEventEnum GetGameStuffTask::ReadTutorialEvent(const std::string& text) {
    // The position in the table becomes the enum value, so kTutorialEventNames must keep the order
    // of TutorialEventEnum: a match on the third name gives value 2.
    const auto named = std::find(kTutorialEventNames.begin(), kTutorialEventNames.end(), text);
    if (named != kTutorialEventNames.end())
        return static_cast<TutorialEventEnum>(named - kTutorialEventNames.begin());
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number: "7" gives value 7, while "7a" stops at 'a', is logged and
    // ends as BLOCK_UI.
    if (auto [at, ec] = std::from_chars(text.data(), end, number);
        !text.empty() && ec == std::errc() && at == end) {
        return static_cast<TutorialEventEnum>(number);
    }
    Log::Error(" excepction caught \"" + text + "\" names no tutorial step");
    return TutorialEventEnum::BLOCK_UI;
}

void GetGameStuffTask::ParseReply(const XmlElement& reply) {
    if (ProtocolText::IsResult(reply))
        Log::Error(std::string(145, '%'));
    MetaRequestTask::ParseReply(reply);
}

void GetGameStuffTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // Filled through the member and not a local, because FireGetGameStuffSuccess takes no argument
    // and reads the record from there.
    GameStuffData& data = gameInfoData;
    if (!CopyIfPresent(query, Name("tnc_url"), data.tNcUrl))
        data.tNcUrl = defaultPageUrl_;
    if (!CopyIfPresent(query, Name("privacy_url"), data.privacyUrl))
        data.privacyUrl = defaultPageUrl_;
    // The element's presence alone switches the button on, even when it carries neither address.
    if (const XmlElement* button = query.FirstNamed(Name("action_button"))) {
        data.buttonState = true;
        CopyIfPresent(*button, Name("action_url"), data.actionBtnUrl);
        CopyIfPresent(*button, Name("image_url"), data.imageUrl);
    }
    CopyIfPresent(query, Name("appstartdl"), data.appStartDeepLink);
    const XmlElement* step = query.FirstNamed(Name("tutorial"));
    Log::Error(std::string("tutorialE null ") + (step == nullptr ? "True" : "False"));
    // With no tutorial element the loop is skipped and no step is added.
    for (; step != nullptr; step = step->NextNamed(Name("tutorial"))) {
        Log::Error("inside while tutorialE null False");
        TutorialData& entry = data.tutorialData.emplace_back();
        entry.tutorialEvent =
            ReadTutorialEvent(std::string(ProtocolText::ChildText(*step, Name("tut_event"))));
        entry.messgage = ProtocolText::ChildText(*step, Name("tut_msg"));
        entry.btnMsg = ProtocolText::ChildText(*step, Name("btn_msg"));
    }
    FireGetGameStuffSuccess();
}

void GetGameStuffTask::FireGetGameStuffSuccess() {
    // The record goes to the receivers; the task keeps none of it.
    OnGameStuffSuccess.Raise(this, GenericEventArgs1<GameStuffData>(std::move(gameInfoData)));
}

void GetGameStuffTask::FireGetGameStuffError(const std::string& text) {
    OnGameStuffError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
