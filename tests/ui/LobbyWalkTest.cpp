// A walk through every control the program's lobby draws, against the test
// server on loopback: on each screen it reaches, every drawn control that
// takes a tap is tapped where it was drawn, and what followed is checked
// against the table below. A control that is not in the table, or whose tap
// changes nothing although the table does not call it inert, fails the walk.
#include "ProgramLobby.h"
#include "app/MainApp.h"
#include "core/CurrentUser.h"
#include "device/FakeNativeWebView.h"
#include "device/FakeOutsideBrowser.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "match/tutorial/Tutorial.h"
#include "testkit/FrameSteps.h"
#include "xmpp/xml/XmlElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

// What a tap on a control must do.
enum class Effect {
    Opens,    // `detail` (an object's path) is shown after the tap
    Closes,   // `detail` is no longer shown
    Sends,    // a request whose first element's namespace and name hold `detail` reaches the server
    Flips,    // the control's own switch changes
    Changes,  // something drawn changes (`detail` says what)
    Toasts,   // the shell's toast shows
    Inert,    // nothing changes, by design (`detail` says why)
    Ends,     // leaves the lobby (`detail` shown after): walked from a fresh lobby of its own
};

struct Row {
    std::string_view screen;
    std::string_view control;  // path from the scene's root
    Effect effect;
    std::string_view detail;
};

