/*
 * Runs the in-game chat panel: it builds the object tree, shows one conversation as bubbles, sends
 * typed text and keeps the quick-chat entries. An initChatView overload chooses the conversation
 * by setting the address and the private and guest flags, and sendMessageWithString later reads
 * these to decide where a text goes, so one of them has to run before anything is sent. Items and
 * bubbles come from templates, which must be registered before the panel starts. The routines
 * fetch their widgets again after a wait, because an object can disappear between frames.
 */
#include "ui/battle/ChatPanel.h"

#include "app/Seam.h"
#include "core/AppSettings.h"
#include "core/FileHelper.h"
#include "core/Friend.h"
#include "core/widgets/ColorData.h"
#include "device/DataFolder.h"
#include "engine/Engine.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "match/view/ZolviGameViewController.h"
#include "ui/battle/ChatServices.h"
#include "ui/battle/ScreenWidgets.h"

#include <algorithm>
#include <cctype>

namespace mavrel {

using screenwidgets::Upper;

namespace {

// Relies on both templates naming their label child "Text". Gives null when the child or its label
// is missing, which callers check.
engine::Label* TextOf(engine::GameObject& item) {
    auto* text = item.FindChild("Text");
    return text != nullptr ? text->GetComponent<engine::Label>() : nullptr;
}

// Null covers both a missing child and a child without a T, so a field filled from here can be
// empty and is tested before use.
template <class T>
T* Widget(engine::GameObject& root, std::string_view name) {
    auto* object = root.FindChild(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Works in two passes: first every object and its components, then the ChatPanel itself, whose
// fields are filled by looking the finished objects up. A renamed child has to be renamed in the
// lookup as well, or its field stays empty.
ChatPanel& ChatPanel::BuildTree(engine::GameObject& root) {
    auto& engine = root.GetEngine();
    // PDMHandler::onPDMPressed finds the panel by this tag, so pressed entries do nothing without
    // it.
    root.SetTag(std::string(kTag));
    root.AddComponent<engine::CanvasGroup>();
    // Objects made without a parent go directly under the root.
    auto make = [&](const char* name, engine::GameObject* parent = nullptr) -> engine::GameObject& {
        return engine.CreateObject(name, parent != nullptr ? parent : &root);
    };
    make("LeftBG").AddComponent<engine::Image>();
    make("QuickChatButton").AddComponent<engine::Button>();
    auto& right = make("RightBG");
    right.AddComponent<engine::Image>();
    // Starts hidden so that the first OnQuickChat takes its opening branch, which tests whether
    // this object is active.
    right.SetActive(false);
    auto& items = make("scrollRect", &right);
    items.AddComponent<engine::ScrollView>();
    make("PDMHolder", &items).GetTransform().rectSize = {400, 0};
    make("CloseButton").AddComponent<engine::Button>();
    auto& header = make("LeftHeader");
    auto& slide = header.AddComponent<engine::TweenPosition>();
    slide.duration = 0.3;
    // Kept off while its ends are unset; RevealControls works them out from the header's width and
    // then plays it.
    slide.SetEnabled(false);
    make("Label", &header).AddComponent<engine::Label>();
    make("newPdmText").AddComponent<engine::InputField>();
    make("addPdmButton").AddComponent<engine::InputField>();
    make("sendButton").AddComponent<engine::Button>();
    auto& field = make("inputField");
    field.AddComponent<engine::InputField>();
    make("Placeholder", &field).AddComponent<engine::Label>();
    auto& bubbles = make("chat_scrollRect");
    bubbles.AddComponent<engine::ScrollView>();
    make("chatHolder", &bubbles).GetTransform().rectSize = {600, 0};

    auto& panel = root.AddComponent<ChatPanel>();
    panel.canvasGroup = root.GetComponent<engine::CanvasGroup>();
    panel.LeftBG = Widget<engine::Image>(root, "LeftBG");
    panel.QuickChatButton = Widget<engine::Button>(root, "QuickChatButton");
    panel.RightBG = right.GetComponent<engine::Image>();
    panel.scrollRect = items.GetComponent<engine::ScrollView>();
    panel.PDMHolder = root.FindChild("RightBG/scrollRect/PDMHolder");
    panel.LeftHeader = &header;
    panel.headerLabel = Widget<engine::Label>(header, "Label");
    panel.newPdmText = Widget<engine::InputField>(root, "newPdmText");
    panel.addPdmButton = Widget<engine::InputField>(root, "addPdmButton");
    panel.sendButton = Widget<engine::Button>(root, "sendButton");
    panel.inputField = field.GetComponent<engine::InputField>();
    panel.inputPrompt = Widget<engine::Label>(field, "Placeholder");
    panel.chat_scrollRect = bubbles.GetComponent<engine::ScrollView>();
    panel.chatHolder = root.FindChild("chat_scrollRect/chatHolder");
    return panel;
}

// Has to run before OnStart or addChat, which instantiate these templates by name.
void ChatPanel::RegisterTemplates(engine::Engine& engine) {
    engine.RegisterTemplate(std::string(kItemTemplate), [](engine::GameObject& root) {
        auto& e = root.GetEngine();
        root.GetTransform().rectSize = {400, kItemSpacing};
        e.CreateObject("Text", &root).AddComponent<engine::Label>();
        auto& remove = e.CreateObject("DeleteButton", &root);
        remove.AddComponent<engine::Button>();
        // Hidden until setDeleteButtonActive(true) is called on the item's handler.
        remove.SetActive(false);
        root.AddComponent<PDMHandler>().deleteButton = &remove;
    });
    engine.RegisterTemplate(std::string(kBubbleTemplate), [](engine::GameObject& root) {
        root.GetTransform().rectSize = {300, 40};
        root.GetEngine().CreateObject("Text", &root).AddComponent<engine::Label>();
    });
}

// Made anew on each call, so it follows the data folder's current path.
PdmFile ChatPanel::File() const {
    return PdmFile(DataFolder::Path());
}

void ChatPanel::OnStart() {
    StartRoutine(FadeIn(), "FadeIn");
    for (int i = 0; i < kDefaultMessages; ++i)
        MakeDefaultItem(i);
    if (auto* own = newPdmText.Get())
        own->GetTransform().localPosition.y += 100;
}

// Keeps the whole panel invisible until the end of the first frame, then shows it in one step. The
// alpha jumps from 0 to 1 with no gradual change.
engine::Routine ChatPanel::FadeIn() {
    if (auto* group = canvasGroup.Get())
        group->alpha = 0;
    if (auto* left = LeftBG.Get()) {
        left->color = ColorData::CHAT_LEFT_BG;
        left->Object().SetActive(true);
    }
    co_await engine::EndOfFrame();
    if (auto* group = canvasGroup.Get())
        group->alpha = 1;
}

void ChatPanel::MakeDefaultItem(int index) {
    auto* holder = PDMHolder.Get();
    auto* item = GetEngine().Instantiate(kItemTemplate);
    if (holder == nullptr || item == nullptr)
        return;
    if (auto* text = TextOf(*item))
        text->text = " ZolviGame  Chat-" + std::to_string(index);
    // Read before SetParent, so it is the template's own height position. Items stack downwards
    // from it: index 0 stays at y and index 2 lies two spacings lower.
    const float y = item->GetTransform().localPosition.y;
    item->SetParent(holder);
    item->GetTransform().localScale = engine::Vector3::One();
    item->GetTransform().localPosition = {0, y - kItemSpacing * static_cast<float>(index), 0};
    // The count already includes the item just added, so the third item gives a content height of
    // three spacings plus 10.
    if (auto* view = scrollRect.Get())
        view->SetContentSize({holder->GetTransform().rectSize.x,
                              static_cast<float>(holder->ChildCount()) * kItemSpacing + 10});
    previousPDM_GO = item;
}

void ChatPanel::OnFrame() {
    if (GetEngine().GetInput().BackKeyDown())
        OnCloseButtonClicked();
}

// Switching the panel off also disposes of it: the bubbles and the panel's own object are
// destroyed here. Hiding it is therefore not a way to keep it for later; a new panel has to be
// built to chat again.
void ChatPanel::OnDisable() {
    if (auto* holder = chatHolder.Get()) {
        for (auto* bubble : holder->Children())
            GetEngine().Destroy(*bubble);
    }
    GetEngine().Destroy(Object());
    GetEngine().GetResources().UnloadUnusedAssets();
}

// Reads the sitting state once per call. A player who sits down afterwards gets a usable field
// only when this runs again, which each initChatView does first.
void ChatPanel::SetPrompt() {
    const bool sitting = isPlayerSitting;
    if (auto* prompt = inputPrompt.Get())
        prompt->text = sitting ? "Type your message here ..." : "Sit on the table to chat";
    if (auto* field = inputField.Get())
        field->interactable = sitting;
    if (auto* send = sendButton.Get())
        send->SetInteractable(sitting);
}

// Opens a private chat with a friend. History is looked up by the bare address, while ChatJid
// keeps the address as the friend has it for sending. A friend without an address gives an empty
// lookup key and an empty Jid.
void ChatPanel::initChatView(const Friend& chatFriend) {
    SetPrompt();
    const std::string bare =
        chatFriend.FriendJid() ? chatFriend.FriendJid()->BareJid().Str() : std::string();
    Chat().updateChatInDataBase(bare);
    messages_ = Chat().getAllChatMessages(bare);
    ChatJid = chatFriend.FriendJid().value_or(Jid());
    IsPrivateChat = true;
    IsChatWithGuest = false;
    // Cleared so that a guest from an earlier conversation is not given this one's messages.
    chatWithPlayer = nullptr;
    SetTitle("CHAT WITH " + Upper(chatFriend.FriendName()));
    RebuildBubbles();
}

// Opens the table's chat. The list is copied, so messages the table gets later do not appear
// through messages_. With no TableChat or no list, the conversation starts empty.
void ChatPanel::initChatView(const Jid& table) {
    SetPrompt();
    auto* source = Seam<TableChat>::Instance();
    auto* list = source != nullptr ? source->getTableChatVector() : nullptr;
    messages_ = list != nullptr ? *list : std::vector<GameMessageStruct>();
    ChatJid = table;
    IsPrivateChat = false;
    IsChatWithGuest = false;
    chatWithPlayer = nullptr;
    SetTitle("CHAT WITH EVERYONE ON TABLE");
    RebuildBubbles();
}

// Opens a private chat with a guest, whose history lives in the player object and not in the
// database. The panel keeps the player's address, so the player must outlive the conversation:
// sendMessageWithString appends to its list.
void ChatPanel::initChatView(ChatPlayer& player) {
    SetPrompt();
    messages_ = player.PrivateChat();
    ChatJid = player.Address();
    chatWithPlayer = &player;
    IsPrivateChat = true;
    IsChatWithGuest = true;
    SetTitle("CHAT WITH " + Upper(player.Name()));
    RebuildBubbles();
}

void ChatPanel::SetTitle(const std::string& title) {
    if (auto* label = headerLabel.Get())
        label->text = title;
    // Stops a fit still running for the previous title, so two routines never set the header's
    // width in turn.
    StopRoutine("FitTitle");
    StartRoutine(FitTitle(), "FitTitle");
}

// Widens the header first so the label has room to be measured at full length, then sets the width
// from the printed text on three successive frames, the last one standing. A printed width of 260
// gives a header of 300.
engine::Routine ChatPanel::FitTitle() {
    if (auto* header = LeftHeader.Get())
        header->GetTransform().rectSize.x = 10000;
    for (int frame = 0; frame < 3; ++frame) {
        co_await engine::NextFrame();
        auto* header = LeftHeader.Get();
        auto* label = headerLabel.Get();
        if (header != nullptr && label != nullptr)
            header->GetTransform().rectSize.x = label->PrintedWidth() + 40;
    }
}

// Puts the messages through addChat in list order, so the layout is redone after each one.
void ChatPanel::RebuildBubbles() {
    if (auto* view = chat_scrollRect.Get())
        view->SetNormalizedPosition({0, 1});
    for (const auto& message : messages_)
        addChat(message.m_message);
}

// Adds one bubble to the view only; sending and storing are done by sendMessageWithString.
void ChatPanel::addChat(const std::string& message) {
    auto* holder = chatHolder.Get();
    auto* bubble = GetEngine().Instantiate(kBubbleTemplate);
    if (holder == nullptr || bubble == nullptr)
        return;
    // Bubbles alternate sides: the flag is read for this one and then flipped for the next. One
    // placed while it is false is shifted 400 to the left.
    const bool own = isMe;
    isMe = !isMe;
    if (auto* text = TextOf(*bubble))
        text->text = message;
    // Taken before SetParent and used afterwards as the local position. Only x and z last, because
    // RepositionAllChats sets y anew for the children of the holder.
    engine::Vector3 at = bubble->GetTransform().WorldPosition();
    if (!own)
        at.x -= 400;
    bubble->SetParent(holder);
    bubble->GetTransform().localScale = engine::Vector3::One();
    bubble->GetTransform().localPosition = at;
    bubble->SetActive(true);
    RepositionAllChats();
}

void ChatPanel::RepositionAllChats() {
    auto* holder = chatHolder.Get();
    if (holder == nullptr)
        return;
    const auto& bubbles = holder->Children();
    // Walks from the last child to the first. Testing before the decrement keeps the unsigned
    // index from wrapping, and an empty holder skips the loop.
    for (std::size_t i = bubbles.size(); i-- > 0;) {
        auto* bubble = bubbles[i];
        bubble->SetName("chat_" + std::to_string(i + 1));
        auto& transform = bubble->GetTransform();
        const float own = transform.rectSize.y;
        // Each bubble is set above the one handled before it, by both heights plus a gap of 50.
        // With that one at -200 and both 40 high, this one goes to -200 + 40 + 40 + 50 = -70.
        if (auto* last = chat_temp.Get())
            transform.localPosition.y =
                last->GetTransform().localPosition.y + last->GetTransform().rectSize.y + own + 50;
        else
            transform.localPosition.y = -200;
        chat_temp = bubble;
        height += own;
    }
    // The scroll area allows 70 per bubble, so five bubbles give a height of 350.
    if (auto* view = chat_scrollRect.Get())
        view->SetContentSize(
            {holder->GetTransform().rectSize.x, static_cast<float>(bubbles.size()) * 70});
}

void ChatPanel::sendMessage() {
    auto* field = inputField.Get();
    if (field == nullptr || field->Text().empty())
        return;
    sendMessageWithString(field->Text());
    // Cleared only after the send has read the text.
    field->SetText("");
}

// Shows the text as a bubble at once, without waiting for the send. A private message then goes to
// ChatJid and is recorded in the place its initChatView overload reads from, so that it is there
// when the conversation is reopened.
void ChatPanel::sendMessageWithString(const std::string& message) {
    if (message.empty())
        return;
    addChat(message);
    auto& chat = Chat();
    const auto own = chat.OwnAddress();
    const std::string ownAddress = own ? own->Str() : std::string();
    if (IsPrivateChat) {
        chat.SendChatMessage(ChatJid, message);
        // The guest's record goes into the player's own list and lasts no longer than that object.
        if (IsChatWithGuest && chatWithPlayer != nullptr) {
            GameMessageStruct record;
            record.m_sender = ownAddress;
            record.m_type = GameMessageType::SENT_MSG;
            record.m_message = message;
            record.m_read = false;
            record.m_receiver = ChatJid.Str();
            chatWithPlayer->PrivateChat().push_back(record);
        } else {
            // Stored under bare addresses to match the friend overload, which looks history up by
            // the bare address. A missing own address is stored as an empty string.
            chat.addChatToDataBase(own ? own->BareJid().Str() : std::string(),
                                   ChatJid.BareJid().Str(), chat.OwnName(),
                                   GameMessageType::SENT_MSG, message, true);
        }
    }
    isOpen = false;
}

// Stops a run still waiting on its frames before starting a new one. The new run switches the
// button on again at its end, even if the old one was cut off while it was disabled.
void ChatPanel::OnQuickJoinPressed() {
    StopRoutine("OnQuickChat");
    StartRoutine(OnQuickChat(), "OnQuickChat");
}

engine::Routine ChatPanel::OnQuickChat() {
    if (auto* button = QuickChatButton.Get())
        button->SetInteractable(false);
    if (auto* right = RightBG.Get(); right != nullptr && !right->Object().ActiveInHierarchy()) {
        // Activated fully transparent and coloured two frames later, so the list is not seen while
        // it settles.
        right->color.a = 0;
        right->Object().SetActive(true);
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        if (auto* shown = RightBG.Get()) {
            shown->color = ColorData::CHAT_RIGHT_BG;
            shown->color.a = 1;
        }
        // The list opens at its top, still, with its bars back at the start.
        if (auto* view = scrollRect.Get()) {
            view->StopMovement();
            view->SetNormalizedPosition({0, 1});
            if (auto* bar = view->horizontalBar.Get())
                bar->SetValue(0);
            if (auto* bar = view->verticalBar.Get())
                bar->SetValue(1);
        }
    } else if (right != nullptr) {
        // The object is already active here, so only the image component is toggled and the object
        // stays active.
        right->SetEnabled(!right->Enabled());
    }
    if (auto* button = QuickChatButton.Get())
        button->SetInteractable(true);
    co_await engine::NextFrame();
    // createNewPDM moves the holder down from this stored position, so it is recorded once the
    // list has had a frame to settle.
    if (auto* holder = PDMHolder.Get())
        PDMHolderInitalPosition = holder->GetTransform().localPosition;
}

void ChatPanel::onBGTweenFinished() {
    StartRoutine(RevealControls(), "RevealControls");
}

// Brings in the button and the input field, opens the quick-chat list as if its button had been
// pressed, then slides the header left by its own width. A header at x 100 and 300 wide ends at
// -200. Without a tween it is moved there directly.
engine::Routine ChatPanel::RevealControls() {
    if (auto* button = QuickChatButton.Get())
        button->Object().SetActive(true);
    if (auto* field = inputField.Get())
        field->Object().SetActive(true);
    co_await engine::NextFrame();
    OnQuickJoinPressed();
    auto* header = LeftHeader.Get();
    if (header == nullptr)
        co_return;
    const engine::Vector3 from = header->GetTransform().localPosition;
    const engine::Vector3 to{from.x - header->GetTransform().rectSize.x, from.y, from.z};
    if (auto* slide = header->GetComponent<engine::TweenPosition>()) {
        slide->from = from;
        slide->to = to;
        slide->ResetToBeginning();
        slide->PlayForward();
    } else {
        header->GetTransform().localPosition = to;
    }
}

// The text is copied out before the field is cleared, and an empty one is dropped by createNewPDM.
void ChatPanel::onAddPDMClicked() {
    std::string text;
    if (auto* own = newPdmText.Get()) {
        text = own->Text();
        own->SetText("");
    }
    if (auto* field = addPdmButton.Get())
        field->SetText("");
    createNewPDM(text);
}

void ChatPanel::createNewPDM(const std::string& text) {
    if (text.empty())
        return;
    // Saved before the item is made, so the entry is kept even when it cannot be shown.
    File().Add(text);
    auto* holder = PDMHolder.Get();
    auto* item = GetEngine().Instantiate(kItemTemplate);
    if (holder == nullptr || item == nullptr)
        return;
    if (auto* label = TextOf(*item))
        label->text = text;
    // The step is added to the stored position and not to the holder's current one, so repeated
    // additions build on each other: two entries move the holder by twice 16 plus the spacing.
    PDMHolderInitalPosition.y -= 16 + kItemSpacing;
    holder->GetTransform().localPosition = PDMHolderInitalPosition;
    item->SetParent(holder);
    item->GetTransform().localScale = engine::Vector3::One();
    item->GetTransform().localPosition = {};
    // Set once, from the holder's first child, and left alone by later additions.
    if (!firstPDM)
        firstPDM = holder->Child(0);
}

void ChatPanel::onChatEnablePressed() {
    AppSettings::Instance().SetIsChatON(true);
}

// Deactivating the object leads to OnDisable, which does the actual clean-up.
void ChatPanel::OnCloseButtonClicked() {
    Object().SetActive(false);
}

void ChatPanel::WriteXMLFile() {
    // One set of corners: a second write replaces the first rather than
    // adding another.
    const auto path = DataFolder::Path() / kScreenCornerFile;
    FileHelper::WriteAllText(path.string(),
                             "<?xml version=\"1.0\"?>\n"
                             "<Settings>\n"
                             "  <Screen_Corners to=\"90\" from=\"900\">\n"
                             "    <Top_Left><TopLeftX /><TopLeftY /><TopLeftZ /></Top_Left>\n"
                             "    <Bottom_Left><BottomLeftX /><BottomLeftY /><BottomLeftZ />"
                             "</Bottom_Left>\n"
                             "    <Bottom_Right><BottomRightX /><BottomRightY /><BottomRightZ />"
                             "</Bottom_Right>\n"
                             "  </Screen_Corners>\n"
                             "</Settings>\n");
}

// Falls back to the default picture if any link is missing: the view, its game, a player with that
// address, that player's contact or the picture. An empty picture counts as missing.
Friend::Avatar ChatPanel::GetAvatarImage(const std::string& address) const {
    if (auto* view = ZolviGameViewController::getInstance(); view != nullptr && view->game()) {
        if (auto player = view->game()->getPlayerForJabberIdFromAll(Jid(address));
            player && player->contact) {
            if (auto picture = player->contact->AvatarImage(); picture && !picture->empty())
                return picture;
        }
    }
    return Friend::DEFAULT_IMAGE_MALE();
}

// Adds the entry to the text already typed and sends nothing. The trailing space lets presses
// build a sentence: "Hi" and then "all" give "Hi all ".
void PDMHandler::onPDMPressed(engine::GameObject& textObject) {
    auto* panelObject = GetEngine().FindWithTag(ChatPanel::kTag);
    auto* panel = panelObject != nullptr ? panelObject->GetComponent<ChatPanel>() : nullptr;
    auto* label = textObject.GetComponent<engine::Label>();
    if (panel == nullptr || panel->inputField.Get() == nullptr || label == nullptr)
        return;
    panel->inputField->SetText(panel->inputField->Text() + label->text + " ");
}

void PDMHandler::setDeleteButtonActive(bool active) {
    if (auto* button = deleteButton.Get())
        button->SetActive(active);
}

void PDMHandler::onDeletePressed() {
    // Hidden, not destroyed, so the item remains a child of the holder; repositionAllPDMs passes
    // over inactive siblings for this reason.
    Object().SetActive(false);
    // The entry is the text the item was made with.
    auto* label = TextOf(Object());
    PdmFile file(DataFolder::Path());
    if (label != nullptr && file.Exists())
        file.Remove(label->text);
    repositionAllPDMs();
}

// Closes the gap the hidden item leaves by raising the active siblings below it by its height plus
// 10. With a height of 40 and the item at -100, a sibling at -150 moves to -100, while one at -50
// stays. An item without a parent has nothing to move.
void PDMHandler::repositionAllPDMs() {
    auto* parent = Object().Parent();
    if (parent == nullptr)
        return;
    const auto& own = Object().GetTransform();
    const float step = own.rectSize.y + 10;
    for (auto* sibling : parent->Children()) {
        auto& at = sibling->GetTransform().localPosition;
        if (sibling != &Object() && sibling->ActiveSelf() && at.y < own.localPosition.y)
            at.y += step;
    }
}

}  // namespace mavrel
