/*
 * Builds the object trees of the lobby popups, their list rows, the friends list and the
 * notification banner in code. The small helpers at the top create, place and caption nodes; a
 * builder adds its script component, makes the children and stores them in the script's reference
 * fields, and routes clicks back to the script through lambdas. Popups are built into objects that
 * the host already holds, whereas rows are registered as templates and named to the lists by the
 * same constants. Those templates have to be registered before a list asks for a row.
 */
#include "ui/meta/MetaTemplates.h"

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/AchievementScript.h"
#include "ui/meta/BattleReportScript.h"
#include "ui/meta/GameMessageScript.h"
#include "ui/meta/InfiniteInviteListPopulator.h"
#include "ui/meta/InfiniteItemBehavior.h"
#include "ui/meta/InfiniteLeaderBoardListPopulator.h"
#include "ui/meta/InviteFrienItemUI.h"
#include "ui/meta/InviteFriendDialog.h"
#include "ui/meta/InviteFriendNewUI.h"
#include "ui/meta/LeaderBoardContent.h"
#include "ui/meta/NotificationManager.h"
#include "ui/meta/ProfileScreenScript.h"
#include "ui/meta/SettingScreenScript.h"

#include <functional>
#include <tuple>

namespace mavrel {

namespace {

// Each row name is used twice, to register the template and to tell the list which one to
// instantiate, so both sides stay in step when a name changes here.
constexpr const char* kLeaderBoardRow = "LeaderBoardContent";
constexpr const char* kInviteFriendRow = "InviteFrienItemUI";
constexpr const char* kAchievementRow = "AchievementContent";
constexpr const char* kGameMessageRow = "GameMsgContent";
constexpr const char* kBattleReportRow = "BattleReportContent";
constexpr const char* kInviteListRow = "InviteFrndItem";
// The order matters: BuildBattleReportRow appends one label per name to each side's list, so index
// 0 is "Trail" and index 5 is "High Card".
constexpr const char* kHandNames[] = {"Trail", "Pure Sequence", "Sequence",
                                      "Color", "Pair",          "High Card"};
// A battle report row: its texts and pictures, then both sides' hands.
constexpr engine::Vector2 kHandCell{190, 100};
constexpr float kHandHeading = 44;
constexpr float kBattleReportRowHeight = 900;

engine::GameObject& Node(engine::GameObject& parent, const char* name, bool active = true) {
    auto& child = parent.GetEngine().CreateObject(name, &parent);
    // Parts that depend on data are created inactive and wait for their script to show them.
    child.SetActive(active);
    return child;
}

engine::Label& TextNode(engine::GameObject& parent, const char* name) {
    return Node(parent, name).AddComponent<engine::Label>();
}

engine::Image& ImageNode(engine::GameObject& parent, const char* name, bool active = true) {
    return Node(parent, name, active).AddComponent<engine::Image>();
}

engine::GameObject& ButtonNode(engine::GameObject& parent, const char* name,
                               std::function<void()> onClick, bool active = true) {
    auto& node = Node(parent, name, active);
    // The callbacks passed in hold plain references to their script, so a button must not outlive
    // the script it calls.
    node.AddComponent<engine::Button>().onClick.Add(std::move(onClick));
    return node;
}

// A popup's list: rows scroll up and down inside a view under the popup's
// close button, its top shown first, and nothing of them is drawn past it.
engine::GameObject& ListView(engine::GameObject& popup, const char* name) {
    auto& node = Node(popup, name);
    auto& view = node.AddComponent<engine::ScrollView>();
    view.horizontal = false;
    // Both callers replace this size with 640 by 1300, together with the size of the node itself.
    view.viewportSize = {620, 1000};
    view.SetNormalizedPosition({0, 1});
    return node;
}

// A button that reads `caption`, the game's word for what it does.
engine::GameObject& CaptionedNode(engine::GameObject& parent, const char* name, const char* caption,
                                  std::function<void()> onClick, bool active = true) {
    auto& node = ButtonNode(parent, name, std::move(onClick), active);
    // The caption is a child label, so a caller that wants another font size has to look it up
    // under the returned button, as the settings pages do.
    TextNode(node, "Label").text = caption;
    return node;
}

// Places `object` at `at` (from its parent's centre, y up) with the size `size`.
engine::GameObject& Place(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
    auto& transform = object.GetTransform();
    // Any earlier depth is lost, since z is set to 0. As positions count from the parent's centre,
    // an object at x 100 with width 40 covers 80 to 120.
    transform.localPosition = {at.x, at.y, 0};
    transform.rectSize = size;
    return object;
}

// A popup's top line: its title beside the close button, and the popup's
// rows from under it down.
constexpr float kTopLineY = 700;
constexpr int kTitleFontSize = 44;
constexpr int kRowFontSize = 30;

// A popup's close button, marked with a cross: like the host's other cross stands at their top
// right corner.
engine::GameObject& CloseNode(engine::GameObject& popup, std::function<void()> onClick) {
    return Place(CaptionedNode(popup, "CloseButton", "X", std::move(onClick)), {400, kTopLineY},
                 {100, 100});
}

// A popup's title at its top, so the player knows which screen he is on.
engine::Label& TitleNode(engine::GameObject& popup, const char* title) {
    auto& label = TextNode(popup, "Title");
    label.text = title;
    label.fontSize = kTitleFontSize;
    // The title covers x -320 to 320 and the close button 350 to 450, which leaves 30 between
    // them; a wider title would run into the button.
    Place(label.Object(), {0, kTopLineY}, {640, 100});
    return label;
}

// A text of one line at a place of its own.
engine::Label& PlacedText(engine::GameObject& parent, const char* name, engine::Vector2 at,
                          engine::Vector2 size, int fontSize = kRowFontSize) {
    // The label is a node of its own, so callers can hang further parts on it, such as the gem
    // beside a reward or the trophy beside a count.
    auto& label = TextNode(parent, name);
    label.fontSize = fontSize;
    Place(label.Object(), at, size);
    return label;
}

// A picture that stands for what a row is about while no texture is there.
engine::Image& StandInNode(engine::GameObject& parent, const char* name, engine::StandIn standIn,
                           engine::Vector2 at, engine::Vector2 size) {
    auto& image = ImageNode(parent, name);
    image.standIn = std::move(standIn);
    Place(image.Object(), at, size);
    return image;
}

}  // namespace

// Serves both as the template of the friends' rows and as the player's own row in
// BuildLeaderBoardList. It sets the row's size but not its position, which is left to whoever
// creates the row.
LeaderBoardContent& BuildLeaderBoardRow(engine::GameObject& row) {
    auto& content = row.AddComponent<LeaderBoardContent>();
    content.name = &TextNode(row, "Name");
    content.rank = &TextNode(row, "Rank");
    content.money = &TextNode(row, "Money");
    content.onlineGo = &ImageNode(row, "OnlineDot");
    content.UserImage = &ImageNode(row, "UserImage");
    CaptionedNode(row, "Challenge", "Challenge", [&content] { content.onChallengeBtnClick(); });
    row.GetTransform().rectSize = {600, 100};
    return content;
}

InfiniteLeaderBoardListPopulator& BuildLeaderBoardList(engine::GameObject& popup) {
    auto& list = popup.AddComponent<InfiniteLeaderBoardListPopulator>();
    list.rootPanel = &popup;
    list.rowTemplate = kLeaderBoardRow;
    // Equal to the row height set in BuildLeaderBoardRow; the two have to change together.
    list.itemHeight = 100;
    CloseNode(popup, [&list] { list.OnCrossButtonClicked(); });
    // The player's own row under the title, his friends' list under it; each
    // has its place, so neither covers the close button.
    list.myInfoGo = &BuildLeaderBoardRow(Node(popup, "MyInfo", false));
    Place(list.myInfoGo->Object(), {0, 560}, {600, 100});
    // The view covers y 450 down to -650. The player's row above it ends at 510, and the close
    // button's lower edge is at 650, so the three stay apart.
    auto& viewNode = Place(Node(popup, "ScrollView"), {0, -100}, {600, 1100});
    auto& view = viewNode.AddComponent<engine::ScrollView>();
    view.horizontal = false;
    view.viewportSize = {600, 1100};
    // The new scroll position is not passed on: onMove takes no argument and has the view through
    // list.scrollView, set just below.
    view.onValueChanged.Add([&list](engine::Vector2) { list.onMove(); });
    list.scrollView = &view;
    auto& content = Node(viewNode, "Content");
    // The content has no rows yet and so starts without height.
    content.GetTransform().rectSize = {600, 0};
    list.listParent = &content;
    TitleNode(popup, "Leaderboard");
    // Until Facebook is linked the list is empty: the panel says why.
    auto& hint = PlacedText(popup, "LoginHint", {0, 120}, {720, 120});
    hint.text = "Log in with Facebook to see how you rank among your friends";
    // The hint and the login button both start hidden and are handed to the list, which can then
    // show them as the account's state requires. The hint ends at y 60 and the button begins at
    // 15, so they can be up together.
    hint.Object().SetActive(false);
    list.loginHint = &hint.Object();
    list.LoginPannel = &Place(CaptionedNode(
                                  popup, "LoginPannel", "Login with Facebook",
                                  [&list] { list.OnFBLoginBtnClick(); }, false),
                              {0, -40}, {440, 110});
    return list;
}

// Lays the settings out from top to bottom with one running y, so a row added or removed moves all
// that follow. The switches and the text pages come from two small tables, while the account and
// language rows are written out because each differs.
SettingScreenScript& BuildSettingScreen(engine::GameObject& popup) {
    auto& screen = popup.AddComponent<SettingScreenScript>();
    CloseNode(popup, [&screen] { screen.OnCrossButtonClicked(); });
    TitleNode(popup, "Settings");
    // One switch as data: the node's name and caption, the screen's field that receives the
    // toggle, the handler for the new value and the handler that gets the state label.
    struct Switch {
        const char* name;
        const char* caption;
        engine::Ref<engine::Toggle> SettingScreenScript::*toggle;
        void (SettingScreenScript::*changed)(bool);
        void (SettingScreenScript::*clicked)(engine::Label&);
    };
    const Switch switches[] = {
        {"MusicButton", "Music", &SettingScreenScript::MusicButton,
         &SettingScreenScript::OnMusicToggleChanged, &SettingScreenScript::OnMusicButtonClicked},
        {"SfxButton", "Sound Effects", &SettingScreenScript::SfxButton,
         &SettingScreenScript::OnSfxToggleChanged, &SettingScreenScript::OnSfxButtonClicked},
        {"PushUpdateButton", "Notifications", &SettingScreenScript::PushUpdateButton,
         &SettingScreenScript::OnPushUpdateToggleChanged,
         &SettingScreenScript::OnPushUpdateButtonClicked},
    };
    // Rows from under the title down, one pitch apart.
    constexpr float kPitch = 110;
    // Starts at 560 and drops 110 a row: switches at 560, 450 and 340, Google at 230, Facebook at
    // 120, language at 10, pages from -100 to -430 and the version at -540. Rows are 90 high, so
    // 20 stays free between them.
    float y = kTopLineY - 140;
    const engine::Vector2 wide{640, 90};
    for (const auto& s : switches) {
        // A switch as wide as the rows: what it switches and its state at the
        // right, both kept whichever it is. The state's word says it, so no
        // check box beside them.
        auto& node = Place(Node(popup, s.name), {0, y}, wide);
        auto& toggle = node.AddComponent<engine::Toggle>();
        toggle.checkBox = false;
        PlacedText(node, "Caption", {-40, 0}, {360, 70}).text = s.caption;
        auto& label = PlacedText(node, "StateText", {240, 0}, {120, 70});
        // The entry s is copied, since its table is a local that is gone by the time a toggle
        // changes; screen and label are components of the popup and can be held by reference. The
        // handler for the value runs before the one that gets the label.
        toggle.onValueChanged.Add([&screen, &label, s](bool on) {
            (screen.*s.changed)(on);
            (screen.*s.clicked)(label);
        });
        // Writes through the member pointer: for the first entry this sets screen.MusicButton.
        screen.*s.toggle = &toggle;
        y -= kPitch;
    }
    // The accounts: what each is, its state once, and for Google the button
    // that signs in or out.
    auto& googleRow = Place(Node(popup, "GoogleRow"), {-130, y}, {380, 90});
    PlacedText(googleRow, "Caption", {-110, 0}, {160, 70}).text = "Google:";
    screen.GoogleBtnText = &PlacedText(googleRow, "GoogleBtnText", {90, 0}, {220, 70});
    auto& google = Place(
        ButtonNode(popup, "GoogleButton", [&screen] { screen.OnGoogleSignInButtonClicked(); }),
        {200, y}, {240, 90});
    // Two labels belong to Google: GoogleBtnText in the row tells the state, while this one is the
    // word on the button.
    screen.GoogleActionText = &TextNode(google, "Label");
    screen.GoogleActionText->text = "Sign in";
    screen.GoogleActionText->fontSize = kRowFontSize;
    y -= kPitch;
    // A plain node despite its name: it has no click handler and shows just the account's state.
    auto& facebook = Place(Node(popup, "FacebookButton"), {-130, y}, {380, 90});
    PlacedText(facebook, "Caption", {-100, 0}, {180, 70}).text = "Facebook:";
    screen.FbBtnText = &PlacedText(facebook, "FbBtnText", {100, 0}, {220, 70});
    y -= kPitch;
    auto& language =
        Place(ButtonNode(popup, "LanguageButton", [&screen] { screen.OnLanguageButtonClicked(); }),
              {0, y}, wide);
    // No field of the screen is set to this label. It is marked by its tag under LanguageButton,
    // so the tag has to stay when the label is changed.
    PlacedText(language, "TypeText", {100, 0}, {200, 70}).Object().SetTag("TypeText");
    PlacedText(language, "Caption", {-80, 0}, {200, 70}).text = "Language:";
    screen.LanguageButton = &language;
    y -= kPitch;
    // One page button as data: the node's name, its caption and the screen's method that opens the
    // page.
    struct Page {
        const char* name;
        const char* caption;
        void (SettingScreenScript::*open)();
    };
    const Page pages[] = {
        {"HelpAndSupport", "Help And Support", &SettingScreenScript::OnHelpAndSupportClicked},
        {"HowToPlay", "How To Play", &SettingScreenScript::HowToPlay},
        {"PrivacyPolicies", "Privacy Policies", &SettingScreenScript::PrivacyPolicies},
        {"TermAndCondition", "Term And Condition", &SettingScreenScript::TermAndCondition},
    };
    for (const auto& page : pages) {
        // Copies just the method pointer out of the entry, because the table ends with this
        // function while the button lives on.
        auto& node = Place(CaptionedNode(popup, page.name, page.caption,
                                         [&screen, open = page.open] { (screen.*open)(); }),
                           {0, y}, wide);
        // CaptionedNode has just made this label, so the result is used without a null check.
        node.GetComponentInChildren<engine::Label>(true)->fontSize = kRowFontSize;
        y -= kPitch;
    }
    screen.appVersion = &PlacedText(popup, "AppVersion", {0, y}, {640, 60}, 24);
    return screen;
}

ProfileScreenScript& BuildProfileScreen(engine::GameObject& popup) {
    auto& screen = popup.AddComponent<ProfileScreenScript>();
    CloseNode(popup, [&screen] { screen.OnCrossButtonClicked(); });
    TitleNode(popup, "Profile");
    // Whose profile it is: his picture (his stand-in while it is the default
    // one) over his name as the header writes it.
    screen.avatar =
        &StandInNode(popup, "Avatar", engine::StandIn::Avatar(""), {0, 510}, {200, 200});
    screen.playerName = &PlacedText(popup, "PlayerName", {0, 360}, {720, 70}, 38);
    // Each value in a row after the words that say what it counts.
    auto& rows = Place(Node(popup, "Statistics"), {0, -40}, {800, 7 * 90});
    // Builds one line and returns its value label for the screen to fill. For "WinRatio" the line
    // is named "WinRatioRow" and holds a "Caption" and a "WinRatio" label. The caption covers x
    // -390 to 30 and the value 110 to 390, both within the line's 800.
    const auto row = [&rows](const char* name, const char* caption) -> engine::Label& {
        auto& line = Node(rows, (std::string(name) + "Row").c_str());
        line.GetTransform().rectSize = {800, 80};
        auto& words = TextNode(line, "Caption");
        words.text = caption;
        words.fontSize = kRowFontSize;
        words.Object().GetTransform().localPosition = {-180, 0, 0};
        words.Object().GetTransform().rectSize = {420, 70};
        auto& value = TextNode(line, name);
        value.fontSize = kRowFontSize;
        value.Object().GetTransform().localPosition = {250, 0, 0};
        value.Object().GetTransform().rectSize = {280, 70};
        return value;
    };
    screen.cardsUnlock = &row("CardsUnlock", "Cards Unlocked");
    screen.winRatio = &row("WinRatio", "Win Ratio");
    // The one value that starts with a placeholder; the other six get no text here.
    screen.winRatio->text = "-";
    screen.winStreak = &row("WinStreak", "Win Streak");
    screen.totalWinnings = &row("TotalWinnings", "Total Winnings");
    screen.trailPercentage = &row("TrailPercentage", "Trail Percentage");
    screen.challengeWin = &row("ChallengeWin", "Challenges Won");
    screen.challengeLost = &row("ChallengeLost", "Challenges Lost");
    return screen;
}

AchievementContent& BuildAchievementRow(engine::GameObject& row) {
    auto& content = row.AddComponent<AchievementContent>();
    // A trophy at the left; the name over what it asks; at the right what
    // the row's state calls for: its reward and claim button, the claimed
    // mark or the locked bar.
    StandInNode(row, "Icon", engine::StandIn::Of(engine::StandIn::Kind::Trophy), {-330, 0},
                {100, 100});
    // The heading covers x -270 to 150, between the icon, which ends at -280, and the reward's
    // column, which begins beyond it.
    content.HeadingText = &PlacedText(row, "HeadingText", {-60, 40}, {420, 44});
    content.DescriptionText = &PlacedText(row, "DescriptionText", {-60, 0}, {420, 40}, 24);
    auto& reward = PlacedText(row, "RewardText", {270, -45}, {200, 40}, 24);
    // The gem is a child of the reward label and so moves and hides with it. Its offset puts it at
    // x 150 of the row, just left of the label, which starts at 170.
    StandInNode(reward.Object(), "Gem", engine::StandIn::Of(engine::StandIn::Kind::Gem), {-120, 0},
                {36, 36});
    content.rewardText = &reward;
    // The claim button, the claimed mark and the locked bar all start hidden, so a fresh row shows
    // no state until its script picks one. The button's lower edge at y -15 stays clear of the
    // reward, whose top is at -25.
    content.Claim =
        &Place(CaptionedNode(
                   row, "Claim", "Claim", [&content] { content.OnClaimButtonClicked(); }, false),
               {280, 20}, {180, 70});
    // The claimed and locked marks: a word, and a greyed bar with its padlock.
    auto& claimed = Place(Node(row, "Claimed", false), {280, 0}, {200, 60});
    PlacedText(claimed, "Text", {0, 0}, {200, 60}).text = "Claimed";
    content.Claimed = &claimed;
    auto& locked = ImageNode(row, "IncompleteFillBar", false);
    locked.color = {0.45f, 0.45f, 0.5f, 1};
    Place(locked.Object(), {-60, -45}, {420, 24});
    // Placed from the bar's centre, not the row's: 280 here is x 220 in the row, past the bar's
    // right end at 150. As children, the padlock and the word appear and vanish with the bar.
    StandInNode(locked.Object(), "Padlock", engine::StandIn::Of(engine::StandIn::Kind::LockedSlot),
                {280, 0}, {50, 50});
    PlacedText(locked.Object(), "Text", {370, 0}, {120, 50}, 24).text = "Locked";
    content.incompleteFillBar = &locked.Object();
    row.GetTransform().rectSize = {800, 150};
    return content;
}

AchievementScript& BuildAchievementScreen(engine::GameObject& popup) {
    auto& screen = popup.AddComponent<AchievementScript>();
    CloseNode(popup, [&screen] { screen.OnCrossButtonClicked(); });
    TitleNode(popup, "Achievements");
    // The rows hang from the top of the room under the title.
    auto& room = Place(Node(popup, "ScrollView"), {0, -80}, {800, 1260});
    auto& panel = Node(room, "ScrollPanel");
    panel.GetTransform().rectSize = {800, 0};
    screen.ScrollPanel = &panel;
    screen.rowTemplate = kAchievementRow;
    // Equal to the height that BuildAchievementRow gives its row; the two have to change together.
    screen.rowTemplateHeight = 150;
    return screen;
}

GameMsgContent& BuildGameMessageRow(engine::GameObject& row) {
    auto& content = row.AddComponent<GameMsgContent>();
    // The background image sits on the row object itself, so it takes the row's size and needs no
    // placing.
    content.background = &row.AddComponent<engine::Image>();
    content.headingText = &TextNode(row, "HeadingText");
    content.descriptionText = &TextNode(row, "DescriptionText");
    content.dateText = &TextNode(row, "DateText");
    // The picture and the link button start hidden, so a message without them needs no further
    // step; the three texts are active from the start.
    content.msgImg = &ImageNode(row, "MsgImg", false);
    auto& button = ButtonNode(
        row, "MsgBtn", [&content] { content.OnUrlButtonClicked(); }, false);
    content.MsgBtn = &button;
    content.MsgBtnText = &TextNode(button, "Text");
    row.GetTransform().rectSize = {600, 100};
    return content;
}

GameMessageScript& BuildGameMessageScreen(engine::GameObject& popup) {
    auto& screen = popup.AddComponent<GameMessageScript>();
    CloseNode(popup, [&screen] { screen.OnCrossButtonClicked(); });
    TitleNode(popup, "Messages");
    // The banner under the title, over the list once it is there.
    auto& banner = ButtonNode(
        popup, "Banner", [&screen] { screen.onBannerClick(); }, false);
    // With the title line at 700 the banner's centre is at 530 and its upper edge at 630, below
    // the close button, which ends at 650.
    Place(banner, {0, kTopLineY - 170}, {600, 200});
    screen.bannerGo = &banner;
    // The banner's picture fills the button, which then needs no caption.
    auto& picture = ImageNode(banner, "BannerImage");
    picture.Object().GetTransform().rectSize = {600, 200};
    screen.bannerImage = &picture;
    // The rows run down from the top of a list that fills the popup under
    // its title and scroll inside it.
    auto& view = Place(ListView(popup, "ViewPort"), {0, -80}, {640, 1300});
    // Place sets only the node's size. The view keeps a size of its own, so both have to be given
    // the same values.
    view.GetComponent<engine::ScrollView>()->viewportSize = {640, 1300};
    screen.viewPort = &view;
    auto& panel = Node(view, "ScrollPanel");
    panel.GetTransform().rectSize = {600, 0};
    screen.ScrollPanel = &panel;
    screen.gameMsgItem = kGameMessageRow;
    // The holder is hidden while its text child stays active, so switching the holder alone shows
    // or hides the message.
    auto& none = Node(popup, "NoMsgText", false);
    TextNode(none, "Text").text = "no messages";
    screen.noMsgtext = &none;
    return screen;
}

// Builds one battle's row from the top down: names and score, the pictures with their trophies,
// both tables of hands and the replay button. Positions derive from the row's height, so with 900
// the upper edge is at 450, the top line at 410 and the pictures at 290.
BattleReportContent& BuildBattleReportRow(engine::GameObject& row) {
    auto& content = row.AddComponent<BattleReportContent>();
    // The top line: whom the battle was against, how it ended and its score.
    const float top = kBattleReportRowHeight / 2;
    content.opponentName = &PlacedText(row, "OpponentName", {-150, top - 40}, {270, 50});
    content.resultText = &PlacedText(row, "ResultText", {90, top - 40}, {170, 50});
    content.scoreText = &PlacedText(row, "ScoreText", {230, top - 40}, {110, 50});
    // Both players' pictures side by side, the player's own on the left,
    // each over his trophy total and the trophies won between them.
    const float pictures = top - 160;
    content.MyVcard =
        &StandInNode(row, "MyVcard", engine::StandIn::Avatar(""), {-190, pictures}, {140, 140});
    content.oppVcard =
        &StandInNode(row, "OppVcard", engine::StandIn::Avatar(""), {190, pictures}, {140, 140});
    // Each total stands 20 to the right of its picture's centre to make room for the trophy added
    // below. For the player the trophy starts at x -275 and the count ends at -110, which is
    // roughly centred under the picture at -190.
    content.myTotalTrophy = &PlacedText(row, "MyTotalTrophy", {-170, pictures - 105}, {120, 44});
    content.oppTotalTrophy = &PlacedText(row, "OppTotalTrophy", {210, pictures - 105}, {120, 44});
    content.wonTrophy = &PlacedText(row, "WonTrophy", {20, pictures}, {120, 44});
    // The trophy counts follow a trophy, so none reads as a bare number; it
    // stands left of the count's room, clear of its digits.
    for (auto* count :
         {content.myTotalTrophy.Get(), content.oppTotalTrophy.Get(), content.wonTrophy.Get()})
        StandInNode(count->Object(), "Trophy", engine::StandIn::Of(engine::StandIn::Kind::Trophy),
                    {-85, 0}, {40, 40});
    // Each side's hands in three columns, every count under its hand's name:
    // the player's own table above the opponent's, each under a heading that
    // says whose it is, as the two would otherwise be told apart by order only.
    content.myHandsHeading = &PlacedText(row, "MyHandsHeading", {}, {400, kHandHeading});
    content.myHandsHeading->text = "You";
    // The text is left unset here, unlike the player's fixed "You"; the row's script holds the
    // reference to fill in.
    content.oppHandsHeading = &PlacedText(row, "OppHandsHeading", {}, {400, kHandHeading});
    // The running upper edge of what comes next, starting at 155. The player's heading is centred
    // at 133 and his grid covers 111 to -89; the opponent's heading is centred at -121 and his
    // grid covers -143 to -343. The replay button's upper edge is at -370, so anything taller here
    // would reach it.
    float hands = pictures - 135;
    // Each entry holds pointers, so although the tuple itself is copied, labels still leads to the
    // list inside content and the loop fills that list directly.
    for (auto [side, labels, heading] :
         {std::tuple{"MyHands", &content.myCardSetCount, content.myHandsHeading.Get()},
          std::tuple{"OppHands", &content.oppCardSetCount, content.oppHandsHeading.Get()}}) {
        heading->Object().GetTransform().localPosition = {0, hands - kHandHeading / 2, 0};
        hands -= kHandHeading;
        auto& grid = Node(row, side).AddComponent<engine::GridLayout>();
        // Six hands in three columns make two lines, which is where the 3 and the 2 in the size
        // below come from. A seventh name would need a third line and more height in the row.
        grid.columns = 3;
        grid.cellSize = kHandCell;
        // The position is the grid's centre, so it lies one cell height, half of the two lines,
        // below the running edge.
        Place(grid.Object(), {0, hands - kHandCell.y}, {3 * kHandCell.x, 2 * kHandCell.y});
        hands -= 2 * kHandCell.y + 10;
        for (const char* hand : kHandNames) {
            auto& label = TextNode(grid.Object(), hand);
            label.text = hand;
            label.fontSize = 22;
            // The cell centres its name; the count stands in the cell's lower part.
            auto& count = TextNode(label.Object(), "Count");
            count.text = "0";
            count.fontSize = 28;
            // In a cell of 190 by 100 the count is centred at y -32 and 34 high, covering -15 to
            // -49, which keeps it inside the cell and under the name.
            Place(count.Object(), {0, -kHandCell.y * 0.32f}, {kHandCell.x, kHandCell.y * 0.34f});
            // The list gets the label with the hand's name, not the number; the number is reached
            // through that label's "Count" child.
            labels->emplace_back(&label);
        }
    }
    content.replayButton =
        &ButtonNode(row, "ReplayButton", [&content] { content.OnReplayButtonClicked(); });
    // With half the row's height at 450 the centre is at -405, and the button covers -370 to -440,
    // just inside the row's lower edge.
    Place(*content.replayButton, {0, -top + 45}, {220, 70});
    row.GetTransform().rectSize = {600, kBattleReportRowHeight};
    return content;
}

BattleReportScript& BuildBattleReportScreen(engine::GameObject& popup) {
    auto& screen = popup.AddComponent<BattleReportScript>();
    CloseNode(popup, [&screen] { screen.OnCrossButtonClicked(); });
    TitleNode(popup, "Battle Report");
    // The list fills the popup under its title.
    auto& view = Place(ListView(popup, "ScrollView"), {0, -80}, {640, 1300});
    view.GetComponent<engine::ScrollView>()->viewportSize = {640, 1300};
    auto& panel = Node(view, "ScrollPanel");
    panel.GetTransform().rectSize = {600, 0};
    screen.scrollPanel = &panel;
    screen.battleReportElement = kBattleReportRow;
    // The same constant sizes the row in BuildBattleReportRow, so the list's step and the row's
    // real height cannot differ.
    screen.rowTemplateHeight = kBattleReportRowHeight;
    auto& none = Node(popup, "NoBattleMsg", false);
    TextNode(none, "Text").text = "no battles";
    screen.noBattleMsg = &none;
    return screen;
}

InfiniteItemBehavior& BuildFacebookFriendRow(engine::GameObject& row) {
    auto& item = row.AddComponent<InfiniteItemBehavior>();
    item.backgroundSprite = &row.AddComponent<engine::Image>();
    item.thisCollider = &row.AddComponent<engine::BoxCollider>();
    auto& name = TextNode(row, "UserName");
    // The one label stands in both fields, so text written through either shows in the same place.
    item.userName = &name;
    item.label = &name;
    item.status = &ImageNode(row, "Status");
    item.userImage = &Node(row, "UserImage").AddComponent<engine::RawImage>();
    return item;
}

InviteFrndItem& BuildInviteListRow(engine::GameObject& row) {
    auto& item = row.AddComponent<InviteFrndItem>();
    item.UserName = &TextNode(row, "UserName");
    item.UserLevel = &TextNode(row, "UserLevel");
    item.UserImage = &ImageNode(row, "UserImage");
    ButtonNode(row, "Invite", [&item] { item.InviteFriends(); });
    row.AddComponent<engine::Button>();
    row.GetTransform().rectSize = {600, 100};
    return item;
}

// Unlike in the popups, the list script sits on the inner list node, not on the root. It therefore
// gets the panel as rootPanel, the scroll view around it and its own node as listParent.
InfiniteInviteListPopulator& BuildInviteListPanel(engine::GameObject& parent) {
    auto& panel = Node(parent, "InviteListPanel");
    auto& viewNode = Node(panel, "ScrollView");
    auto& view = viewNode.AddComponent<engine::ScrollView>();
    view.horizontal = false;
    auto& listNode = Node(viewNode, "List");
    listNode.GetTransform().rectSize = {600, 0};
    auto& list = listNode.AddComponent<InfiniteInviteListPopulator>();
    view.onValueChanged.Add([&list](engine::Vector2) { list.onMove(); });
    list.scrollView = &view;
    list.listParent = &listNode;
    list.rootPanel = &panel;
    list.rowTemplate = kInviteListRow;
    ButtonNode(panel, "CloseButton", [&list] { list.onCloseButtonClicked(); });
    return list;
}

// Fills in a dialog whose component already exists, so it works on the dialog's own object and
// returns nothing. Its buttons hold the dialog by reference.
void BuildInviteFriendDialog(InviteFriendDialog& dialog) {
    auto& root = dialog.Object();
    dialog.friendsListGrid = &Node(root, "FriendsListGrid");
    auto& holder = Node(root, "SearchButtonHolder");
    dialog.searchButtonHolder = &holder;
    auto& search = ButtonNode(holder, "SearchButton", [&dialog] { dialog.OnSearchClicked(); });
    // The search node is a button and an input field at once, so the same object takes the tap and
    // the typed text.
    search.AddComponent<engine::InputField>();
    dialog.searchButton = &search;
    dialog.cancelButton = &ButtonNode(root, "CancelButton", [&dialog] { dialog.OnCloseClicked(); });
    dialog.sendInviteButton =
        &ButtonNode(root, "SendInviteButton", [&dialog] { dialog.OnSendInviteClicked(); });
    dialog.scrollHolder = &Node(root, "ScrollHolder");
    dialog.BGtop = &Node(root, "BGtop");
    dialog.BGbottom = &Node(root, "BGbottom");
    dialog.leaderBoardHeader = &Node(root, "LeaderBoardHeader");
    auto* parent = root.Parent();
    // The dimming layer becomes the dialog's sibling where there is a parent, so it is not tied to
    // the dialog's own position and active state. A dialog at the root of its tree has no parent
    // to share and gets the layer as a child.
    auto& bg = parent != nullptr ? Node(*parent, "TransparentBG", false)
                                 : Node(root, "TransparentBG", false);
    auto& fade = bg.AddComponent<engine::TweenAlpha>();
    // Switched off so that the layer does not start to fade as soon as it is activated.
    fade.SetEnabled(false);
    dialog.transparentBG = &bg.AddComponent<engine::Image>();
}

// Over every scene's canvas and popup, just under the toast.
constexpr int kNoticeSortingOrder = 990;

// Builds the banner, its two resting places and the two tweens that move it between them, all
// under one node that carries the manager. The banner starts hidden.
NotificationManager& BuildNotificationManager(engine::GameObject& canvas) {
    auto& root = Node(canvas, "NotificationManager");
    auto& manager = root.AddComponent<NotificationManager>();
    auto& top = Node(root, "TopTarget");
    // The upper place is 120 above the lower one, which keeps the position it was created with.
    // That is more than the banner's height of 100, so a slide moves it by more than its own
    // height.
    top.GetTransform().localPosition = {0, 120, 0};
    auto& bottom = Node(root, "BottomTarget");
    manager.notificationTopTweenTarget = &top;
    manager.notificationBottomTweenTarget = &bottom;
    auto& banner = Node(root, "Notification", false);
    // Starts at the upper place, so the first slide in does not jump there from the centre.
    banner.GetTransform().localPosition = top.GetTransform().localPosition;
    // A band of its own, lifted over every canvas as the toast is: it slides
    // over whatever screen is up, a battle's result too, and must read there.
    banner.GetTransform().rectSize = {900, 100};
    banner.AddComponent<engine::Image>().sprite =
        engine::Sprite::Solid(engine::Color{0.08f, 0.10f, 0.18f, 0.92f});
    auto& lift = banner.AddComponent<engine::Canvas>();
    // Without the override a nested canvas would be sorted with its parent; with it, order 990
    // puts the band over, for example, the match-making canvas at 50.
    lift.overrideSorting = true;
    lift.sortingOrder = kNoticeSortingOrder;
    manager.notificaitonObj = &banner;
    manager.notificationText = &TextNode(banner, "NotificationText");
    // Both tweens sit on the same object and are of the same type, so the group number is what
    // tells them apart. They start switched off and wait for the manager.
    for (int group : {NotificationManager::kSlideIn, NotificationManager::kSlideOut}) {
        auto& tween = banner.AddComponent<engine::TweenPosition>();
        tween.SetEnabled(false);
        tween.group = group;
        // Only the end of the slide out is reported, as that is when the banner is gone; the end
        // of the slide in leaves it standing to be read.
        if (group == NotificationManager::kSlideOut)
            tween.onFinished.Add([&manager] { manager.OnTweenFinished(); });
    }
    manager.tweenDuration = 1;
    manager.notificationStayDuration = 3;
    return manager;
}

InviteFrienItemUI& BuildInviteFriendRow(engine::GameObject& row) {
    auto& item = row.AddComponent<InviteFrienItemUI>();
    item.nameText = &TextNode(row, "Name");
    item.levelText = &TextNode(row, "Level");
    item.FriendPic = &ImageNode(row, "FriendPic");
    // The two presence marks and the two action marks start hidden, so the row claims nothing
    // about a friend until its script has been given one.
    item.onlineObj = &Node(row, "Online", false);
    item.offlineObj = &Node(row, "Offline", false);
    item.challangeObj = &Node(row, "Challenge", false);
    item.inviteObj = &Node(row, "Invite", false);
    // The whole row is the button; the challenge and invite objects are marks without handlers of
    // their own, so a tap anywhere ends in the one onClick.
    row.AddComponent<engine::Button>().onClick.Add([&item] { item.onClick(); });
    row.GetTransform().rectSize = {600, 100};
    return item;
}

InviteFriendNewUI& BuildInviteFriendList(engine::GameObject& screen) {
    auto& view = screen.AddComponent<engine::ScrollView>();
    view.horizontal = false;
    // matchMakingScript stays null here: the match-making canvas sets it after it has instantiated
    // this screen, so the list can also exist without one.
    auto& list = screen.AddComponent<InviteFriendNewUI>();
    list.rowTemplate = kInviteFriendRow;
    list.scrollView = &view;
    view.onValueChanged.Add([&list](engine::Vector2) { list.onMove(); });
    auto& content = Node(screen, "Content");
    content.GetTransform().rectSize = {600, 0};
    list.listParent = &content;
    list.scrollBarImage = &ImageNode(screen, "ScrollBar");
    // The thumb is made under the bar's parent and is thus its sibling, not its child. Hiding or
    // moving the bar does not affect it, so both have to be handled.
    list.scrollThumbImage = &ImageNode(*list.scrollBarImage->Object().Parent(), "Thumb");
    auto& field = Node(screen, "Search").AddComponent<engine::InputField>();
    // The new text is not passed on; OnInputChange takes no argument and has the field through
    // list.input.
    field.onValueChanged.Add([&list](const std::string&) { list.OnInputChange(); });
    list.input = &field;
    auto& none = TextNode(screen, "NoPlayerFoundText");
    // Hides the label's own object, unlike the popups' empty messages, which hide a holder around
    // the text.
    none.Object().SetActive(false);
    list.NoPlayerFoundText = &none;
    list.LoginPannel = &CaptionedNode(
        screen, "LoginPannel", "Login with Facebook", [&list] { list.OnFBLoginBtnClick(); }, false);
    return list;
}

// Builds the two invite options under parent. The friends screen is not created here but handed
// in, so it has to exist already and is merely stored for the Facebook button to lead to.
InviteScreenController& BuildInviteOptionScreen(engine::GameObject& parent,
                                                engine::GameObject& facebookScreen) {
    auto& root = Node(parent, "InviteScreenController");
    auto& controller = root.AddComponent<InviteScreenController>();
    // Nothing in the game opens the option screen: it waits hidden.
    auto& options = Node(root, "InviteOptions", false);
    controller.inviteOptionScreenObj = &options;
    controller.challangeFacbookFriendsObj = &facebookScreen;
    auto& facebook =
        ButtonNode(options, "FacebookButton", [&controller] { controller.onFacebookBtnClicked(); });
    TextNode(facebook, "Text").text = "Facebook";
    auto& whatsApp =
        ButtonNode(options, "WhatsAppButton", [&controller] { controller.onWatsappBtnClicked(); });
    TextNode(whatsApp, "Text").text = "WhatsApp";
    return controller;
}

void BuildMetaPopups(SubScreenPopUps& host) {
    // Pairs each popup object of the host with its builder. The lambdas capture nothing, so they
    // convert to plain function pointers, and they drop the reference that the builders return.
    const std::pair<engine::GameObject*, void (*)(engine::GameObject&)> popups[] = {
        {host.SettingScreen.Get(), [](engine::GameObject& p) { BuildSettingScreen(p); }},
        {host.LeaderBoard.Get(), [](engine::GameObject& p) { BuildLeaderBoardList(p); }},
        {host.ProfileScreen.Get(), [](engine::GameObject& p) { BuildProfileScreen(p); }},
        {host.AchivementScreen.Get(), [](engine::GameObject& p) { BuildAchievementScreen(p); }},
        {host.BattleReportScreen.Get(), [](engine::GameObject& p) { BuildBattleReportScreen(p); }},
        {host.GameMessageScreen.Get(), [](engine::GameObject& p) { BuildGameMessageScreen(p); }},
    };
    for (const auto& [popup, build] : popups) {
        // A host may lack some of the popups; those are skipped and the rest are still built. Each
        // build adds components and children, so it should run once per popup.
        if (popup != nullptr)
            build(*popup);
    }
}

void RegisterMetaTemplates(engine::Engine& engine) {
    // A template's function gets the new row's root object and adds everything to it. The lambda
    // discards the returned script, which a list can fetch from the row by its component type.
    engine.RegisterTemplate(kLeaderBoardRow,
                            [](engine::GameObject& row) { BuildLeaderBoardRow(row); });
    engine.RegisterTemplate(kInviteFriendRow,
                            [](engine::GameObject& row) { BuildInviteFriendRow(row); });
    engine.RegisterTemplate(kAchievementRow,
                            [](engine::GameObject& row) { BuildAchievementRow(row); });
    engine.RegisterTemplate(kGameMessageRow,
                            [](engine::GameObject& row) { BuildGameMessageRow(row); });
    engine.RegisterTemplate(kInviteListRow,
                            [](engine::GameObject& row) { BuildInviteListRow(row); });
    engine.RegisterTemplate(kBattleReportRow,
                            [](engine::GameObject& row) { BuildBattleReportRow(row); });
}

}  // namespace mavrel
