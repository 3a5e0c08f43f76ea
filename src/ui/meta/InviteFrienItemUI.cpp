#include "ui/meta/InviteFrienItemUI.h"

#include "app/MainApp.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/PrivateChallengeScreen.h"

namespace mavrel {

void InviteFrienItemUI::setOnline(bool online) {
    isOnline_ = online;
    setOnlineUI();
}

void InviteFrienItemUI::setOnlineUI() {
    meta::Show(onlineObj, isOnline_);
    meta::Show(offlineObj, !isOnline_);
}

void InviteFrienItemUI::disableOnlineOffline() {
    meta::Show(onlineObj, false);
    meta::Show(offlineObj, false);
}

void InviteFrienItemUI::setIsGameFriend(bool playing) {
    isCommon_ = playing;
    meta::Show(challangeObj, playing);
    meta::Show(inviteObj, !playing);
}

void InviteFrienItemUI::setName(const std::string& text) {
    meta::SetText(nameText, text);
}

void InviteFrienItemUI::setLevel(const std::string& text) {
    meta::SetText(levelText, text);
}

void InviteFrienItemUI::setUserImage(std::span<const std::uint8_t> bytes) {
    meta::ShowPicture(FriendPic, bytes);
}

void InviteFrienItemUI::onClick() {
    if (matchMakingScript == nullptr)
        return;
    if (!isCommon_) {
        matchMakingScript->HideInviteScreen();
        return;
    }
    const std::string& target = facebookID.empty() ? friendID : facebookID;
    const std::string tableId = matchMakingScript->PrivateTableId();
    if (!tableId.empty() && MainApp::m_mainApp != nullptr)
        MainApp::m_mainApp->InviteFriendToPrivateTable(tableId, target);
    std::shared_ptr<engine::Sprite> shown;
    if (auto* picture = FriendPic.Get())
        shown = picture->overrideSprite ? picture->overrideSprite : picture->sprite;
    matchMakingScript->onOpponentSelected(shown, meta::TextOf(nameText));
}

}  // namespace mavrel
