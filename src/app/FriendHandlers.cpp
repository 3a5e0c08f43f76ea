// Chat messages, the friend list, vCards and invitations. The friend store,
// avatar and invitation work arrives with that area; until then the handlers
// check their values and hand on what the match hub takes.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Seam.h"
#include "session/VCardManager.h"

namespace mavrel {

using C = CallbackMessages;

void MainApp::VcardFromTable(const std::string& FBId, const std::string& Url) {
    Enqueue(C::MSG_FRIEND_VCARD, FBId, std::string(), std::string(),
            std::optional<std::vector<std::uint8_t>>(), Url);
}

void MainApp::HandleMessageReceived(const CallbackValues& v) {
    const auto& m = v.At<MessageEventArgs>(1);
    if (auto* hub = Seam<MatchHub>::Instance())
        hub->OnMessageReceived(m.jid, m.text, m.type, m.delayed);
}

void MainApp::HandleFriendList(const CallbackValues& v) {
    (void)v.At<std::vector<FriendInfo>>(1);
    (void)v.At<bool>(2);
    OnFriendListRetrieved.Raise();
}

void MainApp::HandleFriendVCard(const CallbackValues& v) {
    const auto& id = v.At<std::string>(1);
    (void)v.At<std::optional<std::vector<std::uint8_t>>>(4);
    if (v.At<std::string>(5).empty() && !v.At<std::optional<std::vector<std::uint8_t>>>(4))
        VCardManager::OnVcardRetrieved(id);
}

void MainApp::HandleFriendVCardError(const CallbackValues& v) {
    VCardManager::OnVcardRetrieveError(v.At<std::string>(1));
}

void MainApp::HandleSetVCard(const CallbackValues& v) {
    (void)v.At<VCardInfoStrt>(1);
}

void MainApp::HandleFriendInvitationReceived(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    (void)v.At<bool>(5);
}

void MainApp::HandleFriendInvitationCancelReceived(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandleInvitationListRetrieved(const CallbackValues&) {}

void MainApp::HandleInvitationListError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    OnInvitationListRetrieveError.Raise();
}

void MainApp::FireInvitePrivateTableSuccess(const CallbackValues&) {
    getPrivateInviteSuccess.Raise();
}

}  // namespace mavrel