// How a screen is reached from the home screen: the controls tapped in turn.
struct Screen {
    std::string_view name;
    std::vector<std::string_view> entry;
    // Shown while the screen is up.
    std::string_view shows;
};

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"home", {}, "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel"},
        {"store",
         {"LobbyCanvas/MainPanel/BottomBar/StoreToggle"},
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel"},
        {"gems",
         {"LobbyCanvas/MainPanel/BottomBar/GemsToggle"},
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/GemsPanel"},
        {"deck",
         {"LobbyCanvas/MainPanel/BottomBar/DeckToggle"},
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel"},
        {"spells",
         {"LobbyCanvas/MainPanel/BottomBar/SpellToggle"},
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/SpellPanel"},
        {"settings",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/SettingButton"},
         "LobbyCanvas/SubScreenPopUps/SettingScreen"},
        {"profile",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ProfileButton"},
         "LobbyCanvas/SubScreenPopUps/ProfileScreen"},
        {"leaderboard",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/LeaderBoardButton"},
         "LobbyCanvas/SubScreenPopUps/LeaderBoard"},
        {"messages",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/MessageButton"},
         "LobbyCanvas/SubScreenPopUps/GameMessageScreen"},
        {"achievements",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/AchievementButton"},
         "LobbyCanvas/SubScreenPopUps/AchivementScreen"},
        {"reports",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/BattleReportButton"},
         "LobbyCanvas/SubScreenPopUps/BattleReportScreen"},
        {"chest",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChestBox/ChestBoxes/"
          "WinChest1"},
         "LobbyCanvas/SubScreenPopUps/WinningChestInfoDialog"},
        {"card class",
         {"LobbyCanvas/MainPanel/BottomBar/DeckToggle",
          "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
          "CardDeckPanel/Container/CardGrid/pairD"},
         "LobbyCanvas/SubScreenPopUps/CardDeckDetail"},
        {"card detail",
         {"LobbyCanvas/MainPanel/BottomBar/SpellToggle",
          "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/SpellPanel/SpellDeckPanel/SpellPanel/"
          "ElementContainer/SpellGridContainer/LockedSpells/spellDeck19"},
         "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"store card",
         {"LobbyCanvas/MainPanel/BottomBar/StoreToggle",
          "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/"
          "InAppUIScript/ScrollPanel/Character/Character1"},
         "LobbyCanvas/SubScreenPopUps/InappCharacterInfoDialog"},
        {"store chest",
         {"LobbyCanvas/MainPanel/BottomBar/StoreToggle",
          "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/"
          "InAppUIScript/ScrollPanel/TreasureChest/Chest1"},
         "LobbyCanvas/SubScreenPopUps/InappChestInfoDialog"},
        {"arenas",
         {"LobbyCanvas/MainPanel/TopBar/ArenaButton"},
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript"},
        {"tournament",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/TournamentButton"},
         "MatchMakingCanvas/TournamentController"},
        {"tournament rules",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/TournamentButton",
          "MatchMakingCanvas/TournamentController/TournamentParentScreen/Info"},
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/Rules"},
        // Joined once, the run stays the player's: the button then opens its
        // progress straight away.
        {"tournament run",
         {"LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/TournamentButton",
          "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament1/"
          "Join"},
         "MatchMakingCanvas/TournamentController/TournamentEnterScreen"},
    };
    return screens;
}

const std::vector<Row>& Table() {
    constexpr auto O = Effect::Opens;
    constexpr auto F = Effect::Flips;
    constexpr auto S = Effect::Sends;
    constexpr auto C = Effect::Changes;
    constexpr auto I = Effect::Inert;
    constexpr auto E = Effect::Ends;
    static const std::vector<Row> rows = {
        // The bottom bar: each toggle chooses its panel.
        {"home", "LobbyCanvas/MainPanel/BottomBar/DeckToggle", F, ""},
        {"home", "LobbyCanvas/MainPanel/BottomBar/GemsToggle", F, ""},
        {"home", "LobbyCanvas/MainPanel/BottomBar/SpellToggle", F, ""},
        {"home", "LobbyCanvas/MainPanel/BottomBar/StoreToggle", F, ""},
        {"home", "LobbyCanvas/MainPanel/BottomBar/MenuToggle", I, "the chosen toggle of a group"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView", I, "a tap is no swipe"},
        // The header's Arenas lies over the home panel's view and opens the
        // arena list over the menu.
        {"home", "LobbyCanvas/MainPanel/TopBar/ArenaButton", O,
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript"},
        {"arenas", "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/Close",
         Effect::Closes, "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript"},
        // The player's arena is the test server's second: the cards of the
        // arenas up to his open their character's detail.
        {"arenas",
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/List/Content/Arena/"
         "CharGridBase/CharGrid/Card103",
         O, "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"arenas",
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/List/Content/Arena/"
         "CharGridBase/CharGrid/Card104",
         O, "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"arenas", "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/List", I,
         "a tap is no scroll"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/AchievementButton", O,
         "LobbyCanvas/SubScreenPopUps/AchivementScreen"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/BattleButton", E,
         "MatchMakingCanvas/MatchMakingScreen"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/BattleReportButton",
         O, "LobbyCanvas/SubScreenPopUps/BattleReportScreen"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChallengeButton", E,
         "MatchMakingCanvas/MatchMakingScreen/PrivateTableUI"},
        // The crown chest short of crowns and the free chest still counting
        // down say so in a toast.
        {"home",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChestBox/ChestBoxes/"
         "CrownChest",
         Effect::Toasts, "not available"},
        {"home",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChestBox/ChestBoxes/"
         "FreeChest",
         Effect::Toasts, "not available"},
        {"home",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChestBox/ChestBoxes/"
         "WinChest1",
         O, "LobbyCanvas/SubScreenPopUps/WinningChestInfoDialog"},
        {"home",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChestBox/ChestBoxes/"
         "WinChest2",
         O, "LobbyCanvas/SubScreenPopUps/WinningChestInfoDialog"},
        {"home",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChestBox/ChestBoxes/"
         "WinChest3",
         I, "an empty slot, drawn disabled"},
        {"home",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChestBox/ChestBoxes/"
         "WinChest4",
         I, "an empty slot, drawn disabled"},
        // The desktop has no Google sign-in, and says so.
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/GoogleLoginButton",
         Effect::Toasts, "not available"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/LeaderBoardButton", O,
         "LobbyCanvas/SubScreenPopUps/LeaderBoard"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/MessageButton", O,
         "LobbyCanvas/SubScreenPopUps/GameMessageScreen"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ProfileButton", O,
         "LobbyCanvas/SubScreenPopUps/ProfileScreen"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/SettingButton", O,
         "LobbyCanvas/SubScreenPopUps/SettingScreen"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/TournamentButton", O,
         "MatchMakingCanvas/TournamentController"},
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/WatchVideoButton", S,
         "prux:iq:videoinapp"},
        // A gem pack's tile buys it in the desktop store, whose receipt goes
        // to the server.
        {"gems",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/GemsPanel/GemsShopPanel/"
         "GemsInAppScript/ScrollPanel/Gems/Grid/Product",
         S, "zolvi:iq:payment"},
        {"gems",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/GemsPanel/GemsShopPanel/"
         "GemsInAppScript",
         I, "a tap is no scroll"},
        // The card shop: a tile opens its information, one the player cannot
        // buy yet says why in a notice; the slider only shows the cards won.
        // A slot without an offer is drawn empty, with no bar.
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character1",
         O, "LobbyCanvas/SubScreenPopUps/InappCharacterInfoDialog"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character2",
         O, "NotificationCanvas/NotificationManager/Notification"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character3",
         O, "NotificationCanvas/NotificationManager/Notification"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character1/XpSlider",
         I, "shows the cards won"},
        // A promotion a new player has not bought performs its link, and the
        // client hands no address that is not a web address to the system
        // (the test server's links are "a/p1" and "a/p2").
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Promotion/Promo1",
         Effect::Toasts, "not bought: its link is no web address, and it says so"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Promotion/Promo2",
         Effect::Toasts, "its link is no web address: it cannot be opened"},
        // The test server offers one chest: the offer dialog opens only "when
        // the tile has data", so the veiled tiles without one say so.
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/TreasureChest/Chest1",
         O, "LobbyCanvas/SubScreenPopUps/InappChestInfoDialog"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/TreasureChest/Chest2",
         Effect::Toasts, "no offer"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/TreasureChest/Chest3",
         Effect::Toasts, "no offer"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/TreasureChest/Chest4",
         Effect::Toasts, "no offer"},
        // The free row: neither the video nor the offer wall has a provider
        // here, and each says so. The shop's own view scrolls; a tap on it
        // does nothing.
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/FreeChips/VideoAdBtn",
         Effect::Toasts, "no video provider"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/FreeChips/TapjoyBtn",
         Effect::Toasts, "no offer-wall provider"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript",
         I, "a tap is no scroll"},
        // The deck's hand classes: one holding a default card opens its
        // popup. The test server's new player has default cards of three
        // classes; the other three places are empty frames named by their
        // hand, and a tap on one says there is no card of it yet. Each locked
        // card of the collection says so in a toast.
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll", I,
         "a tap is no swipe"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardCollection/TrailSection/Grid/cardDeck107",
         Effect::Toasts, "locked"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardCollection/PureSequenceSection/Grid/cardDeck106",
         Effect::Toasts, "locked"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardCollection/SequenceSection/Grid/cardDeck104",
         Effect::Toasts, "locked"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/colourD",
         O, "LobbyCanvas/SubScreenPopUps/CardDeckDetail"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/highCardD",
         O, "LobbyCanvas/SubScreenPopUps/CardDeckDetail"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/pairD",
         O, "LobbyCanvas/SubScreenPopUps/CardDeckDetail"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/pureSequenceD",
         Effect::Toasts, "no card of its class yet"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/sequenceD",
         Effect::Toasts, "no card of its class yet"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/trailD",
         Effect::Toasts, "no card of its class yet"},
        {"spells",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/SpellPanel/SpellDeckPanel/SpellPanel/"
         "ElementContainer/SpellGridContainer/LockedSpells/spellDeck19",
         O, "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"spells",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/SpellPanel/SpellDeckPanel/SpellPanel",
         I, "a tap is no scroll"},
        // The settings: the switches flip, the pages and mail open or say
        // they are not available.
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/SettingScreen"},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/GoogleButton", Effect::Toasts,
         "the desktop's sign-in is not available"},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/LanguageButton", Effect::Toasts,
         "one language"},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/HelpAndSupport", Effect::Toasts,
         "not available"},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/HowToPlay", Effect::Toasts,
         "not available"},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/PrivacyPolicies", Effect::Toasts,
         "not available"},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/TermAndCondition", Effect::Toasts,
         "not available"},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/MusicButton", F, ""},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/PushUpdateButton", F, ""},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/SfxButton", F, ""},
        {"profile", "LobbyCanvas/SubScreenPopUps/ProfileScreen/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/ProfileScreen"},
        {"messages", "LobbyCanvas/SubScreenPopUps/GameMessageScreen/Banner", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/GameMessageScreen"},
        {"messages", "LobbyCanvas/SubScreenPopUps/GameMessageScreen/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/GameMessageScreen"},
        {"messages", "LobbyCanvas/SubScreenPopUps/GameMessageScreen/ViewPort", I,
         "a tap is no scroll"},
        {"achievements", "LobbyCanvas/SubScreenPopUps/AchivementScreen/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/AchivementScreen"},
        {"reports", "LobbyCanvas/SubScreenPopUps/BattleReportScreen/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/BattleReportScreen"},
        {"reports", "LobbyCanvas/SubScreenPopUps/BattleReportScreen/ScrollView", I,
         "a tap is no scroll"},
        {"chest", "LobbyCanvas/SubScreenPopUps/WinningChestInfoDialog/Close", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/WinningChestInfoDialog"},
        // Opening with gems asks the server, which answers with the reveal.
        {"chest", "LobbyCanvas/SubScreenPopUps/WinningChestInfoDialog/StillUnlocking/OpenNowButton",
         S, "prux:iq:openchest"},
        {"leaderboard", "LobbyCanvas/SubScreenPopUps/LeaderBoard/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/LeaderBoard"},
        // No Facebook sign-in exists here: the login panel says so.
        {"leaderboard", "LobbyCanvas/SubScreenPopUps/LeaderBoard/LoginPannel", Effect::Toasts,
         "not available"},
        {"leaderboard", "LobbyCanvas/SubScreenPopUps/LeaderBoard/ScrollView", I,
         "a tap is no scroll"},
        {"card class", "LobbyCanvas/SubScreenPopUps/CardDeckDetail/ChangeButton", C,
         "the grid turns to choosing the card to change"},
        {"card class", "LobbyCanvas/SubScreenPopUps/CardDeckDetail/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/CardDeckDetail"},
        {"card class", "LobbyCanvas/SubScreenPopUps/CardDeckDetail/Container/DefaultCard", O,
         "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"card class",
         "LobbyCanvas/SubScreenPopUps/CardDeckDetail/Container/DefaultCard/BottomInfo/XpSlider", I,
         "shows the cards won"},
        {"card class", "LobbyCanvas/SubScreenPopUps/CardDeckDetail/IButton", O,
         "LobbyCanvas/SubScreenPopUps/CardDeckDetail/CardDetailParent"},
        {"card class", "LobbyCanvas/SubScreenPopUps/CardDeckDetail/InfoButton", O,
         "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"card detail", "LobbyCanvas/SubScreenPopUps/CharacterDetailUi/CrossButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"card detail",
         "LobbyCanvas/SubScreenPopUps/CharacterDetailUi/UpgradeButton/UpgradeButtonGray",
         Effect::Toasts, "why it cannot be upgraded"},
        {"card detail", "LobbyCanvas/SubScreenPopUps/CharacterDetailUi/XpSlider", I,
         "shows the cards won"},
        {"store card", "LobbyCanvas/SubScreenPopUps/InappCharacterInfoDialog/BuyAll", S,
         "prux:iq:purchasecharacter"},
        {"store card", "LobbyCanvas/SubScreenPopUps/InappCharacterInfoDialog/BuyOne", S,
         "prux:iq:purchasecharacter"},
        {"store card", "LobbyCanvas/SubScreenPopUps/InappCharacterInfoDialog/Close", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/InappCharacterInfoDialog"},
        {"store card", "LobbyCanvas/SubScreenPopUps/InappCharacterInfoDialog/XpSlider", I,
         "shows the cards won"},
        {"store chest", "LobbyCanvas/SubScreenPopUps/InappChestInfoDialog/Buy", S,
         "prux:iq:purchasechest"},
        {"store chest", "LobbyCanvas/SubScreenPopUps/InappChestInfoDialog/Close", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/InappChestInfoDialog"},
        // The tournament list: a tile's chests show or hide their prize's
        // cards, the open tile's join takes the player into the run, the
        // grey one's says why it is grey.
        {"tournament", "MatchMakingCanvas/TournamentController/Back", Effect::Closes,
         "MatchMakingCanvas/TournamentController"},
        {"tournament", "MatchMakingCanvas/TournamentController/TournamentParentScreen/Info", O,
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/Rules"},
        {"tournament",
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament1/"
         "MinChest",
         O,
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament1/"
         "MinPrize"},
        {"tournament",
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament1/"
         "MaxChest",
         O,
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament1/"
         "MaxPrize"},
        {"tournament",
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament1/"
         "Join",
         E, "MatchMakingCanvas/TournamentController/TournamentEnterScreen"},
        {"tournament",
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament2/"
         "MinChest",
         O,
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament2/"
         "MinPrize"},
        {"tournament",
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament2/"
         "MaxChest",
         O,
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament2/"
         "MaxPrize"},
        {"tournament",
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament2/"
         "Join",
         O,
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/List/Content/Tournament2/"
         "Notification"},
        {"tournament rules",
         "MatchMakingCanvas/TournamentController/TournamentParentScreen/Rules/Close",
         Effect::Closes, "MatchMakingCanvas/TournamentController/TournamentParentScreen/Rules"},
        // The run's progress: the chest shows or hides the current prize's
        // cards, the battle button starts the search for a tournament battle.
        {"tournament run", "MatchMakingCanvas/TournamentController/TournamentEnterScreen/Chest", O,
         "MatchMakingCanvas/TournamentController/TournamentEnterScreen/Prize"},
        {"tournament run", "MatchMakingCanvas/TournamentController/TournamentEnterScreen/Battle", E,
         "MatchMakingCanvas/MatchMakingScreen"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/colourD/BottomInfo/XpSlider",
         I, "shows the cards won"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/highCardD/BottomInfo/XpSlider",
         I, "shows the cards won"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/pairD/BottomInfo/XpSlider",
         I, "shows the cards won"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character4",
         O, "NotificationCanvas/NotificationManager/Notification"},
        // A message's action button closes the messages and follows its link.
        {"messages",
         "LobbyCanvas/SubScreenPopUps/GameMessageScreen/ViewPort/ScrollPanel/GameMsgContent/MsgBtn",
         Effect::Closes, "LobbyCanvas/SubScreenPopUps/GameMessageScreen"},
        {"tournament", "MatchMakingCanvas/TournamentController/TournamentParentScreen/List", I,
         "a tap is no scroll"},
        {"tournament run",
         "MatchMakingCanvas/TournamentController/TournamentEnterScreen/ProgressSlider", I,
         "shows the wins"},
    };
    return rows;
}

// Rows and screens (by path or by screen name) that still fail, each with
// why; the walk still taps them and prints them as open.
const std::map<std::string_view, std::string_view>& StillOpen() {
    static const std::map<std::string_view, std::string_view> open = {
        {"home LobbyCanvas/MainPanel/ViewPort/ScrollView",
         "the home panel's rows now cover the whole view, so no bare spot of it takes a tap"},
    };
    return open;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (auto* p = object.Parent(); p != nullptr; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

// What the player sees and what left the client, compared before and after
// a tap.
struct Look {
    std::set<std::string> shown;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> switches;
    std::map<std::string, float> sliders;
    std::map<std::string, std::pair<float, float>> scrolls;
    std::size_t requests = 0;
    std::vector<std::string> opened;
    float toast = 0;

    bool operator==(const Look&) const = default;

    // Equal but for count-downs that moved on (texts that differ only in
    // their digits).
    bool Same(const Look& other) const {
        const auto skeleton = [](std::string text) {
            std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
            return text;
        };
        if (texts.size() != other.texts.size())
            return false;
        for (const auto& [path, text] : texts) {
            auto it = other.texts.find(path);
            if (it == other.texts.end() || skeleton(it->second) != skeleton(text))
                return false;
        }
        return shown == other.shown && switches == other.switches && sliders == other.sliders &&
               scrolls == other.scrolls && requests == other.requests && opened == other.opened &&
               toast == other.toast;
    }
};

class LobbyWalkTest : public ::testing::Test, protected testkit::ProgramLobby {
protected:
    LobbyWalkTest() {
        AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
    }

    void Settle(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        for (const auto& stanza : peer.bundled.server.Stanzas()) {
            const XmlElement* first = stanza->FirstElement();
            const std::string ns = first != nullptr ? std::string(first->Name().Namespace()) : "";
            // The keep-alive pings (the stream's and the game session's relay
            // query) are the connection's, not a control's: under a slow run
            // one can fall inside any tap's window.
            if (ns != "urn:xmpp:ping" && ns != "google:relay")
                out.push_back(ns + " " + (first != nullptr ? first->Name().LocalPart() : ""));
        }
        return out;
    }

    Look See() {
        Look look;
        std::vector<engine::GameObject*> roots;
        engine.CollectRoots(roots);
        std::vector<engine::GameObject*> todo(roots.begin(), roots.end());
        while (!todo.empty()) {
            auto* object = todo.back();
            todo.pop_back();
            if (!object->ActiveInHierarchy())
                continue;
            const std::string path = PathOf(*object);
            if (path.starts_with(kToast)) {
                // It stays active once shown, faded out.
                if (auto* group = object->GetComponent<engine::CanvasGroup>())
                    look.toast = group->alpha;
                continue;
            }
            look.shown.insert(path);
            if (auto* label = object->GetComponent<engine::Label>())
                look.texts[path] = label->text;
            if (auto* toggle = object->GetComponent<engine::Toggle>())
                look.switches[path] = toggle->IsOn();
            if (auto* slider = object->GetComponent<engine::Slider>())
                look.sliders[path] = slider->Value();
            if (auto* scroll = object->GetComponent<engine::ScrollView>())
                look.scrolls[path] = {scroll->NormalizedPosition().x,
                                      scroll->NormalizedPosition().y};
            for (auto* child : object->Children())
                todo.push_back(child);
        }
        for (const auto& path : ticking_)
            look.texts.erase(path);
        look.requests = Requests().size();
        look.opened = browser.opened;
        return look;
    }

    // Texts that change with no tap (count-downs) are left out of every look.
    void LearnTicking() {
        const Look a = See();
        Settle(40);
        const Look b = See();
        for (const auto& [path, text] : b.texts)
            if (auto it = a.texts.find(path); it != a.texts.end() && it->second != text)
                ticking_.insert(path);
    }

    // Where the player is: what is shown outside the main panel (popups,
    // dialogs, overlays) or over it (the arena list) and which of the
    // bottom bar's panels is chosen.
    std::set<std::string> Place() {
        std::set<std::string> place;
        // The arena list lies over the menu inside the main panel.
        for (const auto& path : See().shown)
            if (!path.starts_with(kMainPanel) || path == kArenaList)
                place.insert(path);
        for (auto* toggle : engine.Find(kBottomBar)->Children())
            if (toggle->GetComponent<engine::Toggle>()->IsOn())
                place.insert("chosen " + toggle->Name());
        return place;
    }

    // The controls drawn now that a tap reaches, by path.
    std::map<std::string, engine::Vector2> Controls() {
        renderer.Draw(painter);
        std::map<std::string, engine::Vector2> controls;
        for (const auto& target : renderer.Targets())
            controls.emplace(PathOf(*target.object), target.at);
        return controls;
    }

    // A tap where `path` was drawn, on whatever is drawn on top there, as the
    // window hands a click to the engine.
    bool Tap(const std::string& path) {
        const auto controls = Controls();
        const auto it = controls.find(path);
        if (it == controls.end())
            return false;
        engine::GameObject* hit = renderer.HitTest(it->second);
        if (hit == nullptr)
            return false;
        engine.GetInput().Press(*hit, it->second);
        engine.GetInput().Release(hit, it->second);
        Settle();
        return true;
    }

    bool Shown(std::string_view path) {
        auto* object = engine.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    std::string Describe(const Look& before, const Look& after) const {
        std::ostringstream out;
        const auto requests = Requests();
        for (std::size_t i = before.requests; i < requests.size(); ++i)
            out << " sent " << requests[i] << ";";
        for (const auto& s : after.shown)
            if (!before.shown.contains(s))
                out << " +" << s;
        for (const auto& s : before.shown)
            if (!after.shown.contains(s))
                out << " -" << s;
        for (const auto& [path, text] : after.texts) {
            auto it = before.texts.find(path);
            if (it != before.texts.end() && it->second != text)
                out << " text " << path << "='" << text << "'";
        }
        for (const auto& [path, on] : after.switches)
            if (auto it = before.switches.find(path);
                it != before.switches.end() && it->second != on)
                out << " switch " << path << (on ? " on" : " off");
        for (const auto& [path, at] : after.scrolls)
            if (auto it = before.scrolls.find(path); it != before.scrolls.end() && it->second != at)
                out << " scroll " << path << " " << at.first << "," << at.second;
        if (after.toast != before.toast)
            out << " toast " << after.toast;
        if (after.opened != before.opened)
            out << " opened " << after.opened.back();
        return out.str();
    }

    // The home screen: the main menu with nothing over it.
    bool AtHome() { return Place() == home_; }

    // Back to the home screen as a player gets there: the topmost close
    // control drawn, else the menu's own toggle, else the back key.
    bool Home() {
        testkit::StepFramesUntil(
            engine, [&] { return See().toast == 0; }, std::chrono::seconds(5));
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (AtHome())
                return true;
            const auto targets = (renderer.Draw(painter), renderer.Targets());
            std::string close;
            for (const auto& t : targets) {
                const std::string& name = t.object->Name();
                // A dialog is answered with its first button.
                if (close.empty() && PathOf(*t.object).starts_with(kDialogButtons)) {
                    close = PathOf(*t.object);
                    break;
                }
                if (name == "CloseButton" || name == "CrossButton" || name == "CancelButton" ||
                    name == "Close" || name == "Back")
                    close = PathOf(*t.object);
            }
            if (!close.empty() && Tap(close))
                continue;
            if (auto* menu = engine.Find(kMenuToggle);
                menu != nullptr && !menu->GetComponent<engine::Toggle>()->IsOn() &&
                Tap(std::string(kMenuToggle)))
                continue;
            engine.GetInput().PressBackKey();
            Settle();
        }
        return AtHome();
    }

    bool Enter(const Screen& screen) {
        // A step may already lead where the later ones would.
        for (auto step : screen.entry) {
            if (step != screen.entry.front() && Shown(screen.shows))
                break;
            if (!Tap(std::string(step)))
                return false;
        }
        Settle(30);
        entered_ = Place();
        return Shown(screen.shows);
    }

    bool OnScreen(const Screen& screen) { return Shown(screen.shows) && Place() == entered_; }

    bool Holds(const Row& row, const Look& before, const Look& after) {
        const std::string detail(row.detail);
        switch (row.effect) {
            case Effect::Opens:
                return after.shown.contains(detail) && !before.shown.contains(detail);
            case Effect::Closes:
                return before.shown.contains(detail) && !after.shown.contains(detail);
            case Effect::Sends: {
                const auto all = Requests();
                for (std::size_t i = before.requests; i < all.size(); ++i)
                    if (all[i].find(detail) != std::string::npos)
                        return true;
                return false;
            }
            case Effect::Flips: {
                const std::string path(row.control);
                return before.switches.contains(path) && after.switches.contains(path) &&
                       before.switches.at(path) != after.switches.at(path);
            }
            case Effect::Changes:
                return !before.Same(after);
            case Effect::Toasts:
                return before.toast == 0 && after.toast > 0;
            case Effect::Inert:
                return before.Same(after);
            case Effect::Ends:
                return after.shown.contains(detail);
        }
        return false;
    }

    static constexpr std::string_view kToast = "NotificationCanvas/Toast";
    static constexpr std::string_view kDialogButtons =
        "NotificationCanvas/DialogManager/DialogBox/ButtonRow/";
    static constexpr std::string_view kMainPanel = "LobbyCanvas/MainPanel/";
    static constexpr std::string_view kArenaList =
        "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript";
    static constexpr std::string_view kBottomBar = "LobbyCanvas/MainPanel/BottomBar";
    static constexpr std::string_view kMenuToggle = "LobbyCanvas/MainPanel/BottomBar/MenuToggle";
    std::set<std::string> ticking_;
    std::set<std::string> home_;
    std::set<std::string> entered_;
    FakeOutsideBrowser browser;
    FakeNativeWebView web;
    engine::Renderer renderer{engine};
    engine::RecordingPainter painter{1080, 1920};
};

TEST_F(LobbyWalkTest, EveryDrawnControlOfEveryScreenDoesWhatItsRowSays) {
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    Settle(90);
    LearnTicking();
    home_ = Place();

    std::vector<std::string> faults;
    std::vector<std::string> stillOpen;
    std::set<std::string> met;
    const auto check = [&](const Screen& screen, const std::string& path) {
        const auto row = std::find_if(Table().begin(), Table().end(), [&](const Row& r) {
            return r.screen == screen.name && r.control == path;
        });
        if (row != Table().end() && row->effect == Effect::Ends)
            return;
        // A popup is opened afresh for each of its controls, as a tap may
        // have changed it in place.
        const bool fresh = screen.entry.empty() ? OnScreen(screen) : Home() && Enter(screen);
        if (!fresh && !(Home() && Enter(screen))) {
            std::string left;
            for (const auto& p : Place())
                if (!home_.contains(p))
                    left += " +" + p;
            for (const auto& p : home_)
                if (!Place().contains(p))
                    left += " -" + p;
            faults.push_back(std::string(screen.name) + ": cannot come back to tap " + path +
                             "; still" + left.substr(0, 400));
            return;
        }
        // The last toast fades first, so a new one can be told from it.
        testkit::StepFramesUntil(
            engine, [&] { return See().toast == 0; }, std::chrono::seconds(5));
        const Look before = See();
        if (!Tap(path)) {
            auto* object = engine.Find(path);
            if (auto open = StillOpen().find(path); open != StillOpen().end()) {
                stillOpen.push_back(std::string(screen.name) + " " + path +
                                    " is not drawn on return: " + std::string(open->second));
                return;
            }
            faults.push_back(std::string(screen.name) + ": " + path + " is not drawn on return" +
                             (object == nullptr                            ? " (gone)"
                              : !object->ActiveInHierarchy()               ? " (hidden)"
                              : renderer.ScreenRectOf(*object).has_value() ? " (covered)"
                                                                           : " (not drawn)"));
            return;
        }
        const Look after = See();
        const std::string what =
            std::string(screen.name) + " " + path + " ->" + Describe(before, after);
        if (std::getenv("MAVREL_WALK_VERBOSE") != nullptr)
            std::cout << "TAP " << what.substr(0, 600) << "\n";
        if (row == Table().end()) {
            faults.push_back("not in the table: " + what);
            return;
        }
        // A button that changes nothing must at least say why: only what is
        // no working button (a slider that shows, a view that scrolls, a tab
        // already chosen, a button drawn disabled) may take a tap silently.
        if (row->effect == Effect::Inert && Holds(*row, before, after)) {
            auto* control = engine.Find(path);
            auto* button = control != nullptr ? control->GetComponent<engine::Button>() : nullptr;
            if (button != nullptr && button->Interactable() &&
                control->GetComponent<engine::Toggle>() == nullptr &&
                !StillOpen().contains(row->control))
                faults.push_back("a button that answers with silence: " + what);
            return;
        }
        if (Holds(*row, before, after))
            return;
        if (auto open = StillOpen().find(row->control); open != StillOpen().end())
            stillOpen.push_back(what + ": " + std::string(open->second));
        else
            faults.push_back("not as its row says: " + what);
    };
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(std::string(screen.name));
        if (!Home() || !Enter(screen)) {
            std::string drawn;
            for (const auto& [path, at] : Controls())
                drawn += "\n    " + path;
            faults.push_back(std::string(screen.name) + ": not reached; drawn:" + drawn);
            continue;
        }
        // A popup's walk covers its own controls; the home screen's covers the
        // whole main panel.
        const std::string scope =
            screen.entry.empty() ? std::string(kMainPanel) : std::string(screen.shows) + "/";
        const auto controls = Controls();
        int walked = 0;
        std::string under;
        for (const auto& [path, at] : controls) {
            if (path.starts_with(scope)) {
                ++walked;
                met.insert(std::string(screen.name) + " " + path);
                check(screen, path);
            } else if (!screen.entry.empty() && !screen.shows.starts_with(kMainPanel) &&
                       path.starts_with(kMainPanel)) {
                under += " " + path;
            }
        }
        // What was drawn instead, to tell why.
        if (walked == 0 && std::getenv("MAVREL_WALK_VERBOSE") != nullptr)
            for (const auto& [path, at] : controls)
                std::cout << "DRAWN " << screen.name << " " << path << " " << at.x << "," << at.y
                          << "\n";
        if (walked == 0) {
            if (auto open = StillOpen().find(screen.name); open != StillOpen().end())
                stillOpen.push_back(std::string(screen.name) +
                                    ": no control drawn: " + std::string(open->second));
            else
                faults.push_back(std::string(screen.name) + ": no control drawn");
        }
        // A popup lies over the lobby on a backdrop: nothing of the menu
        // under it takes a tap.
        if (!under.empty())
            faults.push_back(std::string(screen.name) +
                             ": the menu under the popup takes taps:" + under.substr(0, 400));
    }
    // Every row names a control the walk met.
    for (const Row& row : Table()) {
        const std::string key = std::string(row.screen) + " " + std::string(row.control);
        if (row.effect != Effect::Ends && !met.contains(key) && !StillOpen().contains(key))
            faults.push_back("not drawn: " + key);
    }
    for (const auto& s : stillOpen)
        std::cout << "[  OPEN    ] " << s << "\n";
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const auto& f : faults)
            all += "\n  " + f;
        return all;
    }();
}

// What a player reads on a screen, as drawn: every text is a game's word (no
// object's name standing in for a caption, no identifier), texts do not lie
// over each other, nothing is drawn outside the window or, for a popup,
// outside its panel, and no picture is painted in the "missing" colour.
class LobbyLooksWalkTest : public LobbyWalkTest,
                           public ::testing::WithParamInterface<engine::Vector2> {
protected:
    // How the layout names a button with no text of its own.
    static std::string NameCaption(std::string_view name) {
        for (std::string_view suffix : {"Button", "Btn", "Toggle"})
            if (name.size() > suffix.size() && name.ends_with(suffix))
                name.remove_suffix(suffix.size());
        std::string caption;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const char c = name[i];
            if (c >= 'A' && c <= 'Z' && i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z')
                caption.push_back(' ');
            caption.push_back(c == '_' ? ' ' : c);
        }
        return caption;
    }

    // A word written as code writes it: "PureSequence", "MAKE_DEFAULT", or a
    // hand type's name for no hand.
    static bool Identifier(const std::string& text, const std::string& player) {
        std::string rest = text;
        if (!player.empty())
            for (auto at = rest.find(player); at != std::string::npos; at = rest.find(player))
                rest.erase(at, player.size());
        std::istringstream words(rest);
        for (std::string word; words >> word;) {
            std::erase_if(word, [](char c) {
                return !std::isalnum(static_cast<unsigned char>(c)) && c != '_';
            });
            if (word == "NOTHING" || word == "Nothing")
                return true;
            for (std::size_t i = 1; i + 1 < word.size(); ++i) {
                const bool camel = std::islower(static_cast<unsigned char>(word[i])) &&
                                   std::isupper(static_cast<unsigned char>(word[i + 1]));
                if (camel ||
                    (word[i] == '_' && std::isalpha(static_cast<unsigned char>(word[i - 1]))))
                    return true;
            }
        }
        return false;
    }

    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        constexpr float slack = 1.5f;
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.x + inner.width <= outer.x + outer.width + slack &&
               inner.y + inner.height <= outer.y + outer.height + slack;
    }

    // A control that shows nothing of its own: no picture, no text, nothing
    // drawn below it; the layout captions it with its name.
    static bool Bare(const engine::GameObject& control) {
        if (control.GetComponent<engine::Image>() != nullptr)
            return false;
        std::vector<const engine::GameObject*> below(control.Children().begin(),
                                                     control.Children().end());
        while (!below.empty()) {
            const auto* object = below.back();
            below.pop_back();
            if (!object->ActiveInHierarchy())
                continue;
            if (auto* label = object->GetComponent<engine::Label>();
                (label != nullptr && !label->text.empty()) ||
                object->GetComponent<engine::Image>() != nullptr)
                return false;
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        return true;
    }

    // Whether a scroll view inside the screen holds the object (its content
    // runs past the view by design and is clipped to it).
    static bool UnderScroll(const engine::GameObject& object, const engine::GameObject& scope) {
        for (auto* p = object.Parent(); p != nullptr && p != &scope; p = p->Parent())
            if (p->GetComponent<engine::ScrollView>() != nullptr)
                return true;
        return false;
    }

    // The faults of what is drawn now, `scope` being the screen's own object.
    std::vector<std::string> Faults(const std::string& screen, engine::GameObject& scope) {
        std::vector<std::string> faults;
        const engine::Vector2 size = GetParam();
        engine::RecordingPainter sized{static_cast<int>(size.x), static_cast<int>(size.y)};
        engine::Renderer drawn{engine};
        drawn.Draw(sized);
        const engine::Rect window{0, 0, size.x, size.y};
        auto* app = MainApp::m_mainApp;
        auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
        const std::string player = user != nullptr ? user->FriendName() : std::string();

        // The captions the layout would make of bare controls' names.
        std::set<std::string> nameCaptions;
        std::vector<engine::GameObject*> roots;
        engine.CollectRoots(roots);
        std::vector<engine::GameObject*> todo(roots.begin(), roots.end());
        std::vector<engine::GameObject*> labels;
        while (!todo.empty()) {
            auto* object = todo.back();
            todo.pop_back();
            if (!object->ActiveInHierarchy())
                continue;
            if ((object->GetComponent<engine::Button>() ||
                 object->GetComponent<engine::Toggle>()) &&
                Bare(*object))
                nameCaptions.insert(NameCaption(object->Name()));
            if (auto* label = object->GetComponent<engine::Label>();
                label != nullptr && !label->text.empty())
                labels.push_back(object);
            for (auto* child : object->Children())
                todo.push_back(child);
        }
        for (const auto& call : sized.Calls()) {
            using K = engine::RecordingPainter::Kind;
            if (call.kind == K::Clear)
                continue;
            const engine::Rect shown = engine::Intersect(call.rect, call.clip);
            if (call.kind == K::Text) {
                if (nameCaptions.contains(call.text))
                    faults.push_back(screen + ": an object's name as a caption: '" + call.text +
                                     "'");
                if (Identifier(call.text, player))
                    faults.push_back(screen + ": an identifier drawn: '" + call.text.substr(0, 80) +
                                     "'");
                if (shown.width > 0 && shown.height > 0 && !Inside(shown, window))
                    faults.push_back(screen + ": text outside the window: '" +
                                     call.text.substr(0, 40) + "'");
            }
            const engine::Color c = call.color;
            if (call.kind == K::FillRect && c.a > 0.5f && c.r > 0.95f && c.g < 0.05f && c.b > 0.95f)
                faults.push_back(screen + ": a picture in the missing colour");
        }
        // The screen's own texts: inside its panel and clear of each other.
        const auto panel = drawn.ScreenRectOf(scope);
        std::vector<std::pair<engine::Rect, const engine::GameObject*>> own;
        for (auto* object : labels) {
            if (!PathOf(*object).starts_with(PathOf(scope) + "/"))
                continue;
            const auto at = drawn.ScreenRectOf(*object);
            if (!at || at->width <= 0 || at->height <= 0 || UnderScroll(*object, scope))
                continue;
            if (panel && !Inside(*at, *panel))
                faults.push_back(screen + ": " + PathOf(*object) + " lies outside its panel");
            if (std::getenv("MAVREL_WALK_VERBOSE") != nullptr)
                std::cout << "TEXT " << screen << " " << PathOf(*object) << " " << at->x << ","
                          << at->y << " " << at->width << "x" << at->height << "\n";
            own.emplace_back(*at, object);
        }
        for (std::size_t i = 0; i < own.size(); ++i)
            for (std::size_t j = i + 1; j < own.size(); ++j) {
                const engine::Rect both = engine::Intersect(own[i].first, own[j].first);
                const float smaller = std::min(own[i].first.width * own[i].first.height,
                                               own[j].first.width * own[j].first.height);
                if (both.width > 0 && both.height > 0 && both.width * both.height > 0.25f * smaller)
                    faults.push_back(screen + ": " + PathOf(*own[i].second) + " lies over " +
                                     PathOf(*own[j].second));
            }
        return faults;
    }
};

TEST_P(LobbyLooksWalkTest, EveryScreenReadsAsAGame) {
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    Settle(90);
    LearnTicking();
    home_ = Place();
    std::vector<std::string> faults;
    for (const Screen& screen : Screens()) {
        if (!Home() || !Enter(screen)) {
            faults.push_back(std::string(screen.name) + ": not reached");
            continue;
        }
        auto* scope = engine.Find(screen.shows);
        ASSERT_NE(scope, nullptr) << screen.shows;
        for (auto& fault : Faults(std::string(screen.name), *scope))
            faults.push_back(std::move(fault));
    }
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    // Faults still open, each with why; printed, not failed.
    static const std::map<std::string, std::string_view> open = {};
    std::erase_if(faults, [&](const std::string& fault) {
        const auto it = open.find(fault);
        if (it != open.end())
            std::cout << "[  OPEN    ] " << fault << ": " << it->second << "\n";
        return it != open.end();
    });
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const auto& f : faults)
            all += "\n  " + f;
        return all;
    }();
}

