#include "ui/lobby/DeckTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerSprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/CharacterElementScript.h"
#include "ui/lobby/CharacterUpgradeAnimation.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/DeckScreen.h"
#include "ui/lobby/DeckTutorialController.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/PopupStacking.h"
#include "ui/lobby/SpellElement.h"
#include "ui/lobby/SpellPanel.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <string>

namespace mavrel {

namespace {

engine::GameObject& Make(engine::GameObject& parent, const std::string& name, bool active = true) {
    auto& child = parent.GetEngine().CreateObject(name, &parent);
    child.SetActive(active);
    return child;
}

engine::Label& TextAt(engine::GameObject& parent, const std::string& name, std::string text = {}) {
    auto& label = Make(parent, name).AddComponent<engine::Label>();
    label.text = std::move(text);
    return label;
}

engine::Image& ImageAt(engine::GameObject& parent, const std::string& name, bool active = true) {
    return Make(parent, name, active).AddComponent<engine::Image>();
}

// A button with an image and a child "Label", calling `onClick`.
template <class F>
engine::GameObject& ButtonAt(engine::GameObject& parent, const std::string& name,
                             const std::string& text, F onClick) {
    auto& object = Make(parent, name);
    auto& face = object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>().onClick.Add(std::move(onClick));
    // A button with no words (the tutorials' hints) lies unseen over the
    // control it leads to, a bright pointer above it: the control shows
    // through, not a blank box.
    if (text.empty()) {
        face.sprite = engine::Sprite::Solid({0, 0, 0, 0});
        auto& mark = ImageAt(object, "Mark");
        mark.sprite = engine::PointerSprite(false);
        mark.color = {1, 0.85f, 0.2f, 1};
        mark.Object().GetTransform().localPosition = {0, 90, 0};
        mark.Object().GetTransform().rectSize = {48, 64};
    }
    TextAt(object, "Label", text);
    return object;
}

// Sets where the object stands in its parent (from its centre, y up) and its size.
engine::GameObject& Place(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
    auto& transform = object.GetTransform();
    transform.localPosition = {at.x, at.y, 0};
    transform.rectSize = size;
    return object;
}

// One card tile: every part of it has its own place inside the tile, so
// nothing spills over the tile's edge or onto its neighbours.
constexpr engine::Vector2 kTileSize{240, 320};
constexpr float kTileGap = 10;
// The width of a line of text in a popup.
constexpr float kPopupLine = 860;
// The part of the deck the screen shows at once.
constexpr engine::Vector2 kDeckView{1080, 1560};

// A popup of the host: a panel of its own over the host's backdrop.
engine::GameObject& PopupPanel(engine::GameObject& object) {
    object.GetTransform().rectSize = {960, 1560};
    StackAsPopup(object);
    // A face of one colour, drawn as it is: a bare picture would be read by
    // its object's name ("CharacterDetailUi" as a character's stand-in).
    object.AddComponent<engine::Image>().sprite = engine::Sprite::Solid({0.16f, 0.2f, 0.32f, 1});
    return object;
}

// Tweens are built idle; code plays them.
template <class T>
T& IdleTween(engine::GameObject& object) {
    auto& tween = object.AddComponent<T>();
    tween.SetEnabled(false);
    return tween;
}

XpBar BuildXpBar(engine::GameObject& parent, float width = 220) {
    auto& object = Make(parent, "XpSlider");
    // The fill picture lies over the whole bar and is cut to its share.
    const engine::Vector2 kBar{width, 28};
    object.GetTransform().rectSize = kBar;
    XpBar bar;
    bar.slider = &object.AddComponent<engine::Slider>();
    bar.fill = &ImageAt(object, "Fill");
    bar.fill->Object().GetTransform().rectSize = kBar;
    IdleTween<engine::TweenPosition>(Make(object, "LeftImage"));
    Make(object, "Shine", false);
    return bar;
}

// The level badge, the bottom info with the XP bar and the two lock looks
// that card and spell tiles share.
template <class Tile>
void BuildCardFooter(engine::GameObject& root, Tile& tile) {
    auto& badge = Place(Make(root, "LevelBadge"), {0, -72}, {200, 40});
    badge.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.1f, 0.68f};
    tile.levelText = &TextAt(badge, "LevelText");
    auto& bottom = Place(Make(root, "BottomInfo"), {0, -124}, {220, 56});
    tile.bottomInfo = &bottom;
    // The count of cards won stands after the bar, clear of its handle.
    tile.xpSlider = BuildXpBar(bottom, 136);
    tile.xpSlider.slider->Object().GetTransform().localPosition = {-40, 1, 0};
    tile.barRatioText = &TextAt(bottom, "BarRatioText");
    Place(tile.barRatioText->Object(), {70, 1}, {76, 40});
    auto& locked = Place(Make(root, "LockedImg", false), {0, -124}, {220, 56});
    locked.AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.28f, 1};
    TextAt(locked, "UnlockArena");
    tile.lockedImg = &locked;
    auto& notFound = Place(Make(root, "NotFoundImg", false), {0, -124}, {220, 56});
    notFound.AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.28f, 1};
    TextAt(notFound, "Text", "Not found yet").fontSize = 22;
    tile.notFoundImg = &notFound;
}

}  // namespace

