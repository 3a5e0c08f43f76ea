#include "ui/meta/TournamentTemplates.h"

#include "core/characters/CharacterUIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/CharacterElementScript.h"
#include "ui/lobby/DeckTemplates.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/meta/ArenaPanelScript.h"
#include "ui/meta/DailyBonusItem.h"
#include "ui/meta/PromotionItems.h"
#include "ui/meta/TapBlocker.h"
#include "ui/meta/TournamentController.h"
#include "ui/meta/TournamentRule.h"
#include "ui/meta/TournamentScreens.h"
#include "ui/meta/TreeBuilder.h"

#include <memory>
#include <string>
#include <utility>

namespace mavrel {

namespace {

using meta::ButtonChild;
using meta::ButtonOn;
using meta::Child;
using meta::ImageChild;
using meta::LabelChild;
using tree::Caption;

constexpr engine::Vector2 kScreen{1080, 1920};
constexpr engine::Vector2 kScreenAt{0, -70};
constexpr engine::Vector2 kScreenSize{1080, 1740};
// The lobby's tab bar along the screen's bottom, which no list runs under.
constexpr float kTabBarHeight = 160;
constexpr engine::Vector2 kTileSize{1000, 420};
constexpr engine::Vector2 kTileButtonAt{360, -90};
constexpr engine::Vector2 kTileButton{240, 110};
constexpr engine::Color kPanelFace{0.10f, 0.12f, 0.20f, 1};
constexpr engine::Color kTileFace{0.18f, 0.22f, 0.34f, 1};
constexpr engine::Color kPopupFace{0.14f, 0.16f, 0.26f, 1};
constexpr engine::Color kLossMark{0.90f, 0.20f, 0.20f, 1};
constexpr int kTitleFontSize = 48;
// An arena's card tile (a cell of 220 by 260): its picture over its name.
constexpr engine::Color kCardFace{0.12f, 0.14f, 0.2f, 1};
constexpr engine::Vector2 kCardPictureAt{0, 20};
constexpr engine::Vector2 kCardPicture{200, 200};
constexpr engine::Vector2 kCardNameAt{0, -106};
constexpr engine::Vector2 kCardName{210, 40};

engine::GameObject& Place(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
    auto& t = object.GetTransform();
    t.localPosition = {at.x, at.y, 0};
    t.rectSize = size;
    return object;
}

engine::Label& Text(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                    engine::Vector2 size, int fontSize) {
    auto& label = LabelChild(parent, name);
    label.fontSize = fontSize;
    Place(label.Object(), at, size);
    return label;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size) {
    auto& image = ImageChild(parent, name);
    Place(image.Object(), at, size);
    return image;
}

// A plain face of one colour behind what `object` holds.
void Backdrop(engine::GameObject& object, engine::Color colour) {
    auto& face = ImageChild(object, "Backdrop");
    face.GetTransform().rectSize = object.GetTransform().rectSize;
    face.sprite = engine::Sprite::Solid(colour);
}

// The epic, rare and common card counts of a prize in a row.
PrizeInfoScript& PrizeBox(engine::GameObject& parent, const std::string& name, engine::Vector2 at) {
    auto& object = Place(Child(parent, name, false), at, {360, 60});
    auto& box = object.AddComponent<PrizeInfoScript>();
    struct Count {
        const char* name;
        engine::Ref<engine::Label>* field;
        float x;
        float width;
    };
    // The common count says the longest word.
    const Count counts[] = {{"Epic", &box.epicCountText, -130, 100},
                            {"Rare", &box.rareCountText, -30, 100},
                            {"Common", &box.commonCountText, 105, 150}};
    for (const Count& c : counts)
        *c.field = &Text(object, c.name, {c.x, 0}, {c.width, 60}, 26);
    return box;
}

// A card of an arena: the small card tile, grey while the arena is above
// the player's; a tap on an unlocked one opens the character's detail.
engine::GameObject& ArenaCard(engine::GameObject& grid, int cardId, bool locked) {
    auto& tile = BuildCharacterElement(grid);
    auto& root = tile.Object();
    root.SetName("Card" + std::to_string(cardId));
    // The tile is a card's face: the character's picture over its name, as
    // the deck's tiles name theirs, so the name stays once the face is there.
    if (auto* face = tile.cardimage.Get())
        face->sprite = engine::Sprite::Solid(kCardFace);
    tile.cardimage = &Picture(root, "CardImg", kCardPictureAt, kCardPicture);
    auto& name = Text(root, "NameText", kCardNameAt, kCardName, 28);
    name.text = CharacterUIManager::Instance().GetCharacterName(cardId);
    if (locked)
        tile.lockedState = "locked";
    tile.setCharacterData(cardId);
    // Until the character's face is there the picture shows who it is, as
    // the deck's tiles do: a figure in a colour of the character's own
    // rather than a card's back; its name is the tile's own text.
    tile.cardimage->standIn = engine::StandIn::DeckTile("", cardId);
    return root;
}

}  // namespace

TournamentInfo& BuildTournamentTile(engine::GameObject& content) {
    // Numbered in list order, so each tile is told apart by its name.
    auto& object =
        Child(content, "Tournament" + std::to_string(content.Children().size() + 1), false);
    object.GetTransform().rectSize = {kTileSize.x, kTileSize.y};
    auto& tile = object.AddComponent<TournamentInfo>();
    Backdrop(object, kTileFace);
    tile.tournamentNameText = &Text(object, "Name", {-230, 160}, {500, 70}, 44);
    tile.startTime = &Text(object, "StartTime", {250, 160}, {460, 70}, 32);
    tile.endTimeText = &Text(object, "EndTime", {250, 110}, {460, 50}, 28);
    // The chests are the prize boxes' controls: a tap shows or hides the
    // cards that prize holds.
    tile.minChestImage = &Picture(object, "MinChest", {-310, 20}, {200, 170});
    ButtonOn(tile.minChestImage->Object(), [&tile] { tile.OnMinPrizeClicked(); });
    tile.maxChestImage = &Picture(object, "MaxChest", {50, 20}, {200, 170});
    ButtonOn(tile.maxChestImage->Object(), [&tile] { tile.OnTopPrizeClicked(); });
    // The card counts stand under their chests, inside the controls.
    tile.minCardCountText =
        &Text(tile.minChestImage->Object(), "MinCards", {0, -115}, {220, 50}, 32);
    tile.maxCardCountText =
        &Text(tile.maxChestImage->Object(), "MaxCards", {0, -115}, {220, 50}, 32);
    tile.minPrizeInfo = &PrizeBox(object, "MinPrize", {-310, -170});
    tile.maxPrizeInfo = &PrizeBox(object, "MaxPrize", {50, -170});
    Place(Child(object, "Coin"), {220, 40}, {60, 60}).AddComponent<engine::Image>();
    tile.joinFeeText = &Text(object, "JoinFee", {360, 40}, {200, 60}, 40);
    // A grey tile's join tells why it is grey instead of joining.
    tile.joinBtn = &Place(ButtonChild(object, "Join",
                                      [&tile] {
                                          if (tile.IsGrey())
                                              tile.OnGreyScaleClicked();
                                          else
                                              tile.OnJoinTournamentClicked();
                                      }),
                          kTileButtonAt, kTileButton);
    Caption(*tile.joinBtn, "Join");
    tile.enterBtn =
        &Place(ButtonChild(
                   object, "Enter", [&tile] { tile.OnEnterTournamentClicked(); }, false),
               kTileButtonAt, kTileButton);
    Caption(*tile.enterBtn, "Enter");
    tile.lockBtn = &Place(ButtonChild(
                              object, "Lock", [&tile] { tile.OnGreyScaleClicked(); }, false),
                          kTileButtonAt, kTileButton);
    Caption(*tile.lockBtn, "Locked");
    auto& note = Text(object, "Notification", {0, -100}, {960, 70}, 36);
    note.Object().SetActive(false);
    tile.notificationText = &note;
    auto& slide = note.Object().AddComponent<engine::TweenPosition>();
    slide.duration = 1.5;
    slide.SetEnabled(false);
    slide.onFinished.Add([&tile] { tile.OnNotificationTweenFinished(); });
    tile.notificationTween = &slide;
    return tile;
}

TournamentController& BuildTournamentPanel(engine::GameObject& parent) {
    auto& root = Child(parent, "TournamentController", false);
    root.GetTransform().rectSize = {kScreen.x, kScreen.y};
    auto& panel = root.AddComponent<TournamentController>();
    Backdrop(root, kPanelFace);
    // The panel's ground takes the taps meant for the lobby under it.
    root.FindChild("Backdrop")->AddComponent<engine::Button>();
    Caption(Place(ButtonChild(root, "Back", [&panel] { panel.OnBackClicked(); }), {-400, 880},
                  {220, 110}),
            "Back");
    Text(root, "Title", {0, 880}, {500, 110}, kTitleFontSize).text = "Tournament";

    auto& listObject = Place(Child(root, "TournamentParentScreen", false), kScreenAt, kScreenSize);
    auto& list = listObject.AddComponent<TournamentParentScreen>();
    // The tiles run down a list that scrolls inside the panel, under its
    // buttons and above the lobby's tab bar, as the arena list does.
    const float listTop = 720;
    const float listBottom = -kScreen.y / 2 + kTabBarHeight - kScreenAt.y;
    auto& view = Place(Child(listObject, "List"), {0, (listTop + listBottom) / 2},
                       {kTileSize.x, listTop - listBottom});
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.horizontal = false;
    auto& content = Child(view, "Content");
    content.GetTransform().rectSize.x = kTileSize.x;
    list.scrollRect = &content;
    list.noTournamentAvaialble = &Child(listObject, "NoTournament", false);
    list.TournamentTemplate = [](engine::GameObject& c) -> TournamentInfo& {
        return BuildTournamentTile(c);
    };
    Caption(Place(ButtonChild(listObject, "Info", [&list] { list.OnInfoClicked(); }), {400, 810},
                  {220, 110}),
            "Rules");
    auto& rulesObject = Place(Child(listObject, "Rules", false), {0, 0}, {1000, 1500});
    auto& rules = rulesObject.AddComponent<TournamentRule>();
    Backdrop(rulesObject, kPopupFace);
    for (int i = 1; i <= 4; ++i) {
        const float y = 460 - 300 * static_cast<float>(i - 1);
        auto& entryObject =
            Place(Child(rulesObject, "Rule" + std::to_string(i), false), {0, y}, {940, 280});
        auto& entry = entryObject.AddComponent<TournamentElement>();
        entry.image = &Picture(entryObject, "Image", {-350, 0}, {200, 200});
        entry.image->Object().SetActive(false);
        entry.headingText = &Text(entryObject, "Heading", {110, 90}, {680, 70}, 40);
        entry.descriptionText = &Text(entryObject, "Description", {110, -40}, {680, 180}, 32);
        rules.ruleElement.push_back(&entry);
    }
    Caption(Place(ButtonChild(rulesObject, "Close", [&rules] { rules.OnCrossButtonClicked(); }),
                  {380, 680}, {180, 100}),
            "X");
    Text(rulesObject, "Title", {0, 680}, {520, 100}, kTitleFontSize).text = "Rules";
    list.rulesObj = &rules;
    panel.parentScreen = &list;

    auto& enterObject = Place(Child(root, "TournamentEnterScreen", false), kScreenAt, kScreenSize);
    auto& enter = enterObject.AddComponent<TournamentEnterScreen>();
    enter.tournamentNameText = &Text(enterObject, "Name", {0, 760}, {900, 90}, 56);
    enter.winText = &Text(enterObject, "Wins", {0, 620}, {300, 110}, 80);
    enter.chestImage = &Picture(enterObject, "Chest", {0, 330}, {360, 300});
    // The chest is the prize box's control.
    ButtonOn(enter.chestImage->Object(), [&enter] { enter.OnCardInfoClicked(); });
    enter.commonCardText =
        &Text(enter.chestImage->Object(), "CommonCards", {0, -200}, {300, 70}, 44);
    // Each counter says what it counts.
    Text(enterObject, "WinsCaption", {0, 525}, {300, 50}, 32).text = "Wins";
    Text(enter.commonCardText->Object(), "Caption", {0, -50}, {300, 40}, 28).text = "Cards";
    for (auto* counter : {enter.winText.Get(), enter.commonCardText.Get()}) {
        // Counters start from nothing won.
        counter->text = "0";
        auto& count = counter->Object().AddComponent<TweenValue>();
        count.duration = 0.5;
        count.SetEnabled(false);
    }
    enter.prizeInfo = &PrizeBox(enterObject, "Prize", {0, 40});
    for (int i = 0; i < 3; ++i) {
        auto& cross = Place(Child(enterObject, "Cross" + std::to_string(i + 1), false),
                            {-150 + 150 * static_cast<float>(i), -130}, {110, 110});
        auto& mark = cross.AddComponent<engine::Label>();
        mark.text = "X";
        mark.fontSize = 80;
        mark.color = kLossMark;
        enter.crossArray.push_back(&cross);
    }
    auto& sliderObject = Place(Child(enterObject, "ProgressSlider"), {0, -280}, {760, 60});
    enter.progressSlider = &sliderObject.AddComponent<engine::Slider>();
    auto& slide = sliderObject.AddComponent<TweenSlider>();
    slide.duration = 0.5;
    slide.SetEnabled(false);
    enter.progressText = &Text(enterObject, "Progress", {0, -370}, {760, 60}, 40);
    enter.endTimeText = &Text(enterObject, "EndTime", {0, -450}, {760, 60}, 36);
    enter.battleButton =
        &Place(ButtonChild(enterObject, "Battle", [&enter] { enter.OnBattleClicked(); }), {0, -620},
               {420, 140});
    Caption(*enter.battleButton, "Battle");
    enter.claimBtn = &Place(ButtonChild(
                                enterObject, "Claim", [&enter] { enter.OnClaimClicked(); }, false),
                            {0, -620}, {420, 140});
    Caption(*enter.claimBtn, "Claim");
    panel.tournamentEnterScreenScript = &enter;
    return panel;
}

ArenaElement& BuildArenaElement(engine::GameObject& content) {
    auto& object = Child(content, "Arena", false);
    auto& element = object.AddComponent<ArenaElement>();
    element.HeadingText = &LabelChild(object, "Heading");
    element.arenaName = &LabelChild(object, "ArenaName");
    // The coins an arena asks follow a coin.
    auto& money = Text(object, "UpgradeMoney", {}, {400, 50}, 28);
    element.upgradeMoney = &money;
    element.arenaImg = &ImageChild(object, "ArenaImg");
    element.glowImg = &Child(object, "Glow", false);
    auto& coin = Picture(money.Object(), "Trophy", {-80, 0}, {40, 40});
    coin.standIn = engine::StandIn::Of(engine::StandIn::Kind::Coin);
    coin.Object().SetActive(false);
    element.trophy = &coin.Object();
    element.lockedImg = &Child(object, "Locked", false);
    // The card grid's caption.
    auto& cards = LabelChild(object, "CardUnlockText");
    cards.text = "Cards of this arena";
    cards.Object().SetActive(false);
    element.cardUnlockText = &cards.Object();
    auto& base = Child(object, "CharGridBase");
    base.GetTransform().rectSize = {1000, 260};
    element.charGridBase = &base;
    auto& grid = Child(base, "CharGrid").AddComponent<engine::GridLayout>();
    grid.columns = 4;
    grid.cellSize = {220, 260};
    grid.spacing = {20, 20};
    element.charGrid = &grid;
    element.charTemplate = ArenaCard;
    return element;
}

ArenaPanelScript& BuildArenaPanel(engine::GameObject& parent) {
    auto& root = Child(parent, "ArenaPanelScript");
    root.GetTransform().rectSize = {kScreen.x, kScreen.y};
    // The list covers the menu it opens over: the menu's controls under it
    // take no tap.
    Backdrop(root, kPanelFace);
    root.FindChild("Backdrop")->AddComponent<TapBlocker>();
    auto& panel = root.AddComponent<ArenaPanelScript>();
    // The arenas run down a list that scrolls inside the panel, under its
    // close button and above the lobby's tab bar, which stays over the panel.
    auto& view = Place(Child(root, "List"), {0, -40}, {kScreen.x, 1520});
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.horizontal = false;
    auto& content = Child(view, "Content");
    content.GetTransform().rectSize = {1080, 0};
    auto& slide = content.AddComponent<engine::TweenPosition>();
    slide.duration = 0.4;
    slide.SetEnabled(false);
    panel.scrollPanel = &content;
    panel.arenaElement = [](engine::GameObject& c) -> ArenaElement& {
        return BuildArenaElement(c);
    };
    // Under the lobby's top bar, which stays over the list.
    Caption(Place(ButtonChild(root, "Close", [&panel] { panel.OnCrossButtonClicked(); }),
                  {400, 790}, {220, 110}),
            "Close");
    Text(root, "Title", {0, 790}, {500, 110}, kTitleFontSize).text = "Arenas";
    return panel;
}

DailyBonusItem& BuildDailyBonusItem(engine::GameObject& parent) {
    auto& object = Child(parent, "DailyBonusItem");
    auto& item = object.AddComponent<DailyBonusItem>();
    auto makeScale = [](engine::GameObject& o) -> engine::TweenScale& {
        auto& t = o.AddComponent<engine::TweenScale>();
        t.from = {0, 0, 1};
        t.SetEnabled(false);
        return t;
    };
    item.tileScale = &makeScale(object);
    item.dayText = &LabelChild(object, "Day");
    item.ammountText = &LabelChild(object, "Amount");
    auto& previous = Child(object, "PreviousDay", false);
    item.goPreviousDay = &previous;
    item.previousDayScale = &makeScale(previous);
    item.goToday = &Child(object, "Today", false);
    auto& next = Child(object, "NextDay", false);
    item.goNextDay = &next;
    item.nextDayAlpha = &next.AddComponent<engine::CanvasGroup>();
    auto& seventh = Child(object, "SeventhDay", false);
    Child(seventh, "Today", false);
    Child(seventh, "Pot", false);
    item.goSeventhDay = &seventh;
    auto& check = Child(object, "Check", false);
    item.Check = &check;
    item.checkScale = &makeScale(check);
    return item;
}

}  // namespace mavrel
