/*
 * Turns the leaderboard reply into friends the store knows and keeps the login panel in step with
 * the account link.
 */
#include "ui/meta/FacebookFriends.h"

#include "app/MainApp.h"
#include "core/CurrentUser.h"

namespace mavrel::facebook_friends {

std::vector<std::shared_ptr<Friend>> FromLeaderboard(MainApp& app) {
    std::vector<std::shared_ptr<Friend>> friends;
    const auto user = app.GetCurrentUserPtr();
    for (const auto& entry : app.getFBConnFrndList()) {
        const Jid address(entry.JidStr);
        // Compared without the resource part, so another device's address still counts as the
        // player.
        if (user && user->FriendJid() && address.BareEquals(*user->FriendJid()))
            continue;
        if (auto known = app.GetFriendStoreRef().GetFriendByJabberId(entry.JidStr))
            friends.push_back(known);
    }
    return friends;
}

void MatchLoginPanel(const engine::Ref<engine::GameObject>& panel, const MainApp& app) {
    auto* p = panel.Get();
    // Equal flags mean the panel is in the wrong state, so SetActive runs just on a change.
    if (p != nullptr && p->ActiveSelf() == app.isFbLoggedIn())
        p->SetActive(!app.isFbLoggedIn());
}

}  // namespace mavrel::facebook_friends