CardElementScript& BuildCardTile(engine::GameObject& parent) {
    auto& root = Make(parent, "cardDeck");
    root.GetTransform().rectSize = kTileSize;
    root.AddComponent<engine::Image>().color = {0.12f, 0.14f, 0.2f, 1};
    IdleTween<engine::TweenScale>(root);  // the change mode's wiggle
    auto& tile = root.AddComponent<CardElementScript>();
    root.AddComponent<engine::Button>().onClick.Add([&tile] { tile.onClickCard(); });
    // The rarity border frames the card: drawn under its picture.
    tile.borderImg = &ImageAt(root, "BorderImg");
    Place(tile.borderImg->Object(), {0, 1}, {kTileSize.x - 4, kTileSize.y - 4});
    // The top line: the cost after its amrit drop, then the character's name.
    tile.cardImg = &ImageAt(root, "CardImg");
    Place(tile.cardImg->Object(), {0, 28}, {184, 184});
    auto& drop = ImageAt(root, "AmritIcon");
    drop.standIn = engine::StandIn::Of(engine::StandIn::Kind::Amrit);
    Place(drop.Object(), {-98, 138}, {30, 30});
    tile.amritIcon = &drop.Object();
    tile.amritText = &TextAt(root, "AmritText");
    Place(tile.amritText->Object(), {-68, 138}, {30, 36});
    tile.nameText = &TextAt(root, "NameText");
    tile.nameText->fontSize = 26;
    Place(tile.nameText->Object(), {26, 138}, {150, 36});
    tile.placeText = &TextAt(root, "PlaceText");
    tile.placeText->fontSize = 34;
    Place(tile.placeText->Object(), {0, 28}, {200, 120});
    tile.placeText->Object().SetActive(false);
    BuildCardFooter(root, tile);
    auto& info = Place(Make(root, "InfoDetail", false), {0, 20}, {220, 230});
    tile.infoDetail = &info;
    auto& infoButton = ButtonAt(info, "InfoButton", "Info", [&tile] { tile.onInfoButtonClick(); });
    Place(infoButton, {0, 55}, {200, 90});
    auto& makeDefault =
        ButtonAt(info, "DefaultButton", "Default", [&tile] { tile.onDefaultButtonClick(); });
    Place(makeDefault, {0, -55}, {200, 90});
    tile.defaultButton = makeDefault.GetComponent<engine::Image>();
    auto& glow = Place(Make(root, "GlowAnimationImage", false), {0, 1}, kTileSize);
    glow.AddComponent<engine::Image>().color = {1, 0.85f, 0.2f, 0.3f};
    glow.AddComponent<engine::CanvasGroup>();
    IdleTween<TweenCanavasAlpha>(glow);
    tile.glowAnimationImage = &glow;
    auto& note = Place(Make(root, "NotificationPopup", false), {0, 20}, {230, 180});
    note.AddComponent<engine::Image>().color = {0.05f, 0.05f, 0.08f, 0.92f};
    TextAt(note, "Text").fontSize = 22;
    tile.notificationPopup = &note;
    return tile;
}

