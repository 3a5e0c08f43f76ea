#include "ui/meta/InviteFriendNewUI.h"

#include "app/Seam.h"
#include "app/Shell.h"
#include "core/CurrentUser.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAlpha.h"
#include "ui/meta/FacebookFriends.h"
#include "ui/meta/InviteFrienItemUI.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/RecycledRows.h"

#include <algorithm>

namespace mavrel {

namespace {

constexpr float kFastScroll = 0.2f;
constexpr double kBarFadeSeconds = 0.5;

void FadeIn(const engine::Ref<engine::Image>& image) {
    auto* i = image.Get();
    if (i == nullptr)
        return;
    auto& object = i->Object();
    auto* tween = object.GetComponent<engine::TweenAlpha>();
    if (tween == nullptr) {
        tween = &object.AddComponent<engine::TweenAlpha>();
        tween->SetEnabled(false);
    }
    tween->from = i->color.a;
    tween->to = 1;
    tween->delay = 0;
    tween->duration = kBarFadeSeconds;
    tween->ignoreTimeScale = true;
    tween->ResetToBeginning();
    tween->PlayForward();
}

std::string CleanId(std::string id) {
    std::replace(id.begin(), id.end(), '"', ' ');
    const auto first = id.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return id.substr(first, id.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string InviteFriendNewUI::TextFormatter(const std::string& name) {
    if (name.empty())
        return " ";
    if (meta::CharacterCount(name) > kShortNameLength)
        return meta::FirstCharacters(name, kShortNameLength) + "...";
    return name;
}

void InviteFriendNewUI::OnCreate() {
    MAX_ITEMS_TO_DISPLAY_ON_SCREEN = 14;
}

void InviteFriendNewUI::OnStart() {
    isStartCalled = true;
    MAX_ITEMS_TO_DISPLAY_ON_SCREEN = 14;
}

void InviteFriendNewUI::OnEnable() {
    isPicDownlaoding = false;
    currentPicCount = 0;
    allFriends.clear();
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    subscriptions_.Clear();
    subscriptions_.Add(
        app->OnLeaderBoardSuccess,
        [this](const std::vector<std::shared_ptr<Friend>>&) { OnLeaderBoardSuccess(); });
    subscriptions_.Add(app->OnFbLoginResult, [this] { ResetFBBtn(); });
    subscriptions_.Add(app->OnGetVcardSuccess,
                       [this](const std::string& address, const std::vector<std::uint8_t>& bytes) {
                           OnGetVcardScccess(address, bytes);
                       });
    subscriptions_.Add(app->OnFriendPresence,
                       [this](const FriendInfo& info) { HandleFrndPresence(info); });
    if (!app->isFbLoggedIn())
        meta::Show(LoginPannel, true);
    else
        app->getLeaderBoard(false);
    if (auto* parent = listParent.Get())
        RecycledRows::SetAnchoredY(*parent, 0);
}

void InviteFriendNewUI::OnDisable() {
    ReleaseUnusedMemory(GetEngine());
    subscriptions_.Clear();
    meta::DestroyChildren(listParent);
    buttonList.clear();
    isInitialized = false;
    allFriends.clear();
    meta::Show(LoginPannel, false);
}

void InviteFriendNewUI::ResetFBBtn() {
    if (auto* app = MainApp::m_mainApp)
        facebook_friends::MatchLoginPanel(LoginPannel, *app);
}

void InviteFriendNewUI::HandleFrndPresence(const FriendInfo& info) {
    auto* item = FindRow([&](const InviteFrienItemUI& row) { return row.friendID == info.fbId_; });
    if (item == nullptr)
        return;
    if (info.Status == "online")
        item->setOnline(true);
    else if (info.Status == "offline")
        item->setOnline(false);
}

void InviteFriendNewUI::OnGetVcardScccess(const std::string& address,
                                          const std::vector<std::uint8_t>& bytes) {
    if (auto* item =
            FindRow([&](const InviteFrienItemUI& row) { return row.m_friendJID == address; }))
        item->setUserImage(bytes);
}

void InviteFriendNewUI::OnFBLoginBtnClick() {
    // Nothing in this client starts a Facebook sign-in: a waiting overlay
    // would never end, so the panel says it is not available, as the
    // leaderboard's does.
    meta::Toast(meta::kFacebookUnavailable);
}

void InviteFriendNewUI::DestroyAll() {
    allFriends.clear();
    currentFriendList.clear();
    removeList.clear();
    isPicDownlaoding = false;
    currentPicCount = 0;
    isInitialized = false;
    for (auto& ref : buttonList) {
        if (auto* row = ref.Get(); row != nullptr && row->ActiveSelf())
            row->SetActive(false);
    }
}

void InviteFriendNewUI::OnLeaderBoardSuccess() {
    DestroyAll();
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    Initialized(facebook_friends::FromLeaderboard(*app));
}

void InviteFriendNewUI::Initialized(FriendList list) {
    removeList.clear();
    currentFriendList.clear();
    allFriends = std::move(list);
    if (!isInitialized) {
        isInitialized = true;
        buttonList.clear();
        const int friends = static_cast<int>(allFriends.size());
        const int rows = std::max(friends, MAX_ITEMS_TO_DISPLAY_ON_SCREEN);
        auto* parent = listParent.Get();
        for (int i = 0; i < rows && parent != nullptr; ++i) {
            auto* row = GetEngine().Instantiate(rowTemplate, parent, std::to_string(i));
            if (row == nullptr)
                break;
            if (auto* item = row->GetComponent<InviteFrienItemUI>())
                item->matchMakingScript = matchMakingScript;
            if (i < friends) {
                if (auto* item = row->GetComponent<InviteFrienItemUI>())
                    item->setName(allFriends[static_cast<std::size_t>(i)]->FriendName());
                row->GetTransform().localScale = engine::Vector3::One();
                row->GetTransform().localPosition.z = 0;
                row->SetActive(true);
            } else {
                row->SetActive(false);
            }
            buttonList.emplace_back(row);
        }
        if (parent != nullptr) {
            int k = 0;
            for (auto* child : parent->Children()) {
                if (!child->ActiveSelf())
                    continue;
                RecycledRows::SetAnchoredY(*child,
                                           static_cast<float>(distanceFromTop - k * itemHeight));
                ++k;
            }
        }
        for (auto& ref : buttonList) {
            if (auto* row = ref.Get())
                RecycledRows::MoveY(*row, -static_cast<float>(distanceFromTop));
        }
        InitializeTable();
    }
    isIntializedFinished = true;
}

void InviteFriendNewUI::InitializeTable() {
    if (!isInitialized)
        return;
    currentFriendList = allFriends;
    removeList.clear();
    InitializeCurrentTable();
}

void InviteFriendNewUI::InitializeCurrentTable() {
    std::stable_sort(currentFriendList.begin(), currentFriendList.end(),
                     [](const auto& a, const auto& b) { return a->IsOnline() && !b->IsOnline(); });
    lowerIndex = 0;
    const int count = static_cast<int>(currentFriendList.size());
    for (auto& ref : buttonList) {
        auto* row = ref.Get();
        if (row == nullptr)
            continue;
        if (lowerIndex < count) {
            row->SetActive(true);
            Bind(*row, *currentFriendList[static_cast<std::size_t>(lowerIndex)]);
            ++lowerIndex;
        } else {
            row->SetActive(false);
        }
    }
    if (auto* view = scrollView.Get()) {
        const float width = listParent ? listParent->GetTransform().rectSize.x : 0;
        view->SetContentSize({width, static_cast<float>(count * itemHeight)});
    }
}

void InviteFriendNewUI::Bind(engine::GameObject& row, const Friend& player) {
    auto* item = row.GetComponent<InviteFrienItemUI>();
    if (item == nullptr)
        return;
    if (!player.FriendImage && defaultImage)
        meta::SetSprite(item->FriendPic, defaultImage);
    item->friendID = player.FriendId();
    item->setName(TextFormatter(player.FriendName()));
    if (player.IsGameFriend()) {
        item->setIsGameFriend(true);
        item->facebookID = player.FacebookId;
        item->setOnline(player.IsOnline());
        item->m_friendJID = player.FriendJid()->Str();
        item->setLevel(player.Level);
    } else {
        item->disableOnlineOffline();
        item->setIsGameFriend(false);
    }
    if (const auto avatar = player.AvatarImage())
        item->setUserImage(*avatar);
}

void InviteFriendNewUI::OnInputChange() {
    const std::string text = input ? input->Text() : std::string();
    if (text.empty()) {
        meta::Show(NoPlayerFoundText ? &NoPlayerFoundText->Object() : nullptr, false);
        currentFriendList = allFriends;
    } else {
        // Every change filters the whole list again, so a shorter, longer or
        // different text always shows exactly the friends whose name holds it.
        currentFriendList.clear();
        for (const auto& player : allFriends) {
            if (player->FriendName().find(text) != std::string::npos)
                currentFriendList.push_back(player);
        }
        prevTextLength = static_cast<int>(text.size());
    }
    removeList.clear();
    reOrderList();
    auto* label = NoPlayerFoundText.Get();
    if (label == nullptr)
        return;
    if (currentFriendList.empty()) {
        label->text = " No matches found with " + text;
        label->Object().SetActive(true);
    } else {
        label->Object().SetActive(false);
    }
}

void InviteFriendNewUI::reOrderList() {
    if (auto* parent = listParent.Get())
        RecycledRows::SetAnchoredY(*parent, 0);
    int k = 0;
    for (auto& ref : buttonList) {
        if (auto* row = ref.Get())
            RecycledRows::SetAnchoredY(*row, -static_cast<float>(k * itemHeight));
        ++k;
    }
    InitializeCurrentTable();
}

void InviteFriendNewUI::onMove() {
    auto* view = scrollView.Get();
    if (view == nullptr)
        return;
    if (view->velocity.y > kFastScroll || view->velocity.y < -kFastScroll) {
        FadeIn(scrollBarImage);
        FadeIn(scrollThumbImage);
    }
}

void InviteFriendNewUI::EnableScrolling() {
    if (auto* view = GetComponent<engine::ScrollView>())
        view->SetEnabled(true);
}

void InviteFriendNewUI::DisableScrolling() {
    if (auto* view = GetComponent<engine::ScrollView>())
        view->SetEnabled(false);
}

void InviteFriendNewUI::OnFixedStep() {
    if (isPicDownlaoding || currentPicCount >= static_cast<int>(allFriends.size()))
        return;
    const auto player = allFriends[static_cast<std::size_t>(currentPicCount)];
    ++currentPicCount;
    auto* app = MainApp::m_mainApp;
    if (player->IsGameFriend() || player->ImageUrl.empty() || app == nullptr)
        return;
    isPicDownlaoding = true;
    app->Pictures().Fetch(
        *this, player->ImageUrl,
        [this, id = player->FriendId()](std::optional<PictureCache::Bytes> bytes) {
            if (bytes)
                ShowPictureOf(id, *bytes);
            isPicDownlaoding = false;
        });
}

void InviteFriendNewUI::ShowPictureOf(const std::string& friendId,
                                      const std::vector<std::uint8_t>& bytes) {
    const std::string wanted = CleanId(friendId);
    if (auto* item = FindRow([&](const InviteFrienItemUI& row) { return row.friendID == wanted; }))
        item->setUserImage(bytes);
}

InviteFrienItemUI* InviteFriendNewUI::FindRow(
    const std::function<bool(const InviteFrienItemUI&)>& match) const {
    for (const auto& ref : buttonList) {
        auto* row = ref.Get();
        auto* item = row != nullptr ? row->GetComponent<InviteFrienItemUI>() : nullptr;
        if (item != nullptr && match(*item))
            return item;
    }
    return nullptr;
}

void InviteScreenController::onFacebookBtnClicked() {
    if (!Object().ActiveSelf())
        Object().SetActive(true);
    meta::Show(inviteOptionScreenObj, false);
    meta::Show(challangeFacbookFriendsObj, true);
}

void InviteScreenController::onWatsappBtnClicked() {
    meta::Show(inviteOptionScreenObj, false);
}

}  // namespace mavrel
