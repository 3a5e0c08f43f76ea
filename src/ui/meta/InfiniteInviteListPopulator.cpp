/*
 * Builds a fixed set of rows shortly after start and binds them to the class-wide friend list,
 * rebinding them as the player scrolls. OnStart empties the list and starts BuildRows, which makes
 * the rows, measures the pool's limits and runs the first binding; later enables go through
 * reOrderList. Meanwhile OnFixedStep walks the list, one friend a step, and looks for a picture.
 * What it finds is kept in the friend, where setInfo picks it up at the next binding, and is put
 * at once on the row that shows that friend.
 */
#include "ui/meta/InfiniteInviteListPopulator.h"

#include "app/MainApp.h"
#include "core/Friend.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "ui/meta/InfiniteItemBehavior.h"
#include "ui/meta/MetaWidgets.h"

namespace mavrel {

namespace {

// A picture with its pivot at the lower-left corner, covering the texture.
std::shared_ptr<engine::Sprite> CornerSprite(std::span<const std::uint8_t> bytes) {
    // The default picture is nobody's own: the row keeps its stand-in.
    auto texture = std::make_shared<engine::Texture>(4, 4);
    // Decode is tried last, so empty bytes and the default picture don't reach it. Each of the
    // three cases gives null, which ShowPictureOn ignores.
    if (bytes.empty() || Friend::IsDefaultImage(bytes) || !texture->Decode(bytes))
        return nullptr;
    const engine::Rect all{0, 0, static_cast<float>(texture->Width()),
                           static_cast<float>(texture->Height())};
    return engine::Sprite::Create(std::move(texture), all, {0, 0});
}

}  // namespace

void InviteFrndItem::setUserName(const std::string& text) {
    meta::SetText(UserName, text);
}

void InviteFrndItem::setUserLevel(const std::string& level) {
    if (UserLevel)
        meta::SetText(UserLevel, "lv. " + level);
}

void InviteFrndItem::setUserImage(std::span<const std::uint8_t> bytes) {
    auto* image = UserImage.Get();
    if (image == nullptr)
        return;
    // The default picture is nobody's own: the row draws the friend's
    // stand-in, his initial, instead of a grey silhouette.
    if (Friend::IsDefaultImage(bytes)) {
        image->material = nullptr;
        meta::SetSprite(UserImage, nullptr);
        // The initial comes from the name label as it reads now, so on a reused row setUserName
        // has to run before this.
        image->standIn = engine::StandIn::Avatar(meta::TextOf(UserName));
        return;
    }
    auto texture = std::make_shared<engine::Texture>(4, 4);
    // Bytes that don't decode leave the image as it was, since nothing on it has been touched yet.
    if (!texture->Decode(bytes))
        return;
    auto material = std::make_shared<engine::Material>();
    material->name = InfiniteItemBehavior::kShader;
    material->mainTexture = std::move(texture);
    image->material = std::move(material);
}

// Made at the first call and shared by all instances, so clearing it in one OnStart clears it for
// every holder of the reference.
InfiniteInviteListPopulator::FriendList& InfiniteInviteListPopulator::allFriendList() {
    static FriendList list;
    return list;
}

void InfiniteInviteListPopulator::OnStart() {
    preferedListCount = MAX_ITEMS_TO_DISPLAY_ON_SCREEN;
    // Cleared before the routine's delay, not after it: entries added during the wait are still
    // there when the rows are bound.
    allFriendList().clear();
    StartRoutine(BuildRows(), "BuildRows");
}

void InfiniteInviteListPopulator::OnEnable() {
    // Before BuildRows has set isInitialized there are no rows to order, and BuildRows does the
    // first binding itself.
    if (Object().ChildCount() >= 2 && isInitialized)
        reOrderList();
}

void InfiniteInviteListPopulator::OnDisable() {
    if (auto* panel = rootPanel.Get())
        GetEngine().Destroy(*panel);
    ReleaseUnusedMemory(GetEngine());
}

void InfiniteInviteListPopulator::onCloseButtonClicked() {
    meta::Show(rootPanel, false);
}

engine::Routine InfiniteInviteListPopulator::BuildRows() {
    engine::Wait wait = engine::WaitSeconds(kBuildDelaySeconds);
    co_await wait;
    // Tested after the wait, so if two runs overlap in the delay, the first to wake builds the
    // rows and the other leaves.
    if (isInitialized)
        co_return;
    isInitialized = true;
    pool.Clear();
    pool.itemHeight = static_cast<float>(itemHeight);
    for (int i = 0; i < preferedListCount; ++i) {
        auto* row = GetEngine().Instantiate(rowTemplate, &Object());
        // A template that can't be instantiated ends the loop; the pool then simply has fewer
        // rows.
        if (row == nullptr)
            break;
        if (auto* item = row->GetComponent<InviteFrndItem>()) {
            // Placeholder texts such as "user0" and "L.0", until setInfo writes a friend's name
            // and level.
            meta::SetText(item->UserName, "user" + std::to_string(i));
            meta::SetText(item->UserLevel, "L." + std::to_string(i));
        }
        row->GetTransform().localScale = engine::Vector3::One();
        row->GetTransform().localPosition.z = 0;
        row->SetActive(true);
        pool.rows.emplace_back(row);
    }
    if (auto* parent = listParent.Get()) {
        int k = 0;
        for (auto* child : parent->Children()) {
            // Inactive children and those without a button take no slot, as k grows just for the
            // ones placed. With distanceFromTop 0 and itemHeight 100, the third button child lands
            // at 0 - 2 * 100 = -200.
            if (!child->ActiveSelf() || child->GetComponent<engine::Button>() == nullptr)
                continue;
            RecycledRows::SetAnchoredY(*child,
                                       static_cast<float>(distanceFromTop - k * itemHeight));
            ++k;
        }
    }
    // The limits are the world heights of the first and last row, so they are read after the rows
    // are placed. An empty pool has no front or back to read.
    if (pool.Size() > 0) {
        pool.upperLimit = RecycledRows::WorldHeight(*pool.rows.front());
        pool.lowerLimit = RecycledRows::WorldHeight(*pool.rows.back());
    }
    for (auto& ref : pool.rows)
        RecycledRows::MoveY(*ref, -static_cast<float>(distanceFromTop));
    SetContentSize(PANEL_MARGIN_FROM_ITEM);
    InitializeTable();
    // Lets OnFixedStep begin with the pictures; until here it returns at once.
    isIntializedFinished = true;
}

void InfiniteInviteListPopulator::SetContentSize(float extra) {
    auto* view = scrollView.Get();
    if (view == nullptr)
        return;
    const float width = listParent ? listParent->GetTransform().rectSize.x : 0;
    // The height follows the number of entries, not of rows: 25 friends at 100 each with an extra
    // of 20 give 2520.
    view->SetContentSize(
        {width, static_cast<float>(allFriendList().size()) * pool.itemHeight + extra});
}

void InfiniteInviteListPopulator::InitializeTable() {
    // A missing root panel counts as hidden here, and no row is bound.
    if (!isInitialized || !rootPanel || !rootPanel->ActiveInHierarchy())
        return;
    InitializeCurrentTable();
}

void InfiniteInviteListPopulator::InitializeCurrentTable() {
    pool.BindFromTop(static_cast<int>(allFriendList().size()),
                     [this](engine::GameObject& row, int i) { setInfo(row, i); });
    SetContentSize(20);
}

// Puts the content back at the top and the rows back in their first slots (0, -100, -200 for an
// itemHeight of 100), then binds from entry 0. A row that no longer exists still uses up its slot.
void InfiniteInviteListPopulator::reOrderList() {
    if (auto* parent = listParent.Get())
        RecycledRows::SetAnchoredY(*parent, 0);
    int k = 0;
    for (auto& ref : pool.rows) {
        if (auto* row = ref.Get())
            RecycledRows::SetAnchoredY(*row, -static_cast<float>(k * itemHeight));
        ++k;
    }
    InitializeCurrentTable();
}

void InfiniteInviteListPopulator::setInfo(engine::GameObject& row, int index) {
    const auto& entries = allFriendList();
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    const auto& player = *entries[static_cast<std::size_t>(index)];
    if (auto* item = row.GetComponent<InviteFrndItem>()) {
        item->setUserName(player.FriendName());
        item->setUserLevel(player.Level);
        item->setUserID(player.FriendId());
        // FriendImage is null until OnFixedStep has found a picture for this friend; bindings
        // after that show it without another fetch.
        meta::SetSprite(item->UserImage, player.FriendImage);
    }
    row.SetActive(true);
}

void InfiniteInviteListPopulator::onMove() {
    auto* view = scrollView.Get();
    pool.OnMove(
        view != nullptr ? view->velocity.y : 0, static_cast<float>(GetEngine().Time().DeltaTime()),
        static_cast<int>(allFriendList().size()),
        [this](engine::GameObject& row, int i) { setInfo(row, i); }, GetEngine());
}

void InfiniteInviteListPopulator::OnFixedStep() {
    const auto& entries = allFriendList();
    if (!isIntializedFinished || isPicDownlaoding ||
        currentPicCount >= static_cast<int>(entries.size()))
        return;
    // Holds its own share of the friend, so he outlives a clearing of the list while the download
    // runs.
    const auto player = entries[static_cast<std::size_t>(currentPicCount)];
    // Counted before the outcome is known: a friend without a picture, or whose download fails, is
    // passed over instead of holding up the rest.
    ++currentPicCount;
    // A game friend with an id gets his picture from the avatar bytes he already carries, and no
    // download is started for him even when he has none.
    if (player->IsGameFriend() && !player->FriendId().empty()) {
        if (const auto avatar = player->AvatarImage()) {
            player->FriendImage = CornerSprite(*avatar);
            ShowPictureOn(player->FriendId(), player->FriendImage);
        }
        return;
    }
    auto* app = MainApp::m_mainApp;
    if (player->IsGameFriend() || player->ImageUrl.empty() || app == nullptr)
        return;
    // Set before Fetch, so that a callback run at once would still leave it false.
    isPicDownlaoding = true;
    app->Pictures().Fetch(*this, player->ImageUrl,
                          [this, player](std::optional<PictureCache::Bytes> bytes) {
                              // Cleared before the result is looked at; otherwise one failed
                              // download would stop all later pictures.
                              isPicDownlaoding = false;
                              if (!bytes)
                                  return;
                              player->FriendImage = CornerSprite(*bytes);
                              ShowPictureOn(player->FriendId(), player->FriendImage);
                          });
}

// Looks the row up by friend id, because scrolling may have bound the rows to other friends since
// the fetch began. If no row shows him now, the picture just waits in his FriendImage.
void InfiniteInviteListPopulator::ShowPictureOn(const std::string& friendId,
                                                const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite)
        return;
    for (auto& ref : pool.rows) {
        auto* row = ref.Get();
        auto* item = row != nullptr ? row->GetComponent<InviteFrndItem>() : nullptr;
        if (item != nullptr && item->userId == friendId) {
            meta::SetSprite(item->UserImage, sprite);
            return;
        }
    }
}

}  // namespace mavrel
