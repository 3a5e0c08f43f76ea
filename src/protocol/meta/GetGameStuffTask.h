#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "records/GameStuffData.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Asks for the game settings: the terms and privacy pages, the lobby's action
// button, the deep link to perform after start and the tutorial's steps.
class GetGameStuffTask : public MetaRequest<GetGameStuffTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:gamestuff", "Can't retrive from server.", ""};

    // The page shown for terms and privacy when the reply names none comes
    // from the configuration.
    explicit GetGameStuffTask(Task* parent, std::string defaultPageUrl = "")
        : MetaRequest(parent, kWire), defaultPageUrl_(std::move(defaultPageUrl)) {}

    XmppReturnStatus GetGameStuff(const Jid& server);

    TaskEvent<GenericEventArgs1<GameStuffData>> OnGameStuffSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGameStuffError;

    // A step kind by its exact name or its number; BLOCK_UI for anything else.
    static TutorialEventEnum ReadTutorialEvent(const std::string& text);

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override { FireGetGameStuffError(text); }

    virtual void FireGetGameStuffSuccess();
    virtual void FireGetGameStuffError(const std::string& text);

private:
    void ParseReply(const XmlElement& reply) override;

    std::string defaultPageUrl_;
    GameStuffData gameInfoData;
};

}  // namespace mavrel