CardCollectionElement& BuildCardSection(engine::GameObject& parent, const char* name) {
    auto& root = Make(parent, name);
    auto& section = root.AddComponent<CardCollectionElement>();
    auto& header = Make(root, "Header");
    header.GetTransform().rectSize = {4 * kTileSize.x + 3 * kTileGap, 60};
    TextAt(header, "Label");
    section.header = &header;
    auto& grid = Make(root, "Grid").AddComponent<engine::GridLayout>();
    grid.columns = 4;
    grid.cellSize = kTileSize;
    // The section's height counts each row as a cell and 5 more.
    grid.spacing = {kTileGap, 5};
    section.cardParentGrid = &grid;
    return section;
}

CardCollection& BuildCardCollection(engine::GameObject& parent) {
    auto& root = Make(parent, "CardCollection");
    auto& collection = root.AddComponent<CardCollection>();
    for (std::size_t i = 0; i < kDeckPlaces.size(); ++i) {
        const std::string name = std::string(HandTypeName(kDeckPlaces[i].hand)) + "Section";
        auto& section = BuildCardSection(root, name.c_str());
        // Each section is headed by its hand's name.
        if (auto* title = section.header->FindChild("Label"))
            title->GetComponent<engine::Label>()->text = std::string(kDeckPlaces[i].title);
        section.cardTemplate = [&root](engine::GameObject& grid) -> CardElementScript& {
            auto& tile = BuildCardTile(grid);
            tile.parentObj = &root;
            return tile;
        };
        collection.cardSet[i] = &section;
    }
    return collection;
}

CardDeckPanel& BuildCardDeckPanel(engine::GameObject& parent) {
    // The deck is taller than the screen: it scrolls up and down in a view
    // between the menu's bars.
    auto& scroll = Make(parent, "DeckScroll");
    auto& view = scroll.AddComponent<engine::ScrollView>();
    view.horizontal = false;
    view.viewportSize = kDeckView;
    view.SetVerticalPosition(1);
    auto& root = Make(scroll, "CardDeckPanel");
    root.GetTransform().rectSize.x = kDeckView.x;
    auto& panel = root.AddComponent<CardDeckPanel>();
    root.AddComponent<DeckScreen>();
    auto& content = Make(root, "Container");
    panel.container = &content;
    panel.amritLeftText = &TextAt(content, "AmritLeftText");
    auto& grid = Make(content, "CardGrid");
    grid.GetTransform().rectSize = {3 * kTileSize.x + 2 * 3 * kTileGap,
                                    2 * kTileSize.y + 3 * kTileGap};
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.columns = 3;
    layout.cellSize = kTileSize;
    layout.spacing = {3 * kTileGap, 3 * kTileGap};
    panel.cardGrid = &grid;
    for (std::size_t i = 0; i < kDeckPlaces.size(); ++i) {
        auto& tile = BuildCardTile(grid);
        tile.Object().SetName(std::string(kDeckPlaces[i].defaultTile));
        // Where the deck tutorials point at the hand: its tile takes the tap.
        Make(tile.Object(), "HandButton");
        panel.defaultTiles[i] = &tile;
    }
    panel.cardCollection = &BuildCardCollection(content);
    return panel;
}

characterElementScript& BuildCharacterElement(engine::GameObject& parent) {
    auto& root = Make(parent, "CharacterElement");
    auto& element = root.AddComponent<characterElementScript>();
    element.cardimage = &root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>().onClick.Add([&element] { element.onCharacterClick(); });
    return element;
}

