/*
 * Builds a scrolling list of arenas in a routine that adds one element per fixed step. Each
 * element makes its card tiles, derives its own height from them, and picks its picture and grey
 * or highlighted look by comparing its id with the player's arena. The panel then grows by that
 * height and all elements are stacked again. When the list is complete, and at each later opening,
 * the panel scrolls to the player's arena.
 */
#include "ui/meta/ArenaPanelScript.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "app/shell/MainApplication.h"
#include "core/format/NumberFormatter.h"
#include "core/utils/Util.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "ui/meta/StoreShared.h"

#include <cmath>

#include <algorithm>

namespace mavrel {

namespace {

// Gives 1 when there is no user and 0 when the arena name is not a whole number. The scrolling
// code takes 0 as no arena to go to.
int PlayerArena() {
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    const std::string name = user != nullptr ? user->ArenaName() : std::string("1");
    return static_cast<int>(WholeNumber<std::int64_t>(name).value_or(0));
}

// The centre's position of a child of `height` whose top lies `top` below
// the top of `panel` (negative downwards), and back.
float FromCentre(const engine::GameObject& panel, float top, float height) {
    // In a panel 1000 high, a child 200 high with its top at -300 has its centre at 500 - 300 -
    // 100 = 100.
    return panel.GetTransform().rectSize.y / 2 + top - height / 2;
}
// The same child taken back: 100 - 500 + 100 = -300.
float FromTop(const engine::GameObject& panel, float centre, float height) {
    return centre - panel.GetTransform().rectSize.y / 2 + height / 2;
}

}  // namespace

// ArenaElement

void ArenaElement::OnEnable() {
    // The downloaded id is not compared: any arriving picture makes the element look up its own
    // texture again.
    if (auto* app = MainApp::m_mainApp)
        pictures_ = meta::Subscription::On(*app, app->OnArenaImageDownload,
                                           [this](std::int32_t id) { resetArenaimage(id); });
}

void ArenaElement::OnDisable() {
    pictures_.Reset();
}

std::vector<engine::GameObject*> ArenaElement::Cards() const {
    std::vector<engine::GameObject*> cards;
    if (auto* grid = charGrid.Get())
        for (auto* child : grid->Object().Children())
            cards.push_back(child);
    return cards;
}

void ArenaElement::updateArena(const GetArenaDetailStruct& arena) {
    // Both numbers are set before anything else, since the tiles' lock and the picture's look
    // depend on them.
    currentArena = PlayerArena();
    arenaId = arena.id;
    imgUrl = arena.imgUrl;
    if (arena.characterId.empty())
        meta::Show(cardUnlockText, false);
    auto* grid = charGrid.Get();
    for (const std::int32_t card : arena.characterId) {
        if (grid == nullptr || !charTemplate)
            break;
        // Locked means that the player is still below this arena: in arena 3, the cards of arena 5
        // are locked and those of arena 3 are not.
        auto& tile = charTemplate(grid->Object(), card, currentArena < arenaId);
        tile.GetTransform().localScale = engine::Vector3::One();
        tile.SetActive(true);
        meta::Show(cardUnlockText, true);
    }
    // Must follow the tiles, because the row count and the element's height come from the grid's
    // children.
    updateUi(arena);
}

int ArenaElement::getRowCount() const {
    auto* grid = charGrid.Get();
    if (grid == nullptr)
        return 0;
    const int columns = grid->columns > 0 ? grid->columns : 1;
    const int tiles = static_cast<int>(grid->Object().ChildCount());
    // Rounds up, so a part-filled row counts in full: 7 tiles in 3 columns give (7 + 2) / 3 = 3,
    // and no tiles give 0.
    return (tiles + columns - 1) / columns;
}

void ArenaElement::updateUi(const GetArenaDetailStruct& arena) {
    meta::SetText(HeadingText, arena.name);
    meta::SetText(arenaName, "Arena " + std::to_string(arena.id));
    meta::Show(trophy, false);
    meta::Show(lockedImg, false);
    if (arena.comngSoon.empty()) {
        meta::SetText(
            upgradeMoney,
            NumberFormatter::FormatNumberWithoutCurrency(std::string_view(arena.unlockCoin)) + "+");
        meta::Show(trophy, true);
    } else {
        meta::SetText(upgradeMoney, "Coming soon");
    }
    charRowCount = getRowCount();
    if (auto* base = charGridBase.Get()) {
        auto& size = base->GetTransform().rectSize;
        // The base's first height is kept as the height of one row; a negative value means not yet
        // read. Reading it again on a later call would multiply a height that has already grown.
        if (rowHeight_ < 0)
            rowHeight_ = size.y;
        const float spacing = charGrid.Get() != nullptr ? charGrid->spacing.y : 0.0f;
        // With a row of 200 and a spacing of 10, three rows give 630, and the element becomes 630
        // + 550 = 1180 high.
        size.y = static_cast<float>(charRowCount) * (rowHeight_ + spacing);
        GetTransform().rectSize.y = size.y + 550;
    }
    setArenaImage();
}

void ArenaElement::setArenaImage() {
    ApplyArenaSprite(Util::getArenaTexture(std::to_string(arenaId)));
}

void ArenaElement::ApplyArenaSprite(std::shared_ptr<engine::Texture> texture) {
    // An arena without a texture borrows the picture of "Arena/1". If that is absent too, the
    // image keeps its present sprite.
    if (!texture)
        texture = GetEngine().GetResources().GetTexture("Arena/1");
    if (auto* image = arenaImg.Get()) {
        if (texture)
            image->sprite = engine::Sprite::Create(
                texture,
                {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                {0.5f, 0.5f});
        image->material =
            arenaId > currentArena
                ? GetEngine().GetResources().GetMaterial(MainApplication::kGreyScaleMaterial)
                : nullptr;
    }
    meta::Show(glowImg, arenaId == currentArena);
}

// ArenaPanelScript

void ArenaPanelScript::OnStart() {
    if (auto* app = MainApp::m_mainApp)
        arenas_ = meta::Subscription::On(*app, app->OnGetArenaSuccess,
                                         [](const std::vector<GetArenaDetailStruct>&) {});
    arenaData.clear();
    ArenaElementList.clear();
    // Set before the routine starts, because centring does nothing while this is false.
    isStartCalled = true;
    StartRoutine(setArenaPanel(), "setArenaPanel");
}

// Before OnStart has run there is no list to scroll. Afterwards the elements are still there, so
// opening again only resets the position and centres.
void ArenaPanelScript::OnEnable() {
    if (!isStartCalled)
        return;
    if (auto* content = scrollPanel.Get()) {
        content->GetTransform().localPosition = {0, 0, 0};
        if (auto* list = content->Parent())
            if (auto* view = list->GetComponent<engine::ScrollView>())
                view->SetVerticalPosition(1);
    }
    setCurrentArenainCenter();
}

void ArenaPanelScript::OnDisable() {
    arenas_.Reset();
    Object().SetActive(false);
}

engine::Routine ArenaPanelScript::setArenaPanel() {
    if (auto* app = MainApp::m_mainApp)
        arenaData = app->getArenaDetail();
    float offset = 0;
    for (const auto& arena : arenaData) {
        // Fetched anew on each pass, as the panel may have gone while the routine was suspended.
        auto* content = scrollPanel.Get();
        if (content == nullptr || !arenaElement)
            break;
        ArenaElement& element = arenaElement(*content);
        ArenaElementList.push_back(&element);
        auto& transform = element.GetTransform();
        transform.localScale = engine::Vector3::One();
        transform.rectSize.x = content->GetTransform().rectSize.x;
        element.Object().SetActive(true);
        // Sets the element's height, so it must come before the offset is counted.
        element.updateArena(arena);
        offset -= transform.rectSize.y + kGap;
        // Elements 1180 and 760 high with the gap of 65 bring the offset to -1245 and then -2070,
        // so the panel becomes 2070 high.
        content->GetTransform().rectSize.y = std::abs(offset);
        // The offsets run down from the panel's top; a position counts from
        // its centre, which moves as the panel grows.
        float top = 0;
        // Every element made so far is placed again, not just the new one, because the centre they
        // count from has moved.
        for (const auto& made : ArenaElementList) {
            if (auto* e = made.Get()) {
                auto& t = e->GetTransform();
                t.localPosition = {t.localPosition.x, FromCentre(*content, top, t.rectSize.y), 0};
                top -= t.rectSize.y + kGap;
            }
        }
        co_await engine::NextFixedStep();
    }
    setCurrentArenainCenter();
}

void ArenaPanelScript::setCurrentArenainCenter() {
    if (!isStartCalled)
        return;
    auto* content = scrollPanel.Get();
    const int n = PlayerArena();
    // Arena n is taken to be child n - 1, so the list has to run in arena order from 1. A number
    // outside the children present is ignored.
    if (content == nullptr || n < 1 || static_cast<std::size_t>(n) > content->ChildCount())
        return;
    const auto& placed = content->Child(static_cast<std::size_t>(n - 1))->GetTransform();
    // Depths below the top are negative, while the scroll distance is positive: a top at -1245
    // gives 1245.
    setScrollTween(-FromTop(*content, placed.localPosition.y, placed.rectSize.y));
}

void ArenaPanelScript::setScrollTween(float y) {
    auto* content = scrollPanel.Get();
    if (content == nullptr)
        return;
    // In a list that scrolls, the arena is brought into its view instead.
    engine::GameObject* list = content->Parent();
    if (auto* view = list != nullptr ? list->GetComponent<engine::ScrollView>() : nullptr) {
        const float room = content->GetTransform().rectSize.y - list->GetTransform().rectSize.y;
        // Here 1 is the top and 0 the bottom. Content 3000 high in a list of 1000 leaves room for
        // 2000, so a distance of 500 gives 0.75. Distances beyond the room stop at the bottom, and
        // content that fits stays at the top.
        view->SetVerticalPosition(room > 0 ? std::clamp(1 - y / room, 0.0f, 1.0f) : 1.0f);
        return;
    }
    meta::SlideTo(*content, y);
}

}  // namespace mavrel
