#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace mavrel::engine {
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// One entry of the battle's quick-chat list.
class PdmElement : public engine::Component {
public:
    std::string Id;
    engine::Ref<engine::Label> messageText;

    void setData(const std::string& msg, const std::string& id, int freq);
    const std::string& getId() const { return Id; }
};

// The battle's quick chat: the server's predefined messages, most used on
// this device first; a tap sends one to the opponent and shows it in the own
// bubble, the opponent's messages show in the other. Bubbles fade by
// themselves.
class PdmUIScript : public engine::Component {
public:
    static constexpr std::string_view kEntryTemplate = "PdmElement";

    bool isStartCalled = false;
    engine::Ref<engine::GameObject> myChatObj;
    engine::Ref<engine::GameObject> opponentChatObj;
    engine::Ref<engine::GameObject> parentGrid;

    void Initialize();
    void onPdmClicked(engine::GameObject* entry);
    void onChatMessageReceived(bool isMe, const std::string& message);
    void OnMyChatTweenAlphaFinished();
    void OnOpponentChatTweeAlphaFinished();

protected:
    void OnStart() override;

private:
    engine::Routine WaitForList();
    bool ListReady() const;
    void BuildList();
    void showChatText(engine::GameObject* holder, const std::string& message);
    bool built_ = false;
};

}  // namespace mavrel