CharacterdetailUi& BuildCharacterDetail(engine::GameObject& parent) {
    auto& root = PopupPanel(Make(parent, "CharacterDetailUi", false));
    root.AddComponent<engine::CanvasGroup>();
    IdleTween<TweenCanavasAlpha>(root);
    auto& detail = root.AddComponent<CharacterdetailUi>();
    auto& trans = Make(root, "CharacterTrans");
    detail.characterTrans = &trans;
    auto& go = Make(trans, "CharacterGo");
    detail.characterGo = &go;
    detail.characterImg = &ImageAt(go, "CharacterImg");
    detail.lockedImg = &ImageAt(go, "LockedImg", false).Object();
    detail.characterNameText = &TextAt(root, "CharacterNameText");
    detail.cardInfoText = &TextAt(root, "CardInfoText");
    detail.typeText = &TextAt(root, "TypeText");

    // Each stat is a row: its name, its value and what an upgrade adds.
    const auto statRows = [](engine::GameObject& block, int rows) {
        auto& grid = block.AddComponent<engine::GridLayout>();
        grid.columns = 3;
        grid.cellSize = {240, 44};
        grid.spacing = {10, 4};
        block.GetTransform().rectSize = {740, 48.0f * static_cast<float>(rows)};
    };
    auto& stats = Make(root, "CharacterInfo");
    statRows(stats, 3);
    detail.characterInfo = &stats;
    const auto counted = [](engine::GameObject& at, const char* name) -> engine::Label& {
        auto& label = TextAt(at, name);
        IdleTween<TweenValue>(label.Object());
        return label;
    };
    TextAt(stats, "HealthName", "Health");
    detail.healthText = &counted(stats, "HealthText");
    detail.healthPlusText = &counted(stats, "HealthPlusText");
    TextAt(stats, "SpeedName", "Speed");
    detail.speedText = &counted(stats, "SpeedText");
    detail.speedPlusText = &counted(stats, "SpeedPlusText");
    TextAt(stats, "AttackName", "Attack");
    detail.attackText = &counted(stats, "AttackText");
    detail.attackPlusText = &counted(stats, "AttackPlusText");
    detail.healthText->Object().GetComponent<TweenValue>()->onFinished.Add(
        [&detail] { detail.OnTextTweenFinish(); });
    detail.healthPlusText->Object().GetComponent<TweenValue>()->onFinished.Add(
        [&detail] { detail.OnIncreaseTextTweenFinish(); });
    // A spell's factor reads with its own name ("5 Seconds +1"), then its
    // duration with its label.
    auto& spell = Make(root, "SpellInfo", false);
    statRows(spell, 2);
    detail.spellInfo = &spell;
    detail.factorText = &TextAt(spell, "FactorText");
    detail.factorName = &TextAt(spell, "FactorName");
    detail.factorPlusText = &TextAt(spell, "FactorPlusText");
    TextAt(spell, "DurationName", "Duration");
    detail.durationText = &TextAt(spell, "DurationText");

    auto& faces = Make(root, "Cards");
    detail.cards = &faces;
    for (int i = 0; i < 3; ++i) {
        auto& face = Make(faces, "Card" + std::to_string(i));
        face.AddComponent<engine::Image>();
        detail.cardImgs.emplace_back(&face.AddComponent<CardFaceImage>());
    }
    detail.xpSlider = BuildXpBar(root);
    detail.fillBarText = &TextAt(root, "FillBarText");
    auto& upgrade =
        ButtonAt(root, "UpgradeButton", "Upgrade", [&detail] { detail.OnUpgradeButtonclick(); });
    detail.upgradeButton = upgrade.GetComponent<engine::Button>();
    // The grey veil over the button while the card cannot be upgraded: it
    // lies over the whole button, out of its flow, and takes the tap that
    // says why.
    auto& grey = Make(upgrade, "UpgradeButtonGray", false);
    grey.GetTransform().rectSize = {240, 280};
    grey.GetTransform().localPosition = {0, 1, 0};
    grey.AddComponent<engine::Image>().sprite = engine::Sprite::Solid({0.3f, 0.3f, 0.3f, 0.35f});
    grey.AddComponent<engine::Button>().onClick.Add([&detail] { detail.showToast(); });
    detail.upgradeButtonGray = &grey;
    detail.gemsImage = &ImageAt(upgrade, "GemsImage");
    detail.updradeCoinText = &TextAt(upgrade, "UpdradeCoinText");
    ButtonAt(root, "CrossButton", "X", [&detail] { detail.OnCrossButtonClicked(); });

    auto& panel = Make(root, "CharacterAnimationPanel", false);
    auto& animation = panel.AddComponent<CharacterUpgradeAnimation>();
    detail.characterAnimationPanel = &animation;
    auto& card = Make(panel, "Character");
    animation.character = &card;
    IdleTween<engine::TweenPosition>(card).onFinished.Add(
        [&animation] { animation.OnTweenPositionFinished(); });
    IdleTween<engine::TweenPosition>(card).group = 1;
    auto& grow = IdleTween<engine::TweenScale>(card);
    grow.duration = 0.5;
    grow.onFinished.Add([&animation, &grow] {
        if (grow.PlaysForward())
            animation.changeCharView();
    });
    animation.bottom = &Make(card, "Bottom");
    animation.amrit = &Make(card, "Amrit");
    animation.charBg = &Make(card, "CharBg");
    for (auto* border : {&animation.outerBorder, &animation.innerBorder}) {
        auto& holder = Make(card, border == &animation.outerBorder ? "OuterBorder" : "InnerBorder");
        auto& flash = Make(holder, "Flash");
        flash.AddComponent<engine::Image>();
        IdleTween<engine::TweenScale>(flash);
        *border = &holder;
    }
    animation.charImg = &ImageAt(card, "CharImg");
    auto& level = TextAt(panel, "LevelText");
    IdleTween<engine::TweenScale>(level.Object());
    animation.levelText = &level;
    animation.XpText = &TextAt(panel, "XpText");
    animation.slider = &Make(panel, "Slider").AddComponent<engine::Slider>();
    animation.startPoint = &Make(panel, "StartPoint");
    animation.EndPoint = &Make(panel, "EndPoint");
    return detail;
}

