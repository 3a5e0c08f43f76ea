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

namespace mavrel {

namespace {

constexpr float kTopBarHeight = 80;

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
constexpr engine::Color kButtonFace{0.4f, 0.76f, 1, 1};

}  // namespace

MainMenuCenterScript& BuildHomePanel(engine::GameObject& panel) {
    auto& home = panel.AddComponent<MainMenuCenterScript>();
    // The header names the player (with the level); the home panel keeps its
    // name label for its own refresh but does not write the name twice.
    home.NameText = &LabelChild(panel, "NameText");
    home.NameText->Object().SetActive(false);
    home.profilImage = &Child(panel, "ProfileImage").AddComponent<engine::Image>();
    home.arenaName = &LabelChild(panel, "ArenaName");
    home.arenaBoot = &LabelChild(panel, "ArenaBoot");
    home.arenaImage = &Child(panel, "ArenaImage").AddComponent<engine::Image>();
    home.NotificationCount = &LabelChild(panel, "NotificationCount");
    home.chestBox = &Child(panel, "ChestBox");
    home.BottomPanel = &Child(panel, "BottomPanel");
    home.tournamentActiveButton = &Child(panel, "TournamentActiveButton", false);
    auto& google = Child(panel, "GoogleLoginButton", false);
    LabelChild(google, "Label").text = "Sign in with google";
    OnClick(google, [&home] { home.OnGoogleLoginBtnClick(); });
    home.googleLoginButton = &google;
    // The one-time prompt: a bubble that points the guest at the sign-in button.
    auto& popup = Child(panel, "GoogleLoginPopup", false);
    popup.GetTransform().rectSize = {620, 110};
    // Placed over the panel, out of its flow: its showing and fading never
    // moves the buttons under the player's finger; it lies in the free room
    // under the Arenas button, beside the sign-in button it points at.
    popup.GetTransform().localPosition = {200, 760, 0};
    popup.AddComponent<engine::Image>().color = {0.98f, 0.98f, 0.98f, 1};
    auto& prompt = LabelChild(popup, "PromptText");
    prompt.text = "<color=#202020>Sign in with google</color>";
    popup.AddComponent<engine::CanvasGroup>();
    auto& fade = popup.AddComponent<TweenCanavasAlpha>();
    fade.duration = 0.5;
    fade.SetEnabled(false);
    fade.onFinished.Add([&home] { home.deactivateOnTweenfinish(); });
    home.googleLoginPopup = &popup;

    const struct {
        const char* name;
        const char* caption;
        void (MainMenuCenterScript::*onClick)();
    } buttons[] = {
        {"BattleButton", "Battle", &MainMenuCenterScript::onBattleBtnClicked},
        {"ChallengeButton", "Challenge", &MainMenuCenterScript::onChallangeClicked},
        {"TournamentButton", "Tournament", &MainMenuCenterScript::OnTournamentClicked},
        {"ProfileButton", "Profile", &MainMenuCenterScript::OnProfileButtonClicked},
        {"SettingButton", "Settings", &MainMenuCenterScript::OnSettingButtonClicked},
        {"LeaderBoardButton", "Leaderboard", &MainMenuCenterScript::OnLeaderBoardButtonClicked},
        {"AchievementButton", "Achievements", &MainMenuCenterScript::OnAchievementButtonClicked},
        {"MessageButton", "Messages", &MainMenuCenterScript::OnMessageButtonClicked},
        {"BattleReportButton", "Battle Report", &MainMenuCenterScript::OnBattleReportButtonClicked},
        {"WatchVideoButton", "Watch Video", &MainMenuCenterScript::WatchVedio},
    };
    for (const auto& [name, caption, onClick] : buttons) {
        auto& button = CaptionedButton(panel, name, caption);
        OnClick(button, [&home, onClick = onClick] { (home.*onClick)(); });
        // The unread-message badge sits on the button that opens the messages,
        // which keeps its face under it.
        // The video count is the video button's.
        if (onClick == &MainMenuCenterScript::WatchVedio)
            home.TvCount = &LabelChild(button, "TvCount");
        if (onClick == &MainMenuCenterScript::OnMessageButtonClicked) {
            button.AddComponent<engine::Image>().color = kButtonFace;
            home.MszImg = &Badge(button, "MszImg", {70, 30, 0});
        }
    }
    return home;
}

MainMenu& BuildMainMenu(engine::GameObject& parent, engine::Vector2 size) {
    auto& root = Child(parent, "MainPanel");
    root.GetTransform().rectSize = size;
    auto& menu = root.AddComponent<MainMenu>();

    auto& top = Child(root, "TopBar");
    // Each amount follows its icon.
    const auto icon = [&top](const char* name, std::string_view picture) {
        auto& object = Child(top, name);
        object.GetTransform().rectSize = {40, 40};
        object.AddComponent<engine::Image>().sprite = store::Picture(picture);
    };
    icon("CoinIcon", store::kCoinPicture);
    menu.ChipsText = &LabelChild(top, "ChipsText");
    icon("GemIcon", store::kGemPicture);
    menu.GemsText = &LabelChild(top, "GemsText");
    menu.NameText = &LabelChild(top, "NameText");
    menu.ShopCountText = &LabelChild(top, "ShopCountText");
    menu.DeckCountText = &LabelChild(top, "DeckCountText");
    auto& info = Child(top, "InfoButton", false);
    info.AddComponent<engine::Image>();
    OnClick(info, [&menu] { menu.onInfoButtonClick(); });
    menu.infoButton = &info;
    OnClick(CaptionedButton(top, "ArenaButton", "Arenas"), [&menu] { menu.onArenaClick(); });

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
    BuildHomePanel(center);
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

    auto& bar = Child(root, "BottomBar");
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    const struct {
        const char* name;
        const char* caption;
        engine::Ref<engine::Toggle>& field;
        engine::Ref<engine::GameObject>* badge;
        void (MainMenu::*onChange)(bool);
    } toggles[] = {
        {"GemsToggle", "Gems", menu.gemsStoreBtnToggle, &menu.gemsBtnIcon,
         &MainMenu::OnOpenGemsPanleToggleChanged},
        {"StoreToggle", "Shop", menu.storeBtnToggle, &menu.storeBtnIcon,
         &MainMenu::OnStoreBtnToggleChanged},
        {"MenuToggle", "Home", menu.menuBtnToggle, nullptr, &MainMenu::OnMenuBtnToggleChanged},
        {"DeckToggle", "Deck", menu.deckBtnToggle, &menu.deckBtnIcon,
         &MainMenu::OnDeckBtnToggleChanged},
        {"SpellToggle", "Spells", menu.SpellBtnToggle, &menu.spellBtnIcon,
         &MainMenu::OnOpenSpellPanleToggleChanged},
    };
    for (const auto& t : toggles) {
        auto& object = CaptionedButton(bar, t.name, t.caption);
        object.AddComponent<LayoutElement>();
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.SetGroup(&group);
        toggle.onValueChanged.Add(
            [&menu, onChange = t.onChange](bool on) { (menu.*onChange)(on); });
        t.field = &toggle;
        if (t.badge != nullptr)
            *t.badge = &Badge(object, "Badge", {60, 40, 0});
    }
    // The home panel is the one shown first.
    menu.menuBtnToggle->SetIsOnWithoutNotify(true);
    if (auto* layout = menu.menuBtnToggle->GetComponent<LayoutElement>())
        layout->flexibleWidth = 0.3f;
    return menu;
}

}  // namespace mavrel
