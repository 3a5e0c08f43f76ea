/*
 * Shows the leaderboard with the player's own entry in a separate row and everyone else in
 * recycled scrolling rows. OnEnable subscribes to the app's events and, with a Facebook login,
 * asks for the leaderboard. The reply runs resetAll and then Fill, which ranks friends and player
 * by coins and passes the list to Initialized. That takes the player out, fills his row and builds
 * the others; from then on onMove rebinds them, and setInfo allows for the gap he left. OnDisable
 * drops rows, entries and subscriptions, so each showing starts empty.
 */
#include "ui/meta/InfiniteLeaderBoardListPopulator.h"

#include "app/Seam.h"
#include "app/Shell.h"
#include "core/CurrentUser.h"
#include "engine/Engine.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/FacebookFriends.h"
#include "ui/meta/LeaderBoardContent.h"
#include "ui/meta/MetaWidgets.h"

#include <algorithm>
#include <charconv>

namespace mavrel {

namespace {

// Strips spaces and tabs, no other white space; a text of nothing else comes back empty.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// One list for all instances, made at the first call; resetAll and OnDisable empty it for
// everyone.
InfiniteLeaderBoardListPopulator::FriendList& InfiniteLeaderBoardListPopulator::allFriendList() {
    static FriendList list;
    return list;
}

std::int64_t InfiniteLeaderBoardListPopulator::CoinsOf(std::string_view money) {
    std::string_view text = TrimBlanks(money);
    // from_chars doesn't accept a leading plus, so it is taken off first: " +1500 " gives 1500.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number that fits 64 bits. "12k" stops at the k and gives 0, as
    // do "1,500", an empty text and a value that overflows.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

InfiniteLeaderBoardListPopulator::FriendList InfiniteLeaderBoardListPopulator::Rank(
    FriendList friends, std::shared_ptr<Friend> player) {
    if (player)
        friends.push_back(std::move(player));
    // The sort is stable and the player was added last, so he comes after friends with the same
    // coins: friends with 500 and 300 and a player with 300 put him third.
    std::stable_sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) {
        return CoinsOf(a->Money) > CoinsOf(b->Money);
    });
    return friends;
}

void InfiniteLeaderBoardListPopulator::OnCreate() {
    preferedListCount = MAX_ITEMS_TO_DISPLAY_ON_SCREEN;
    allFriendList().clear();
}

void InfiniteLeaderBoardListPopulator::OnEnable() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    // Drops what an earlier enable may have added, so no event is handled twice.
    subscriptions_.Clear();
    subscriptions_.Add(
        app->OnLeaderBoardSuccess,
        [this](const std::vector<std::shared_ptr<Friend>>&) { OnLeaderBoardSuccess(); });
    subscriptions_.Add(app->OnGetVcardSuccess,
                       [this](const std::string& id, const std::vector<std::uint8_t>& bytes) {
                           OnGetVcardScccess(id, bytes);
                       });
    subscriptions_.Add(app->OnFbLoginResult, [this] { ResetFBBtn(); });
    meta::Show(LoginPannel, !app->isFbLoggedIn());
    meta::Show(loginHint, meta::Shown(LoginPannel));
    // Asked for after the subscriptions are in place, so that even an immediate reply would be
    // heard.
    if (app->isFbLoggedIn())
        app->getLeaderBoard(false);
    if (auto* parent = listParent.Get())
        RecycledRows::SetAnchoredY(*parent, 0);
}

void InfiniteLeaderBoardListPopulator::OnDisable() {
    if (auto* mine = myInfoGo.Get())
        mine->Object().SetActive(false);
    ReleaseUnusedMemory(GetEngine());
    // From here a late reply can't fill the list while it is hidden.
    subscriptions_.Clear();
    OnCrossButtonClicked();
    meta::DestroyChildren(listParent);
    pool.Clear();
    // Without this, Initialized would take the destroyed rows for built ones and make no new ones.
    isInitialized = false;
    allFriendList().clear();
}

