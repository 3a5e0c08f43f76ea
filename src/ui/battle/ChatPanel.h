#pragma once

#include "core/Friend.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "records/GameMessageStruct.h"
#include "ui/battle/PdmFile.h"
#include "xmpp/Jid.h"

#include <string>
#include <vector>

namespace mavrel::engine {
class Button;
class CanvasGroup;
class Engine;
class Image;
class InputField;
class Label;
class ScrollView;
}  // namespace mavrel::engine

namespace mavrel {

class ChatPlayer;

// A chat window for a table or for one other player: chat bubbles, a text
// field with a send button, and a side list of predefined messages to which
// the player adds his own, kept in "PDM.txt" in the data folder. The scene's
// controls call the public operations; BuildTree makes the object tree they
// are bound to, with the names the panel looks up. Main thread only.
class ChatPanel : public engine::Component {
public:
    static constexpr std::string_view kTag = "ChatPanel";
    static constexpr std::string_view kItemTemplate = "ChatPDM";
    static constexpr std::string_view kBubbleTemplate = "ChatText";
    static constexpr std::string_view kScreenCornerFile = "ScreenCorners.xml";
    static constexpr int kDefaultMessages = 20;
    static constexpr float kItemSpacing = 50;

    // The panel's widgets under `root`, and the item and bubble templates.
    static ChatPanel& BuildTree(engine::GameObject& root);
    static void RegisterTemplates(engine::Engine& engine);

    void initChatView(const Friend& chatFriend);
    void initChatView(const Jid& table);
    void initChatView(ChatPlayer& player);
    void sendMessage();
    void sendMessageWithString(const std::string& message);
    void addChat(const std::string& message);
    void OnQuickJoinPressed();
    void onBGTweenFinished();
    void onAddPDMClicked();
    void createNewPDM(const std::string& text);
    void onChatEnablePressed();
    void OnCloseButtonClicked();
    void onCloseButtonPressed() { isOpen = false; }
    void WriteXMLFile();
    // The picture of the player seated at the running table under that
    // address, else the default male picture.
    Friend::Avatar GetAvatarImage(const std::string& address) const;
    void closePressed() {}
    void refreshList() {}
    void HandleBackButtonPressedEvent() {}

    const std::vector<GameMessageStruct>& Messages() const { return messages_; }
    bool IsPrivateChat = false;
    bool IsChatWithGuest = false;
    Jid ChatJid;
    bool isPlayerSitting = false;

    // Widgets, found by name when the tree is built.
    engine::Ref<engine::GameObject> chatHolder;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Label> inputPrompt;
    engine::Ref<engine::Image> LeftBG;
    engine::Ref<engine::Button> QuickChatButton;
    engine::Ref<engine::Image> RightBG;
    engine::Ref<engine::GameObject> PDMHolder;
    engine::Ref<engine::GameObject> LeftHeader;
    engine::Ref<engine::Label> headerLabel;
    engine::Ref<engine::InputField> newPdmText;
    engine::Ref<engine::InputField> addPdmButton;
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::ScrollView> chat_scrollRect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> firstPDM;
    engine::Ref<engine::GameObject> previousPDM_GO;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    engine::Routine FadeIn();
    engine::Routine OnQuickChat();
    engine::Routine RevealControls();
    engine::Routine FitTitle();
    void MakeDefaultItem(int index);
    void SetPrompt();
    void SetTitle(const std::string& title);
    void RebuildBubbles();
    void RepositionAllChats();
    PdmFile File() const;

    std::vector<GameMessageStruct> messages_;
    ChatPlayer* chatWithPlayer = nullptr;
    engine::Ref<engine::GameObject> chat_temp;
    float height = 0;
    bool isOpen = false;
    bool isMe = false;
    engine::Vector3 PDMHolderInitalPosition;
};

// The component on each predefined-message item.
class PDMHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> deleteButton;

    // Appends the item's text and a blank to the open chat panel's field.
    void onPDMPressed(engine::GameObject& textObject);
    void setDeleteButtonActive(bool active);
    void onDeletePressed();
    void repositionAllPDMs();
};

}  // namespace mavrel
