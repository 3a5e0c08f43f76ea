#include "ui/lobby/MainMenuTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/lobby/HorizontalSnapScroll.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/MainMenu.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/lobby/TreeBuilding.h"
#include "ui/meta/ArenaPanelScript.h"
#include "ui/meta/StoreShared.h"

#include <iterator>

namespace mavrel {

namespace {

// The header, over the panels' top.
constexpr float kTopBarHeight = 140;
// The home panel's rows, from its centre (y up) on the 1080 x 1920 screen:
// under the header the arena row, a free band for the sign-in prompt, the
// chests, then the three rows of buttons above the bottom bar.
constexpr float kArenaRowY = 735;
constexpr float kPromptY = 610;
constexpr float kChestsY = 280;
constexpr float kPlayRowY = -170;
constexpr float kPopupRowY = -410;
constexpr float kReportRowY = -640;
// The tab bar along the bottom, and the pictures of its tabs.
constexpr float kTabBarHeight = 160;
constexpr float kTabIconSize = 76;

using tree::Child;
using tree::LabelChild;
using tree::OnClick;

// Fills a panel from the template of that name when another screen has
// registered it; the panel stays an empty placeholder otherwise.
engine::GameObject& Panel(engine::GameObject& content, const char* name, const char* contents) {
    auto& panel = Child(content, name);
    auto& engine = panel.GetEngine();
    if (engine.HasTemplate(contents)) {
        if (auto* filled = engine.Instantiate(contents, &panel))
            filled->SetActive(true);
    }
    return panel;
}

// Puts `object` at `at` from its parent's centre (y up), `size` large (an
// empty size: as large as what it holds).
void Place(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
    auto& transform = object.GetTransform();
    transform.localPosition = {at.x, at.y, 0};
    transform.rectSize = size;
}

engine::Label& SizedLabel(engine::GameObject& parent, const char* name, engine::Vector2 at,
                          engine::Vector2 size, int fontSize) {
    auto& label = LabelChild(parent, name);
    Place(label.Object(), at, size);
    label.fontSize = fontSize;
    return label;
}

// A new-item or unread badge: a red mark at the top right of its holder.
engine::GameObject& Badge(engine::GameObject& holder, const char* name, engine::Vector3 at) {
    auto& badge = Child(holder, name, false);
    auto& transform = badge.GetTransform();
    transform.rectSize = {44, 44};
    transform.localPosition = at;
    // A plain red face: an unnamed picture would be drawn as a stand-in frame.
    auto& face = badge.AddComponent<engine::Image>();
    face.sprite = engine::Sprite::Solid(engine::Color::White());
    face.color = {1, 0.15f, 0.15f, 1};
    auto& mark = LabelChild(badge, "Mark");
    mark.text = "!";
    mark.fontSize = 32;
    return badge;
}

// A button whose caption is the game's word for what it does.
engine::GameObject& CaptionedButton(engine::GameObject& parent, const char* name,
                                    const char* caption) {
    auto& object = Child(parent, name);
    LabelChild(object, "Label").text = caption;
    return object;
}

// A picture face that reads as the plain buttons' faces.
constexpr engine::Color kButtonFace{0.22f, 0.42f, 0.78f, 1};
// The header's plate: darker than the panels under it, so it reads as a bar.
constexpr engine::Color kHeaderFace{0.07f, 0.09f, 0.14f, 1};

}  // namespace

MainMenuCenterScript& BuildHomePanel(engine::GameObject& panel) {
    auto& home = panel.AddComponent<MainMenuCenterScript>();
    // The header names the player and shows his picture; the home panel
    // keeps its name label for its own refresh but does not write the name
    // twice.
    home.NameText = &LabelChild(panel, "NameText");
    home.NameText->Object().SetActive(false);

    // The arena row: its picture, its name and the coins a battle there
    // stakes; for a guest the sign-in button at its right.
    auto& arenaImage = Child(panel, "ArenaImage");
    Place(arenaImage, {-380, kArenaRowY}, {250, 150});
    home.arenaImage = &arenaImage.AddComponent<engine::Image>();
    home.arenaName = &SizedLabel(panel, "ArenaName", {-80, kArenaRowY + 28}, {320, 56}, 40);
    // The stake reads as what it is: the entry, in coins.
    SizedLabel(panel, "ArenaBootCaption", {-186, kArenaRowY - 30}, {100, 44}, 28).text = "Entry";
    auto& bootIcon = Child(panel, "ArenaBootIcon");
    Place(bootIcon, {-114, kArenaRowY - 30}, {40, 40});
    bootIcon.AddComponent<engine::Image>().sprite = store::Picture(store::kCoinPicture);
    home.arenaBoot = &SizedLabel(panel, "ArenaBoot", {-34, kArenaRowY - 30}, {110, 44}, 32);
    home.NotificationCount = &LabelChild(panel, "NotificationCount");
    auto& google = Child(panel, "GoogleLoginButton", false);
    Place(google, {330, kArenaRowY}, {380, 110});
    auto& googleCaption = LabelChild(google, "Label");
    googleCaption.text = "Sign in with google";
    googleCaption.fontSize = 34;
    OnClick(google, [&home] { home.OnGoogleLoginBtnClick(); });
    home.googleLoginButton = &google;
    // The one-time prompt: a bubble under the sign-in button that says what
    // signing in gives (the button says what to do). Placed over the panel,
    // out of its flow, in the free band above the chests: its showing and
    // fading never moves or covers what the player taps.
    auto& popup = Child(panel, "GoogleLoginPopup", false);
    Place(popup, {260, kPromptY}, {520, 84});
    auto& bubble = popup.AddComponent<engine::Image>();
    bubble.sprite = engine::Sprite::Solid(engine::Color::White());
    bubble.color = {0.98f, 0.98f, 0.98f, 1};
    auto& prompt = LabelChild(popup, "PromptText");
    prompt.text = "<color=#202020>Keep your cards on every device</color>";
    prompt.fontSize = 28;
    popup.AddComponent<engine::CanvasGroup>();
    auto& fade = popup.AddComponent<TweenCanavasAlpha>();
    fade.duration = 0.5;
    fade.SetEnabled(false);
    fade.onFinished.Add([&home] { home.deactivateOnTweenfinish(); });
    home.googleLoginPopup = &popup;

    // The chest slots fill the band under it (the slots lay themselves out
    // in rows of three when they are built in, see BuildHomeChestRow).
    auto& chests = Child(panel, "ChestBox");
    Place(chests, {0, kChestsY}, {});
    home.chestBox = &chests;
    home.BottomPanel = &Child(panel, "BottomPanel");
    home.tournamentActiveButton = &Child(panel, "TournamentActiveButton", false);

    // The buttons in three rows across the panel: the battle first and
    // largest, then the popups.
    struct Row {
        float y;
        float height;
        int fontSize;
    };
    constexpr Row kBattle{kPlayRowY, 180, 52};
    constexpr Row kPlay{kPlayRowY, 150, 38};
    constexpr Row kPopups{kPopupRowY, 140, 34};
    constexpr Row kReports{kReportRowY, 140, 34};
    using M = MainMenuCenterScript;
    const struct {
        const char* name;
        const char* caption;
        void (M::*onClick)();
        Row row;
        float x;
        float width;
    } buttons[] = {
        {"BattleButton", "Battle", &M::onBattleBtnClicked, kBattle, -310, 400},
        {"ChallengeButton", "Challenge", &M::onChallangeClicked, kPlay, 60, 280},
        {"TournamentButton", "Tournament", &M::OnTournamentClicked, kPlay, 370, 280},
        {"ProfileButton", "Profile", &M::OnProfileButtonClicked, kPopups, -390, 240},
        {"SettingButton", "Settings", &M::OnSettingButtonClicked, kPopups, -130, 240},
        {"LeaderBoardButton", "Leaderboard", &M::OnLeaderBoardButtonClicked, kPopups, 130, 240},
        {"AchievementButton", "Achievements", &M::OnAchievementButtonClicked, kPopups, 390, 240},
        {"MessageButton", "Messages", &M::OnMessageButtonClicked, kReports, -350, 320},
        {"BattleReportButton", "Battle Report", &M::OnBattleReportButtonClicked, kReports, 0, 320},
        {"WatchVideoButton", "Watch Video", &M::WatchVedio, kReports, 350, 320},
    };
    for (const auto& b : buttons) {
        auto& button = CaptionedButton(panel, b.name, b.caption);
        Place(button, {b.x, b.row.y}, {b.width, b.row.height});
        button.FindChild("Label")->GetComponent<engine::Label>()->fontSize = b.row.fontSize;
        OnClick(button, [&home, onClick = b.onClick] { (home.*onClick)(); });
        // The video count is the video button's, after a video's sign: the
        // caption over the sign and the count.
        if (b.onClick == &M::WatchVedio) {
            auto& face = button.AddComponent<engine::Image>();
            face.sprite = engine::Sprite::Solid(engine::Color::White());
            face.color = kButtonFace;
            Place(*button.FindChild("Label"), {0, 24}, {b.width - 20, 50});
            auto& sign = Child(button, "TvIcon");
            Place(sign, {-30, -30}, {40, 40});
            sign.AddComponent<engine::Image>().standIn =
                engine::StandIn::Of(engine::StandIn::Kind::Video);
            home.TvCount = &SizedLabel(button, "TvCount", {22, -30}, {56, 40}, 28);
        }
        // The unread-message badge sits on the button that opens the messages,
        // which keeps its face under it.
        if (b.onClick == &M::OnMessageButtonClicked) {
            auto& face = button.AddComponent<engine::Image>();
            face.sprite = engine::Sprite::Solid(engine::Color::White());
            face.color = kButtonFace;
            home.MszImg = &Badge(button, "MszImg", {140, 42, 0});
        }
    }
    return home;
}

MainMenu& BuildMainMenu(engine::GameObject& parent, engine::Vector2 size) {
    auto& root = Child(parent, "MainPanel");
    root.GetTransform().rectSize = size;
    auto& menu = root.AddComponent<MainMenu>();

    // The header, left to right: the player's picture, his name over his
    // level, his coins and gems each after its icon, the server's info
    // button and the arena list's button.
    auto& top = Child(root, "TopBar");
    top.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(kHeaderFace);
    auto& avatar = Child(top, "ProfileImage");
    Place(avatar, {-470, 0}, {112, 112});
    auto& picture = avatar.AddComponent<engine::Image>();
    picture.standIn = engine::StandIn::Avatar("");
    menu.NameText = &SizedLabel(top, "NameText", {-230, 28}, {340, 56}, 38);
    auto& level = Child(top, "LevelBadge");
    Place(level, {-230, -34}, {180, 46});
    level.AddComponent<engine::Image>().sprite = store::Picture(store::kXpNotFullPicture);
    menu.LevelText = &LabelChild(level, "LevelText");
    menu.LevelText->fontSize = 30;
    const auto icon = [&top](const char* name, std::string_view sprite, float x) {
        auto& object = Child(top, name);
        Place(object, {x, 0}, {48, 48});
        object.AddComponent<engine::Image>().sprite = store::Picture(sprite);
    };
    icon("CoinIcon", store::kCoinPicture, -26);
    menu.ChipsText = &SizedLabel(top, "ChipsText", {72, 0}, {140, 56}, 36);
    icon("GemIcon", store::kGemPicture, 174);
    menu.GemsText = &SizedLabel(top, "GemsText", {250, 0}, {100, 56}, 36);
    // The shop and deck counters have nothing to count yet: hidden, rather
    // than showing the player a filler mark.
    menu.ShopCountText = &LabelChild(top, "ShopCountText");
    menu.ShopCountText->Object().SetActive(false);
    menu.DeckCountText = &LabelChild(top, "DeckCountText");
    menu.DeckCountText->Object().SetActive(false);
    auto& info = Child(top, "InfoButton", false);
    Place(info, {336, 0}, {60, 60});
    info.AddComponent<engine::Image>();
    OnClick(info, [&menu] { menu.onInfoButtonClick(); });
    menu.infoButton = &info;
    auto& arenas = CaptionedButton(top, "ArenaButton", "Arenas");
    Place(arenas, {453, 0}, {154, 96});
    arenas.FindChild("Label")->GetComponent<engine::Label>()->fontSize = 32;
    OnClick(arenas, [&menu] { menu.onArenaClick(); });

    auto& viewPort = Child(root, "ViewPort");
    viewPort.GetTransform().rectSize = size;
    menu.viewPort = &viewPort;
    auto& scroll = Child(viewPort, "ScrollView");
    auto& view = scroll.AddComponent<engine::ScrollView>();
    view.vertical = false;
    view.viewportSize = size;
    view.horizontalBar = &Child(scroll, "HorizontalBar").AddComponent<engine::ScrollBar>();
    auto& tween = scroll.AddComponent<TweenScrollBar>();
    tween.duration = 0.25;
    tween.SetEnabled(false);
    tween.onFinished.Add([&menu] {
        menu.OnHorizontalScrollFinished();
        menu.onTweenFinished();
    });
    auto& snap = scroll.AddComponent<HorizontalSnapScroll>();
    snap.scrollRect = &view;
    snap.scrollBar = view.horizontalBar.Get();
    snap.tweenValue = &tween;
    snap.mainMenu = &menu;
    menu.scrollRect = &view;
    menu.scrollRectTween = &tween;

    auto& content = Child(scroll, "Content");
    content.GetTransform().rectSize = size;
    menu.parentPanel = &content;
    menu.gemsPanel = &Panel(content, "GemsPanel", kGemsShopTemplate);
    menu.StorePanel = &Panel(content, "StorePanel", kCardShopTemplate);
    auto& center = Child(content, "MenuPanel");
    menu.MenuPanel = &center;
    // The home panel's picture of the player is the header's.
    BuildHomePanel(center).profilImage = &picture;
    menu.CenterPanelTweenPos = &Child(center, "CenterPanelTweenPos");
    auto& deck = Panel(content, "DeckPanel", kDeckTemplate);
    menu.DeckPanel = &deck;
    menu.deckScroll = &deck;
    menu.spellPanel = &Panel(content, "SpellPanel", kSpellDeckTemplate);
    // The bar lies over the panels' scroll view, which takes the whole
    // screen's drags: drawn under it, its buttons took no tap. Placed at the
    // top by its own position, it keeps its place after the view.
    top.GetTransform().rectSize = {size.x, kTopBarHeight};
    top.GetTransform().localPosition = {0, (size.y - kTopBarHeight) / 2, 0};
    top.SetAsLastSibling();
    menu.arenaPanel = &Child(root, "ArenaPanel", false);
    if (root.GetEngine().HasTemplate(kArenaListTemplate)) {
        // The list hides its own object when it closes or is disabled, so
        // that object is the one the menu shows, hides and asks about; its
        // holder stays shown.
        auto& holder = *menu.arenaPanel;
        holder.GetTransform().rectSize = size;
        root.GetEngine().Instantiate(kArenaListTemplate, &holder);
        if (auto* list = holder.GetComponentInChildren<ArenaPanelScript>(true)) {
            list->Object().SetActive(false);
            menu.arenaPanel = &list->Object();
            holder.SetActive(true);
        }
    }

    // The tab bar across the bottom of the screen: five tabs of equal width,
    // each a picture of its panel over its name; the chosen one is framed.
    auto& bar = Child(root, "BottomBar");
    Place(bar, {0, -(size.y - kTabBarHeight) / 2}, {size.x, kTabBarHeight});
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    using Kind = engine::StandIn::Kind;
    const struct {
        const char* name;
        const char* caption;
        engine::StandIn icon;
        engine::Ref<engine::Toggle>& field;
        engine::Ref<engine::GameObject>* badge;
        void (MainMenu::*onChange)(bool);
    } toggles[] = {
        {"GemsToggle", "Gems", engine::StandIn::Of(Kind::Gem), menu.gemsStoreBtnToggle,
         &menu.gemsBtnIcon, &MainMenu::OnOpenGemsPanleToggleChanged},
        {"StoreToggle", "Shop", engine::StandIn::Chest(4), menu.storeBtnToggle, &menu.storeBtnIcon,
         &MainMenu::OnStoreBtnToggleChanged},
        {"MenuToggle", "Home", engine::StandIn::Of(Kind::House), menu.menuBtnToggle, nullptr,
         &MainMenu::OnMenuBtnToggleChanged},
        {"DeckToggle", "Deck", engine::StandIn::Of(Kind::Cards), menu.deckBtnToggle,
         &menu.deckBtnIcon, &MainMenu::OnDeckBtnToggleChanged},
        {"SpellToggle", "Spells", engine::StandIn::Of(Kind::Spell, {}, 3), menu.SpellBtnToggle,
         &menu.spellBtnIcon, &MainMenu::OnOpenSpellPanleToggleChanged},
    };
    const float tabWidth = size.x / static_cast<float>(std::size(toggles));
    float x = -size.x / 2 + tabWidth / 2;
    for (const auto& t : toggles) {
        auto& object = Child(bar, t.name);
        Place(object, {x, 0}, {tabWidth, kTabBarHeight});
        x += tabWidth;
        auto& icon = Child(object, "Icon");
        Place(icon, {0, 22}, {kTabIconSize, kTabIconSize});
        icon.AddComponent<engine::Image>().standIn = t.icon;
        auto& caption = SizedLabel(object, "Label", {0, -52}, {tabWidth - 8, 44}, 30);
        caption.text = t.caption;
        object.AddComponent<LayoutElement>();
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.checkBox = false;
        toggle.SetGroup(&group);
        toggle.onValueChanged.Add(
            [&menu, onChange = t.onChange](bool on) { (menu.*onChange)(on); });
        t.field = &toggle;
        if (t.badge != nullptr)
            *t.badge = &Badge(object, "Badge", {kTabIconSize / 2 + 16, 50, 0});
    }
    // The home panel is the one shown first.
    menu.menuBtnToggle->SetIsOnWithoutNotify(true);
    if (auto* layout = menu.menuBtnToggle->GetComponent<LayoutElement>())
        layout->flexibleWidth = 0.3f;
    return menu;
}

}  // namespace mavrel
