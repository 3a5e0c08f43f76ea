/*
 * Forwards chat requests to the running application object, which is looked up afresh on every
 * call. With no application, sends and stores do nothing and queries return an empty result.
 * Chat() hands out this forwarder unless another ChatController is registered.
 */
#include "app/MainApp.h"
#include "app/Seam.h"
#include "ui/battle/ChatServices.h"

namespace mavrel {

namespace {

// The controller's side of the chat: messages leave through its session and
// conversations live in its chat store.
class ControllerChat final : public ChatController {
public:
    void SendChatMessage(const Jid& to, const std::string& text) override {
        if (auto* app = MainApp::m_mainApp)
            app->SendChatMessage(to, text);
    }
    void addChatToDataBase(const std::string& sender, const std::string& receiver,
                           const std::string& playerName, GameMessageType type,
                           const std::string& message, bool read) override {
        if (auto* app = MainApp::m_mainApp)
            app->addChatToDataBase(sender, receiver, playerName, type, message, read);
    }
    std::vector<GameMessageStruct> getAllChatMessages(const std::string& bareAddress) override {
        auto* app = MainApp::m_mainApp;
        return app != nullptr ? app->getAllChatMessages(bareAddress)
                              : std::vector<GameMessageStruct>{};
    }
    std::optional<Jid> OwnAddress() override {
        auto* hub = MainApp::m_mainApp;
        return hub != nullptr ? hub->MyId() : std::nullopt;
    }
    std::string OwnName() override {
        auto* hub = MainApp::m_mainApp;
        // Either the application or its logged-in user can be missing; both cases give an empty
        // name.
        auto* user = hub != nullptr ? hub->GetCurrentUser() : nullptr;
        return user != nullptr ? user->FriendName() : std::string();
    }
    const std::vector<GetPdmDataStruct>* PdmList() override {
        auto* app = MainApp::m_mainApp;
        // This points at the application's list itself, not a copy. Null means there is no
        // application, which is not the same as an empty list.
        return app != nullptr ? &app->PdmList() : nullptr;
    }
};

}  // namespace

ChatController& Chat() {
    // The registry is asked on each call, so a newly registered controller is used from the next
    // call on, while a reference obtained earlier still points to the old one.
    if (auto* registered = Seam<ChatController>::Instance())
        return *registered;
    static ControllerChat controller;
    return controller;
}

}  // namespace mavrel
