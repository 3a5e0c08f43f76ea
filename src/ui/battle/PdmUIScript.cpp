/*
 * Fills the quick-chat panel from the chat service's message list and shows sent and received
 * messages in two bubbles. Initialize builds the entries at once when the list is there, otherwise
 * WaitForList polls for it and then builds. A tap on an entry reaches onPdmClicked, which counts
 * the use, sends the text and shows it; received messages go straight to showChatText, the one
 * place that fills a bubble and restarts its fade.
 */
#include "ui/battle/PdmUIScript.h"

#include "core/AppSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "match/session/ZolviGamePlayer.h"
#include "ui/battle/BattleScreenContext.h"
#include "ui/battle/ChatServices.h"

#include <algorithm>
#include <stdexcept>

namespace mavrel {

void PdmElement::setData(const std::string& msg, const std::string& id, int) {
    if (auto* text = messageText.Get())
        text->text = msg;
    Id = id;
}

void PdmUIScript::OnStart() {
    isStartCalled = true;
    Initialize();
}

bool PdmUIScript::ListReady() const {
    return Chat().PdmList() != nullptr;
}

void PdmUIScript::Initialize() {
    if (built_)
        return;
    if (ListReady()) {
        BuildList();
        return;
    }
    // Stopping an earlier wait first means that repeated calls before the list arrives leave one
    // routine polling, not several.
    StopRoutine("WaitForList");
    StartRoutine(WaitForList(), "WaitForList");
}

engine::Routine PdmUIScript::WaitForList() {
    // The list is tested before each wait of one second, so a list that is already there is built
    // without delay.
    while (!ListReady()) {
        auto wait = engine::WaitSeconds(1);
        co_await wait;
    }
    BuildList();
}

void PdmUIScript::BuildList() {
    const auto* list = Chat().PdmList();
    auto* grid = parentGrid.Get();
    if (list == nullptr || grid == nullptr)
        return;
    // Set only once both list and grid exist: without a grid the flag stays false and a later
    // Initialize tries again.
    built_ = true;
    std::vector<GetPdmDataStruct> ordered = *list;
    // The sort works on a copy and leaves the service's list in its order. Being stable, it keeps
    // equal counts in the order received: 2, 5, 2 becomes 5, then the first 2, then the second.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.freq > b.freq; });
    for (const auto& entry : ordered) {
        // A message the server left without words is neither shown nor sent.
        if (!entry.hasMessage)
            continue;
        auto* item = GetEngine().Instantiate(kEntryTemplate);
        if (item == nullptr)
            return;
        if (auto* element = item->GetComponent<PdmElement>()) {
            if (auto* text = element->messageText.Get())
                text->text = entry.msg;
            element->Id = entry.Id;
        }
        if (auto* button = item->GetComponent<engine::Button>()) {
            // The handler holds references instead of raw pointers and checks them when the tap
            // comes, so a tap without a panel or entry does nothing.
            engine::Ref<engine::GameObject> self = item;
            engine::Ref<PdmUIScript> panel = this;
            button->onClick.Add([panel, self] {
                if (auto* p = panel.Get())
                    p->onPdmClicked(self.Get());
            });
        }
        item->SetParent(grid);
        item->GetTransform().localScale = engine::Vector3::One();
        item->SetActive(true);
    }
    grid->SetActive(true);
}

void PdmUIScript::onPdmClicked(engine::GameObject* entry) {
    if (entry == nullptr)
        return;
    auto* element = entry->GetComponent<PdmElement>();
    if (element == nullptr)
        return;
    try {
        AppSettings::Instance().IncreaseFrequency(element->Id);
    } catch (const std::logic_error&) {
        // No settings store: the count is not kept, the message still goes.
    }
    const std::string text =
        element->messageText.Get() != nullptr ? element->messageText->text : std::string();
    const ZolviGamePlayer* opponent = battlescreen::OpponentCopy();
    // Both the contact and its address may be absent. Nothing is sent then, but the own bubble
    // below still shows the text.
    if (opponent != nullptr && opponent->contact && opponent->contact->FriendJid())
        Chat().SendChatMessage(*opponent->contact->FriendJid(), text);
    showChatText(myChatObj.Get(), text);
}

void PdmUIScript::onChatMessageReceived(bool isMe, const std::string& message) {
    showChatText(isMe ? myChatObj.Get() : opponentChatObj.Get(), message);
}

void PdmUIScript::showChatText(engine::GameObject* holder, const std::string& message) {
    if (holder == nullptr)
        return;
    auto* text = holder->GetComponentInChildren<engine::Label>(true);
    if (text == nullptr)
        return;
    text->text = message;
    if (auto* group = holder->GetComponent<engine::CanvasGroup>())
        group->alpha = 1;
    if (auto* fade = holder->GetComponent<engine::TweenAlpha>()) {
        // The fade is rewound before it plays, so a message that arrives during a running fade
        // gets its full time on screen.
        fade->SetFactor(0);
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    holder->SetActive(true);
}

void PdmUIScript::OnMyChatTweenAlphaFinished() {
    // The bubble goes inactive here, which is why showChatText activates it for each message.
    if (auto* bubble = myChatObj.Get())
        bubble->SetActive(false);
}

void PdmUIScript::OnOpponentChatTweeAlphaFinished() {
    if (auto* bubble = opponentChatObj.Get())
        bubble->SetActive(false);
}

}  // namespace mavrel