void InfiniteLeaderBoardListPopulator::ResetFBBtn() {
    if (auto* app = MainApp::m_mainApp) {
        facebook_friends::MatchLoginPanel(LoginPannel, *app);
        meta::Show(loginHint, meta::Shown(LoginPannel));
    }
}

void InfiniteLeaderBoardListPopulator::OnGetVcardScccess(const std::string& id,
                                                         const std::vector<std::uint8_t>& bytes) {
    // The picture goes to two places: the row that shows this id now, and the entries, from which
    // setInfo takes it when a row is bound again. A friend who is scrolled out of view gets just
    // the second.
    for (auto& ref : pool.rows) {
        auto* row = ref.Get();
        auto* content = row != nullptr ? row->GetComponent<LeaderBoardContent>() : nullptr;
        if (content != nullptr && content->userId == id) {
            content->setUserImage(std::span<const std::uint8_t>(bytes));
            break;
        }
    }
    // One shared copy serves every matching entry.
    auto avatar = std::make_shared<const std::vector<std::uint8_t>>(bytes);
    for (const auto& player : allFriendList()) {
        if (player->FriendId() == id)
            player->SetAvatarImage(avatar);
    }
}

void InfiniteLeaderBoardListPopulator::OnFBLoginBtnClick() {
    // Nothing in this client starts a Facebook sign-in, so a waiting overlay
    // would never end and would hold the lobby under it: say it is not
    // available instead, as the store's buttons without a provider do.
    meta::Toast(meta::kFacebookUnavailable);
}

void InfiniteLeaderBoardListPopulator::OnCrossButtonClicked() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

void InfiniteLeaderBoardListPopulator::onCloseButtonClicked() {
    meta::Show(rootPanel, false);
}

// Returns the list to its unbuilt state. OnLeaderBoardSuccess needs this before Fill, because
// Initialized builds rows only while isInitialized is false.
void InfiniteLeaderBoardListPopulator::resetAll() {
    if (auto* mine = myInfoGo.Get(); mine != nullptr && mine->Object().ActiveSelf())
        mine->Object().SetActive(false);
    if (auto* parent = listParent.Get()) {
        meta::DestroyChildren(listParent);
        RecycledRows::SetAnchoredY(*parent, 0);
    }
    pool.Clear();
    isInitialized = false;
    allFriendList().clear();
}

void InfiniteLeaderBoardListPopulator::OnLeaderBoardSuccess() {
    resetAll();
    Fill();
}

void InfiniteLeaderBoardListPopulator::Fill() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    FriendList friends = facebook_friends::FromLeaderboard(*app);
    std::shared_ptr<Friend> player = app->GetCurrentUserPtr();
    if (auto user = app->GetCurrentUserPtr()) {
        // Ranking and rows read the text fields of the Friend base, so the account's numbers are
        // copied there first. The Friend:: qualifier is needed because the user's own Money() and
        // Level() hide those fields.
        user->Friend::Money = std::to_string(user->Money());
        user->Friend::Level = std::to_string(user->Level());
        if (!user->AvatarImage())
            user->SetAvatarImage(Friend::DEFAULT_IMAGE_MALE());
    }
    Initialized(Rank(std::move(friends), std::move(player)));
}

