/*
 * Builds the chest row and the chest pop-ups in code: it creates the child objects, adds their
 * components and stores pointers to the parts in the fields of the component that drives them.
 * BuildChestBoxes sets up the row and its grid first, then hands both to the free, crown and
 * win-slot builders, which register their element with the row. BuildStorePopups fills the dialogs
 * of the pop-up host in the same way. Taps reach an element or dialog through button handlers that
 * hold it by reference, so these handlers count on the component living as long as its button.
 */
#include "ui/meta/ChestTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/battle/ParicalAnimation.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/ChestBoxes.h"
#include "ui/meta/ChestElements.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/OpenChestSuccessInfo.h"
#include "ui/meta/StoreShared.h"
#include "ui/meta/StoreTemplates.h"
#include "ui/meta/TreeBuilder.h"
#include "ui/meta/WinningChestInfoDialog.h"

#include <string>

namespace mavrel {

namespace {

// Used for both the track and the fill of the crown bar, so a full bar covers its track exactly.
constexpr engine::Vector2 kCrownBarSize{200, 30};
constexpr engine::Color kCrownBarTrack{0.16f, 0.18f, 0.26f, 1};
constexpr engine::Vector3 kRevealChestAt{0, 380, 0};
constexpr engine::Vector2 kRevealChestSize{180, 150};

using meta::ButtonOn;
using meta::Child;
using meta::ImageChild;
using meta::LabelChild;

// A display part holding the chest picture in its child "ChestBoxImg".
engine::GameObject& ChestPart(engine::GameObject& slot, const std::string& name) {
    auto& part = Child(slot, name, false);
    ImageChild(part, "ChestBoxImg");
    return part;
}

// The free or crown chest's picture: grey while it waits, in colour once
// it can be opened.
engine::GameObject& SlotPicture(engine::GameObject& slot, const std::string& name, EChestType type,
                                bool waiting) {
    auto& image = ImageChild(slot, name);
    meta::SetSprite(&image, store::ChestPicture(type, ""));
    if (waiting)
        image.material = store::GreyScaleMaterial(slot.GetEngine());
    // The object is returned, not the image, because the elements keep these pictures as objects
    // to be switched on and off as a whole.
    return image.Object();
}

// The waiting and the open picture are two children showing the same wooden chest. The open one is
// switched off here, so a new element starts out looking like a waiting chest.
void BuildFreeChest(ChestBoxes& row, engine::GameObject& root) {
    auto& object = Child(root, "FreeChest");
    auto& free = object.AddComponent<FreeChestElement>();
    free.chestName = &LabelChild(object, "ChestName");
    free.m_dullImage = &SlotPicture(object, "DullImage", EChestType::eChestTypeWooden, true);
    free.openChest = &SlotPicture(object, "OpenChest", EChestType::eChestTypeWooden, false);
    free.openChest->SetActive(false);
    free.m_openText = &LabelChild(object, "OpenText");
    free.m_unlockTimeText = &LabelChild(object, "UnlockTimeText");
    // The handler refers to the element on the button's own object, so neither is reached through
    // another part of the tree.
    object.AddComponent<engine::Button>().onClick.Add([&free] { free.onUnlockChestClick(); });
    row.freeChest = &free;
}

// Follows the free chest's pattern of a grey and a coloured picture, and adds a bar with a fill
// for the crowns won.
void BuildCrownChest(ChestBoxes& row, engine::GameObject& root) {
    auto& object = Child(root, "CrownChest");
    auto& crown = object.AddComponent<CrownChestElement>();
    crown.chestName = &LabelChild(object, "ChestName");
    crown.m_dullImage = &SlotPicture(object, "DullImage", EChestType::eChestTypeCrown, true);
    crown.openCrown = &SlotPicture(object, "OpenCrown", EChestType::eChestTypeCrown, false);
    crown.openCrown->SetActive(false);
    crown.openCrownAnimation = &Child(object, "OpenCrownAnimation", false);
    // Ready, the crown chest says so as the free chest does.
    auto& open = Child(object, "OpenText", false);
    // The caption is written once, here. The element is given the parent object, so it can show or
    // hide the word without touching its text.
    LabelChild(open, "Text").text = "OPEN";
    crown.openText = &open;
    // The track is an image on the bar object itself and the fill is a child of it, so switching
    // the bar off takes both away.
    auto& bar = Child(object, "CrownBarBase", false);
    bar.GetTransform().rectSize = kCrownBarSize;
    // The track the fill runs along, so a part-filled bar reads as a count.
    bar.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(kCrownBarTrack);
    crown.m_crownBarBase = &bar;
    crown.m_fillAmount = &ImageChild(bar, "Fill");
    crown.m_fillAmount->Object().GetTransform().rectSize = kCrownBarSize;
    meta::SetSprite(crown.m_fillAmount, store::Picture(store::kXpNotFullPicture));
    crown.m_CrownWonText = &LabelChild(object, "CrownWonText");
    crown.m_timerText = &LabelChild(object, "TimerText");
    object.AddComponent<engine::Button>().onClick.Add([&crown] { crown.onUnlockChestClick(); });
    row.crownChest = &crown;
}

// The number n only names the objects. Each call adds one entry to winChests and one to
// animationObj, so the same index in both lists belongs to the same slot; adding to one list alone
// would pair chests with the wrong fly-in.
void BuildWinSlot(ChestBoxes& row, engine::GameObject& root, engine::GameObject& flyIns, int n) {
    auto& object = Child(root, "WinChest" + std::to_string(n));
    // The pulse swings up to 1.1 times the size and back. It starts disabled, so a new slot stands
    // still, and the animator is given the tween to work with.
    auto& pulse = object.AddComponent<engine::TweenScale>();
    pulse.to = {1.1f, 1.1f, 1};
    pulse.style = engine::LoopStyle::PingPong;
    pulse.SetEnabled(false);
    auto& animator = object.AddComponent<ChestBoxAnimator>();
    animator.scaleTween = &pulse;
    auto& slot = object.AddComponent<chestElement>();
    slot.chestName = &LabelChild(object, "ChestName");
    // Each state has an object of its own with its own "ChestBoxImg" child, so a change of state
    // can swap whole parts.
    slot.lockedChestImg = &ChestPart(object, "lockedChest");
    slot.unlockingChestImg = &ChestPart(object, "unlockingChest");
    slot.openChestImg = &ChestPart(object, "openChest");
    // An empty slot shows its empty frame.
    slot.SlotText = &ImageChild(object, "SlotText", false).Object();
    auto& unlock = LabelChild(object, "UnlockTime");
    unlock.Object().SetActive(false);
    slot.unlocktime = &unlock;
    slot.timeRemainingText = &LabelChild(object, "TimeRemaining");
    // The price to open it now, after its gem.
    auto& gems = Child(object, "GemsRow", false);
    auto& gemsGrid = gems.AddComponent<engine::GridLayout>();
    gemsGrid.columns = 2;
    gemsGrid.cellSize = {56, 40};
    gemsGrid.spacing = {4, 0};
    // Two cells of 56 and the gap of 4 make 116, and the one row is 40 high, so the rectangle fits
    // the grid exactly. Change the cells and this size together.
    gems.GetTransform().rectSize = {116, 40};
    meta::SetSprite(&ImageChild(gems, "GemIcon"), store::Picture(store::kGemPicture));
    slot.gemsText = &LabelChild(gems, "GemsText");
    slot.gemsRow = &gems;
    slot.chestBoxAnim = &animator;
    // The frame stays shown; the row's visibility test skips the last part.
    Child(object, "Frame");
    auto& tap = object.AddComponent<engine::Button>();
    tap.onClick.Add([&slot] { slot.onUnlockChestClick(); });
    slot.tapControl = &tap;
    row.winChests.push_back(&slot);

    // The flying picture hangs under the shared FlyIns layer and not under its slot, so the slot's
    // pulse does not scale it and it takes no cell in the grid.
    auto& picture = Child(flyIns, "FlyIn" + std::to_string(n), false);
    picture.AddComponent<engine::Image>();
    // The list's type is spelled out because the two pointers have different types, from which a
    // plain braced list could not deduce a common one. Height and sideways movement are separate
    // tweens; sharing group 1 and 0.6 seconds with the scale tween below keeps the flight and the
    // growth in step.
    for (auto* tween : std::initializer_list<engine::Tween*>{
             &picture.AddComponent<TweenPositionY>(), &picture.AddComponent<TweenPositionX>()}) {
        tween->group = 1;
        tween->duration = 0.6;
        tween->SetEnabled(false);
    }
    auto& scale = picture.AddComponent<engine::TweenScale>();
    // The picture starts its flight at half size.
    scale.from = {0.5f, 0.5f, 1};
    scale.group = 1;
    scale.duration = 0.6;
    scale.SetEnabled(false);
    auto& effect = Child(picture, "Particle", false);
    effect.AddComponent<engine::ParticleEmitter>();
    effect.AddComponent<ParicalAnimation>().particalTrans_ = &effect;
    row.animationObj.push_back(&picture);
}

// Fills an object the host already has, unlike the reveal below, which creates its own. Without
// that object nothing is built here, and the other pop-ups are still made.
void BuildWinningChestInfoDialog(SubScreenPopUps& host) {
    auto* object = host.winningChestInfoDialog.Get();
    if (object == nullptr)
        return;
    DialogPanel(*object);
    auto& dialog = object->AddComponent<WinningChestInfoDialog>();
    dialog.chestName = &LabelChild(*object, "ChestName");
    // What the chest holds, each amount after its icon or its word.
    auto& holds = Child(*object, "Contents");
    auto& grid = holds.AddComponent<engine::GridLayout>();
    grid.columns = 2;
    grid.cellSize = {220, 48};
    grid.spacing = {10, 6};
    // Two columns of 220 with a gap of 10 make 450, and two rows of 48 with a gap of 6 make 102.
    // The cells are filled in the order the children are created: coin icon, coin amount, the
    // word, card amount.
    holds.GetTransform().rectSize = {450, 102};
    auto& coinIcon = ImageChild(holds, "CoinIcon");
    meta::SetSprite(&coinIcon, store::Picture(store::kCoinPicture));
    dialog.coin = &LabelChild(holds, "Coin");
    LabelChild(holds, "CardsName").text = "Cards";
    dialog.cards = &LabelChild(holds, "Cards");
    dialog.chestBoxImg = &ImageChild(*object, "ChestBoxImg");
    // StartUnlock, OpenNow and StillUnlocking are separate groups, each with its own button, so
    // the dialog can show the one that suits the chest's state.
    auto& start = Child(*object, "StartUnlock", false);
    dialog.startUnlock = &start;
    // The buttons show the unlock time and the gem prices they act on.
    auto& unlock = ContentButton(start, "UnlockButton", [&dialog] { dialog.onUnlockChestClick(); });
    dialog.unlockTime = &LabelChild(unlock, "UnlockTime");
    auto& now = Child(*object, "OpenNow", false);
    dialog.openNow = &now;
    dialog.timeRemainingText = &LabelChild(now, "TimeRemaining");
    auto& openNow = ContentButton(now, "OpenNowButton", [&dialog] { dialog.onOpenNowClick(); });
    meta::SetSprite(&ImageChild(openNow, "Gem"), store::Picture(store::kGemPicture));
    dialog.gemsOpen = &LabelChild(openNow, "GemsOpen");
    auto& still = Child(*object, "StillUnlocking", false);
    dialog.stillUnlocking = &still;
    // This button shares its name and its handler with the one in OpenNow, but sits under another
    // parent and has its own price label. The dialog therefore has two labels, gemsOpen and
    // gemsUnlock, for the price.
    auto& openOther = ContentButton(still, "OpenNowButton", [&dialog] { dialog.onOpenNowClick(); });
    meta::SetSprite(&ImageChild(openOther, "Gem"), store::Picture(store::kGemPicture));
    dialog.gemsUnlock = &LabelChild(openOther, "GemsUnlock");
    CloseButton(*object, [&dialog] { dialog.closePanel(); });
}

// Creates the reveal under the host and registers it there last, once its fields are filled.
void BuildOpenChestSuccessInfo(SubScreenPopUps& host) {
    auto& object = Child(host.Object(), "OpenChestSuccessInfo", false);
    DialogPanel(object);
    auto& reveal = object.AddComponent<OpenChestSuccessInfo>();
    reveal.openChestAnimator = &object.AddComponent<engine::Animator>();
    // The button is on the panel object itself, so a tap on the panel moves the reveal on; closing
    // has a button and a handler of its own.
    object.AddComponent<engine::Button>().onClick.Add([&reveal] { reveal.OnScreenTouched(); });
    // The open chest lies on the closed one, in its place: the chest opens,
    // it does not stand twice.
    reveal.closedChestImage = &ImageChild(object, "ClosedChest");
    reveal.openChestImage = &ImageChild(object, "OpenChest");
    for (auto* chest : {reveal.closedChestImage.Get(), reveal.openChestImage.Get()}) {
        chest->Object().GetTransform().localPosition = kRevealChestAt;
        chest->Object().GetTransform().rectSize = kRevealChestSize;
    }
    reveal.cardImage = &ImageChild(object, "CardImage");
    reveal.cardNameText = &LabelChild(object, "CardName");
    reveal.valueIncremented = &LabelChild(object, "ValueIncremented");
    // How many items the chest still holds, after its word.
    auto& left = Child(object, "ItemsLeft");
    auto& grid = left.AddComponent<engine::GridLayout>();
    grid.columns = 2;
    grid.cellSize = {220, 48};
    grid.spacing = {10, 0};
    // Two columns of 220 and the gap of 10 make 450; there is a single row of 48.
    left.GetTransform().rectSize = {450, 48};
    LabelChild(left, "Caption").text = "Items left";
    reveal.numberOfCardsText = &LabelChild(left, "NumberOfCards");
    auto& coins = Child(object, "CoinInfo", false);
    reveal.coinInfoParentObj = &coins;
    reveal.coinImage = &ImageChild(coins, "CoinImage");
    reveal.cardValueText = &LabelChild(coins, "CardValue");
    auto& xp = Child(object, "XpBar", false);
    reveal.xpBar = &xp;
    reveal.xpText = &LabelChild(xp, "XpText");
    reveal.xpSlider = &XpSlider(xp, reveal.xpSliderFill);
    // Both fill pictures and both currency pictures are handed over at build time, so the reveal
    // can switch between them by itself.
    reveal.fullXpSliderSprite = store::Picture(store::kXpFullPicture);
    reveal.notFullXpSliderSprite = store::Picture(store::kXpNotFullPicture);
    reveal.coinSprite = store::Picture(store::kCoinPicture);
    reveal.gemSprite = store::Picture(store::kGemPicture);
    auto& particle = Child(object, "Particle", false);
    auto& emitter = Child(particle, "Emitter");
    emitter.AddComponent<engine::ParticleEmitter>();
    // The burst hides the whole effect again once its particles are done.
    auto& burst = emitter.AddComponent<ParicalAnimation>();
    burst.particalTrans = {&emitter};
    burst.m_parent = &particle;
    // particalGo and the burst's m_parent are the same outer object, so what the reveal holds is
    // exactly what the burst hides. The emitter is a child of it.
    reveal.particalGo = &particle;
    CloseButton(object, [&reveal] { reveal.OnCrossButtonClicked(); });
    host.openChestSuccessInfo = &reveal;
}

}  // namespace

// The order of the calls is the order of the cells: free chest, crown chest, then the win slots.
// With 4 win slots that makes 6 cells in 3 rows, 630 wide and 910 high with the gaps. A winSlots
// of 0 or less leaves just the first two chests.
ChestBoxes& BuildChestBoxes(engine::GameObject& parent, int winSlots) {
    auto& root = Child(parent, "ChestBoxes");
    auto& row = root.AddComponent<ChestBoxes>();
    // The chests lie in rows across the panel's width, each slot in a cell
    // of its own whether it holds a chest or stands empty, so a chest that
    // comes or goes moves no other.
    auto& grid = root.AddComponent<engine::GridLayout>();
    grid.columns = 2;
    grid.cellSize = {300, 290};
    grid.spacing = {30, 20};
    BuildFreeChest(row, root);
    BuildCrownChest(row, root);
    // Created before the loop because each win slot puts its flying picture in it.
    auto& flyIns = Child(root, "FlyIns", false);
    for (int n = 1; n <= winSlots; ++n)
        BuildWinSlot(row, root, flyIns, n);
    // Both panels must be stored in the row before the loop below, which reads them back from
    // these fields.
    row.chestUnlockPopup = &Child(root, "FirstChestPrompt", false);
    row.startNowPanel = &Child(root, "StartNowPanel", false);
    // They lie over the slots when shown; taking a cell, one would push every
    // slot after it along.
    for (engine::GameObject* over : {&flyIns, row.chestUnlockPopup.Get(), row.startNowPanel.Get()})
        over->AddComponent<engine::LayoutIgnore>();
    return row;
}

void BuildStorePopups(SubScreenPopUps& host) {
    BuildWinningChestInfoDialog(host);
    BuildOpenChestSuccessInfo(host);
    BuildOfferDialogs(host);
}

}  // namespace mavrel
