#include "app/MainApp.h"
#include "app/Seam.h"
#include "ui/battle/ChatServices.h"

namespace mavrel {

namespace {

// The controller's side of the chat: messages leave through its session.
// Its chat store is not reachable from here yet, so nothing is stored and
// stored conversations read as empty.
class ControllerChat final : public ChatController {
public:
    void SendChatMessage(const Jid& to, const std::string& text) override {
        auto* hub = MainApp::m_mainApp;
        if (text.empty() || hub == nullptr || hub->GetJabber() == nullptr)
            return;
        hub->GetJabber()->SendMessage(to, text);
    }
    void addChatToDataBase(const std::string&, const std::string&, const std::string&,
                           GameMessageType, const std::string&, bool) override {}
    std::vector<GameMessageStruct> getAllChatMessages(const std::string&) override { return {}; }
    std::optional<Jid> OwnAddress() override {
        auto* hub = MainApp::m_mainApp;
        return hub != nullptr ? hub->MyId() : std::nullopt;
    }
    std::string OwnName() override {
        auto* hub = MainApp::m_mainApp;
        auto* user = hub != nullptr ? hub->GetCurrentUser() : nullptr;
        return user != nullptr ? user->FriendName() : std::string();
    }
};

}  // namespace

ChatController& Chat() {
    if (auto* registered = Seam<ChatController>::Instance())
        return *registered;
    static ControllerChat controller;
    return controller;
}

}  // namespace mavrel
