/*
 * Fills one leaderboard row and turns its challenge button into a request for a private table.
 * setInfo writes the texts, both ids and the dot in one go but not the picture, which comes
 * separately through the two setUserImage overloads.
 */
#include "ui/meta/LeaderBoardContent.h"

#include "app/MainApp.h"
#include "core/format/NumberFormatter.h"
#include "ui/meta/MetaWidgets.h"

namespace mavrel {

void LeaderBoardContent::setInfo(const std::string& friendName, const std::string& chips,
                                 const std::string& rank_, const std::string& id,
                                 const std::string& fbId, bool isOnline) {
    setUserName(friendName);
    setUserChips(chips);
    meta::SetText(rank, rank_);
    userId = id;
    userFBId = fbId;
    setOnlineState(isOnline);
}

void LeaderBoardContent::setOnlineState(bool isOnline) {
    if (auto* dot = onlineGo.Get())
        dot->color = isOnline ? kOnline : kOffline;
}

void LeaderBoardContent::setUserImage(std::span<const std::uint8_t> bytes) {
    meta::ShowPicture(UserImage, bytes);
}

void LeaderBoardContent::setUserImage(const Friend::Avatar& avatar) {
    // A null avatar leaves the picture already shown in place.
    if (avatar)
        setUserImage(std::span<const std::uint8_t>(*avatar));
}

void LeaderBoardContent::setUserName(const std::string& text) {
    meta::SetText(name, text);
}

void LeaderBoardContent::setUserChips(const std::string& chips) {
    meta::SetText(money, NumberFormatter::FormatNumberWithoutCurrency(chips));
}

void LeaderBoardContent::onChallengeBtnClick() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    TableData table;
    // The Facebook id wins when the row has one: with userFBId empty and userId "42" the table is
    // asked for with "42".
    table.playerId = userFBId.empty() ? userId : userFBId;
    app->CreateZolviGamePrivateTable(table);
}

void LeaderBoardContent::HandleFrndPresence(const FriendInfo& info) {
    // A Status other than the exact text "online" turns the dot red.
    if (info.fbId_ == userId)
        setOnlineState(info.Status == "online");
}

}  // namespace mavrel