CardDeckDetail& BuildCardDeckDetail(engine::GameObject& parent, CharacterdetailUi& detail) {
    auto& root = PopupPanel(Make(parent, "CardDeckDetail", false));
    auto& popup = root.AddComponent<CardDeckDetail>();
    popup.cardDetailScript = &detail;
    auto& content = Make(root, "Container");
    popup.container = &content;
    // The popup sizes its content by its parts' heights, so each text has
    // one of its own.
    const auto line = [&content](const char* name, float height) -> engine::Label& {
        auto& label = TextAt(content, name);
        label.Object().GetTransform().rectSize = {kPopupLine, height};
        return label;
    };
    popup.headerText = &line("HeaderText", 70);
    popup.cardInfoText = &line("CardInfoText", 130);
    auto& shown = BuildCardTile(content);
    shown.Object().SetName("DefaultCard");
    shown.cardDeckDetail = &popup;
    popup.defaultCard = &shown;
    popup.cardCollectionHeader = &line("CardCollectionHeader", 60);
    popup.amritText = &line("AmritText", 60);
    auto& section = BuildCardSection(content, "CardCollection");
    // Three to a row, to stay inside the popup.
    section.cardParentGrid->columns = 3;
    section.header->GetTransform().rectSize.x = 3 * kTileSize.x + 2 * kTileGap;
    section.cardTemplate = [&popup, &section](engine::GameObject& grid) -> CardElementScript& {
        auto& tile = BuildCardTile(grid);
        tile.parentObj = &section.Object();
        tile.cardDeckDetail = &popup;
        return tile;
    };
    popup.cardCollection = &section;
    // The "i" button's box at the top of the popup names the hand it is about.
    auto& panels = Place(Make(root, "CardDetailParent", false), {0, 560}, {660, 150});
    panels.AddComponent<engine::Image>().color = {0.3f, 0.36f, 0.55f, 1};
    popup.cardDetailParent = &panels;
    for (std::size_t i = 0; i < kDeckPlaces.size(); ++i) {
        auto& panel = Make(panels, std::string(kDeckPlaces[i].detailPanel), false);
        TextAt(panel, "Text", std::string(kDeckPlaces[i].title)).fontSize = 40;
        popup.detailPanels[i] = &panel;
    }
    // The controls stand at the panel's edges, clear of the cards.
    popup.changeButton =
        &Place(ButtonAt(root, "ChangeButton", "Change",
                        [&popup] { popup.onChangeButtonClick(popup.ChangeButtonText()); }),
               {-220, -700}, {300, 110});
    popup.infoButton =
        &Place(ButtonAt(root, "InfoButton", "Info", [&popup] { popup.onInfoButtonClick(); }),
               {160, -700}, {300, 110});
    Place(ButtonAt(root, "IButton", "i", [&popup] { popup.onIButtonClick(); }), {-400, 700},
          {100, 100});
    Place(ButtonAt(root, "CloseButton", "X", [&popup] { popup.onCloseButtonClick(); }), {400, 700},
          {100, 100});
    return popup;
}