// The design's own size, and a window of another shape.
INSTANTIATE_TEST_SUITE_P(Sizes, LobbyLooksWalkTest,
                         ::testing::Values(engine::Vector2{1080, 1920},
                                           engine::Vector2{1280, 1024}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

// A popup opened from the deck, and one opened from it, close back to the
// deck as it was: every tile where it was drawn before.
TEST_F(LobbyWalkTest, TheDeckIsAsItWasAfterItsPopupsClose) {
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    Settle(90);
    const std::string deck =
        "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/"
        "CardDeckPanel/DeckScroll/CardDeckPanel/Container/CardGrid/";
    ASSERT_TRUE(Tap("LobbyCanvas/MainPanel/BottomBar/DeckToggle"));
    Settle(30);
    const auto where = [&] {
        renderer.Draw(painter);
        std::map<std::string, std::string> at;
        for (const auto* place :
             {"trailD", "pureSequenceD", "sequenceD", "colourD", "pairD", "highCardD"}) {
            std::ostringstream text;
            if (auto* tile = engine.Find(deck + place))
                if (auto r = renderer.ScreenRectOf(*tile))
                    text << r->x << "," << r->y << " " << r->width << "x" << r->height;
            at[place] = text.str();
        }
        return at;
    };
    const auto before = where();
    ASSERT_TRUE(Tap(deck + "pairD"));
    ASSERT_TRUE(Shown("LobbyCanvas/SubScreenPopUps/CardDeckDetail"));
    ASSERT_TRUE(Tap("LobbyCanvas/SubScreenPopUps/CardDeckDetail/InfoButton"));
    ASSERT_TRUE(Shown("LobbyCanvas/SubScreenPopUps/CharacterDetailUi"));
    ASSERT_TRUE(Tap("LobbyCanvas/SubScreenPopUps/CharacterDetailUi/CrossButton"))
        << "the detail opened last is on top";
    ASSERT_TRUE(Tap("LobbyCanvas/SubScreenPopUps/CardDeckDetail/CloseButton"));
    Settle(30);
    EXPECT_FALSE(Shown("LobbyCanvas/SubScreenPopUps/CardDeckDetail"));
    EXPECT_EQ(where(), before);
}

// A toast said over a popup is drawn last: nothing of any screen lies over
// its face or its words.
TEST_F(LobbyWalkTest, AToastLiesOverEverything) {
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    Settle(90);
    ASSERT_TRUE(Tap("LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/SettingButton"));
    ASSERT_TRUE(Tap("LobbyCanvas/SubScreenPopUps/SettingScreen/LanguageButton"));
    Settle(10);
    auto* toast = engine.Find(kToast);
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->ActiveInHierarchy());
    engine::RecordingPainter drawn;
    engine::Renderer renderer{engine};
    renderer.Draw(drawn);
    const auto face = renderer.ScreenRectOf(*toast);
    ASSERT_TRUE(face.has_value());
    const auto& calls = drawn.Calls();
    // The toast's own calls are the last ones, from its face on.
    auto first = calls.end();
    for (auto it = calls.begin(); it != calls.end(); ++it)
        if (it->kind != engine::RecordingPainter::Kind::Clear && it->rect == *face) {
            first = it;
            break;
        }
    ASSERT_NE(first, calls.end()) << "the toast's face is not drawn";
    bool said = false;
    for (auto it = first; it != calls.end(); ++it) {
        const engine::Rect inside = engine::Intersect(it->rect, *face);
        EXPECT_TRUE(inside == it->rect) << "drawn over the toast: " << it->text;
        said |= it->kind == engine::RecordingPainter::Kind::Text && !it->text.empty();
    }
    EXPECT_TRUE(said) << "the toast's words are not drawn after its face";
}

// The controls that take the player out of the lobby (to a table, or into a
// state no close control leads back from), each from a fresh lobby.
class LobbyWalkLeavingTest : public LobbyWalkTest,
                             public ::testing::WithParamInterface<const Row*> {};

std::vector<const Row*> LeavingRows() {
    std::vector<const Row*> rows;
    for (const Row& row : Table())
        if (row.effect == Effect::Ends)
            rows.push_back(&row);
    return rows;
}

TEST_P(LobbyWalkLeavingTest, TheControlLeavesAsItsRowSays) {
    const Row& row = *GetParam();
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    Settle(90);
    LearnTicking();
    home_ = Place();
    const auto screen = std::find_if(Screens().begin(), Screens().end(),
                                     [&](const Screen& s) { return s.name == row.screen; });
    ASSERT_NE(screen, Screens().end());
    ASSERT_TRUE(Enter(*screen));
    ASSERT_TRUE(Tap(std::string(row.control))) << row.control << " is not drawn";
    EXPECT_TRUE(testkit::StepFramesUntil(engine, [&] { return Shown(row.detail); }))
        << row.detail << " is not shown";
}

INSTANTIATE_TEST_SUITE_P(Rows, LobbyWalkLeavingTest, ::testing::ValuesIn(LeavingRows()),
                         [](const auto& info) {
                             std::string name(info.param->screen);
                             const std::string_view control = info.param->control;
                             name += "_" + std::string(control.substr(control.rfind('/') + 1));
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace mavrel