void InfiniteLeaderBoardListPopulator::Initialized(const FriendList& list) {
    auto& entries = allFriendList();
    // While isInitialized is set, a call replaces just the entries; rows and the player's own row
    // stay as they are.
    entries = list;
    if (!isInitialized) {
        isInitialized = true;
        pool.Clear();
        pool.itemHeight = static_cast<float>(itemHeight);
        auto* app = MainApp::m_mainApp;
        const auto user = app != nullptr ? app->GetCurrentUserPtr() : nullptr;
        // Compares pointers, not ids: the player is found because Fill put this same object into
        // the ranking.
        const auto own = user ? std::find(entries.begin(), entries.end(), user) : entries.end();
        if (own != entries.end()) {
            // Counted from 0, hence the + 1 in the label below.
            currentUserRank = static_cast<int>(own - entries.begin());
            if (auto* mine = myInfoGo.Get()) {
                mine->Object().SetActive(true);
                mine->setInfo(user->FriendName(), user->Friend::Money,
                              std::to_string(currentUserRank + 1),
                              user->FriendJid() ? user->FriendJid()->Str() : std::string(),
                              user->FacebookId, true);
                mine->setUserImage(user->AvatarImage());
            }
            // Taken out last, since erasing invalidates the iterator. setInfo makes up for the
            // missing place when it numbers the rows.
            entries.erase(own);
        }
        // A short list gets one row per entry, a long one no more than preferedListCount.
        const int size = std::min(static_cast<int>(entries.size()), preferedListCount);
        auto* parent = listParent.Get();
        for (int i = 0; i < size && parent != nullptr; ++i) {
            auto* row = GetEngine().Instantiate(rowTemplate, parent, "item_" + std::to_string(i));
            if (row == nullptr)
                break;
            setInfo(*row, i);
            row->GetTransform().localScale = engine::Vector3::One();
            // Rows hang down from the parent's origin: with an item height of 100, row 3 stands at
            // -300.
            row->GetTransform().localPosition = {0, -static_cast<float>(i) * pool.itemHeight, 0};
            row->SetActive(true);
            pool.rows.emplace_back(row);
        }
        if (pool.Size() > 0) {
            // The upper limit lies one item above the first row, the lower one at the last row
            // itself. Both are measured after the rows have been placed.
            pool.upperLimit = RecycledRows::WorldHeight(*pool.rows.front()) + pool.itemHeight;
            pool.lowerLimit = RecycledRows::WorldHeight(*pool.rows.back());
            SetContentSize();
            // Without a root panel the list counts as shown.
            if (!rootPanel || rootPanel->ActiveInHierarchy())
                InitializeCurrentTable();
        }
    }
    isIntializedFinished = true;
}

void InfiniteLeaderBoardListPopulator::InitializeCurrentTable() {
    pool.BindFromTop(static_cast<int>(allFriendList().size()),
                     [this](engine::GameObject& row, int i) { setInfo(row, i); });
    SetContentSize();
}

void InfiniteLeaderBoardListPopulator::SetContentSize() {
    auto* view = scrollView.Get();
    if (view == nullptr)
        return;
    const float width = listParent ? listParent->GetTransform().rectSize.x : 0;
    // Sized for all entries, not just the pooled rows, so the view can scroll to the last one: 30
    // entries of 100 give 3000 plus the margin.
    view->SetContentSize({width, static_cast<float>(allFriendList().size()) * pool.itemHeight +
                                     PANEL_MARGIN_FROM_ITEM});
}

void InfiniteLeaderBoardListPopulator::setInfo(engine::GameObject& row, int index) {
    const auto& entries = allFriendList();
    // An index outside the list leaves the row as it was.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    auto* content = row.GetComponent<LeaderBoardContent>();
    if (content == nullptr)
        return;
    const auto& player = *entries[static_cast<std::size_t>(index)];
    // Skips the rank of the player, who is no longer in the list. If he stood at index 2, rank 3,
    // then entries 0 and 1 show 1 and 2, and entry 2 shows 4.
    const int shownRank = index < currentUserRank ? index + 1 : index + 2;
    content->setInfo(player.FriendName(), player.Money, std::to_string(shownRank),
                     player.FriendJid() ? player.FriendJid()->Str() : std::string(),
                     player.FacebookId, player.IsOnline());
    content->setUserImage(player.AvatarImage());
    row.SetActive(true);
}

void InfiniteLeaderBoardListPopulator::onMove() {
    auto* view = scrollView.Get();
    const float velocity = view != nullptr ? view->velocity.y : 0;
    // Without a view the speed is passed as 0. The entry count is read anew at each call, as a new
    // leaderboard may have changed it.
    pool.OnMove(
        velocity, static_cast<float>(GetEngine().Time().DeltaTime()),
        static_cast<int>(allFriendList().size()),
        [this](engine::GameObject& row, int i) { setInfo(row, i); }, GetEngine());
}

}  // namespace mavrel