SpellElement& BuildSpellTile(engine::GameObject& parent) {
    // A spell tile is a card tile's size: its footer (level, cards won or
    // the arena that unlocks it) lies under its picture and its name above,
    // each in a place of its own.
    auto& root = Make(parent, "spellDeck");
    root.GetTransform().rectSize = kTileSize;
    root.AddComponent<engine::Image>();
    auto& tile = root.AddComponent<SpellElement>();
    root.AddComponent<engine::Button>().onClick.Add([&tile] { tile.onCharacterClick(); });
    tile.borderImg = &ImageAt(root, "BorderImg");
    Place(tile.borderImg->Object(), {0, 1}, {kTileSize.x - 4, kTileSize.y - 4});
    tile.cardimage = &ImageAt(root, "CardImage");
    Place(tile.cardimage->Object(), {0, 30}, {170, 170});
    tile.spellNameText = &TextAt(root, "SpellNameText");
    Place(tile.spellNameText->Object(), {0, 134}, {220, 32});
    BuildCardFooter(root, tile);
    return tile;
}

SpellPanel& BuildSpellPanel(engine::GameObject& parent) {
    auto& root = Make(parent, "SpellPanel");
    // As the deck: the spells run down from the top of a view of their own
    // between the menu's bars, not a block floating in its middle.
    engine::ScrollView::AddVertical(root, kDeckView);
    auto& panel = root.AddComponent<SpellPanel>();
    panel.spellTemplate = [](engine::GameObject& grid) -> SpellElement& {
        return BuildSpellTile(grid);
    };
    auto& content = Make(root, "ElementContainer");
    panel.elementContainer = &content;
    // The count says what it counts, on its line: the spells unlocked of
    // all there are.
    auto& countRow = Make(content, "SpellCountRow");
    countRow.GetTransform().rectSize = {320, 32};
    Place(TextAt(countRow, "Caption", "Spells unlocked").Object(), {-40, 1}, {200, 32});
    panel.spellCount = &TextAt(countRow, "SpellCount", "0/0");
    Place(panel.spellCount->Object(), {100, 1}, {80, 32});
    auto& holder = Make(content, "SpellGridContainer");
    panel.spellGridContainer = &holder;
    for (auto* grid : {&panel.unlockedSpellParent, &panel.lockedSpellParent}) {
        const bool upper = grid == &panel.unlockedSpellParent;
        auto& layout = Make(holder, upper ? "UnlockedSpells" : "LockedSpells")
                           .AddComponent<engine::GridLayout>();
        layout.columns = 3;
        layout.cellSize = kTileSize;
        layout.spacing = {10, 20};
        *grid = &layout;
    }
    // The line between the unlocked spells and the locked ones.
    auto& divider = ImageAt(holder, "DeviderSpell");
    divider.sprite = engine::Sprite::Solid({0.45f, 0.5f, 0.6f, 1});
    divider.Object().GetTransform().rectSize = {3 * kTileSize.x + 2 * 10, 4};
    panel.deviderSpell = &divider.Object();
    return panel;
}

namespace {

constexpr engine::Vector2 kCanvasSize{1080, 1920};
constexpr engine::Vector2 kMessageSize{960, 560};
constexpr engine::Color kMessageFace{0.10f, 0.13f, 0.22f, 1};
constexpr engine::Vector2 kCalloutSize{420, 150};
constexpr engine::Vector3 kCalloutAt{0, -230, 0};
constexpr int kCalloutTextSize = 32;

// The overlays both tutorials share, bound to the controller's handlers.
void BuildTutorialCommon(DeckTutorialBase& tour, const DeckTutorialLinks& links) {
    engine::GameObject& root = tour.Object();
    // The tour covers the canvas, so its message stands in the middle of the
    // screen, above the tab bar it points at, and its hints are placed from
    // the canvas's centre as the controls they follow are.
    root.GetTransform().rectSize = kCanvasSize;
    auto& message = Make(root, "SadhuMessage", false);
    message.GetTransform().rectSize = kMessageSize;
    // On a panel of its own: the words would otherwise lie on whatever the
    // screen under the tour shows there.
    message.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(kMessageFace);
    tour.sadhuMessageParent = &message;
    tour.SadhuMessageText = &TextAt(message, "MessageText");
    tour.CharacterImage = &ImageAt(message, "CharacterImage");
    tour.okBtn = &ButtonAt(message, "OkBtn", "OK", [&tour] { tour.OnOkBtnClicked(); });
    tour.ContinuePlayingbtn = &ButtonAt(message, "ContinuePlayingBtn", "Continue Playing",
                                        [&tour] { tour.OnContinuePlayingBtnClicked(); });
    auto& deck = ButtonAt(root, "DeckClickHint", "", [&tour] { tour.onDeckBtnClicked(); });
    IdleTween<engine::TweenPosition>(deck);
    deck.SetActive(false);
    tour.deckClickParentObj = &deck;
    auto& hand = ButtonAt(root, "TrailBtnClickHint", "", [&tour] { tour.onTrailBtnClicked(); });
    IdleTween<engine::TweenPosition>(hand);
    // What to do, on a callout of its own under the place the hint stands
    // on, narrow enough to stay on the screen under any of the three.
    auto& callout = Make(hand, "Callout");
    callout.GetTransform().rectSize = kCalloutSize;
    callout.GetTransform().localPosition = kCalloutAt;
    callout.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(kMessageFace);
    tour.trailBtnClickText = &TextAt(callout, "Text");
    tour.trailBtnClickText->fontSize = kCalloutTextSize;
    hand.SetActive(false);
    tour.trailBtnClickParent = &hand;
    tour.deckBtn = links.deckBtn;
    tour.deckBtnToggle = links.deckBtnToggle;
    tour.deckPanel = links.deckPanel;
    tour.deckScreen = links.deckScreen;
    if (links.deckScreen != nullptr) {
        for (std::size_t i = 0; i < kDeckPlaces.size(); ++i) {
            if (CardElementScript* tile = links.deckScreen->defaultTiles[i].Get())
                tour.handButtons[i] = tile->Object().FindChild("HandButton");
        }
    }
}

template <class F>
engine::GameObject& HintAt(engine::GameObject& root, const char* name, F onClick) {
    auto& hint = ButtonAt(root, name, "", std::move(onClick));
    IdleTween<engine::TweenPosition>(hint);
    hint.SetActive(false);
    return hint;
}

}  // namespace

DeckTutorialController& BuildDeckTutorial(engine::GameObject& parent,
                                          const DeckTutorialLinks& links) {
    auto& root = Make(parent, "DeckTutorialController", false);
    auto& tour = root.AddComponent<DeckTutorialController>();
    BuildTutorialCommon(tour, links);
    CardDeckDetail* popup = links.host ? links.host->cardDeckDetail.Get() : nullptr;
    tour.changeBtn = popup ? popup->changeButton.Get() : nullptr;
    tour.changeBtnClickParent = &HintAt(root, "ChangeBtnClickHint", [&tour, popup] {
        if (popup != nullptr)
            popup->onChangeButtonClick(popup->ChangeButtonText());
        tour.OnChangeBtnClicked();
    });
    tour.makeDefaultCardParent =
        &HintAt(root, "MakeDefaultCardHint", [&tour] { tour.OnDefaultCardSelected(); });
    return tour;
}

DeckCharUpgradeTutorialController& BuildDeckUpgradeTutorial(engine::GameObject& parent,
                                                            const DeckTutorialLinks& links) {
    auto& root = Make(parent, "DeckCharUpgradeTutorialController", false);
    auto& tour = root.AddComponent<DeckCharUpgradeTutorialController>();
    BuildTutorialCommon(tour, links);
    CardDeckDetail* popup = links.host ? links.host->cardDeckDetail.Get() : nullptr;
    CharacterdetailUi* detail = links.host ? links.host->characterDetailUiScript.Get() : nullptr;
    tour.infoBtn = popup ? popup->infoButton.Get() : nullptr;
    tour.upgradeBtn = detail && detail->upgradeButton ? &detail->upgradeButton->Object() : nullptr;
    tour.infoBtnClickParent = &HintAt(root, "InfoBtnClickHint", [&tour, popup] {
        if (popup != nullptr)
            popup->onInfoButtonClick();
        tour.OnInfoBtnClicked();
    });
    tour.upgradeCardParent = &HintAt(root, "UpgradeCardHint", [&tour, detail] {
        if (detail != nullptr)
            detail->OnUpgradeButtonclick();
        tour.OnUpgradeBtnClicked();
    });
    return tour;
}

void BuildDeckPopups(SubScreenPopUps& host) {
    // The detail after the popup, so it is drawn over it.
    engine::GameObject& root = host.Object();
    auto& detail = BuildCharacterDetail(root);
    auto& popup = BuildCardDeckDetail(root, detail);
    popup.Object().SetSiblingIndex(detail.Object().SiblingIndex());
    detail.cardDeckDetail = &popup;
    host.cardDeckDetail = &popup;
    host.characterDetailUiScript = &detail;
}

}  // namespace mavrel
