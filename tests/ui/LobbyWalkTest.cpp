// A walk through every control the program's lobby draws, against the test
// server on loopback: on each screen it reaches, every drawn control that
// takes a tap is tapped where it was drawn, and what followed is checked
// against the table below. A control that is not in the table, or whose tap
// changes nothing although the table does not call it inert, fails the walk.
#include "ProgramLobby.h"
#include "device/FakeNativeWebView.h"
#include "device/FakeOutsideBrowser.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "match/tutorial/Tutorial.h"
#include "testkit/FrameSteps.h"
#include "xmpp/xml/XmlElement.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        {"arenas",
         {"LobbyCanvas/MainPanel/TopBar/ArenaButton"},
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript"},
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
         I, "an empty slot"},
        {"home",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/ChestBox/ChestBoxes/"
         "WinChest4",
         I, "an empty slot"},
        // The desktop's Google sign-in ends as "usercancelled"; for a player
        // still connected a cancelled sign-in keeps the connection: the
        // waiting overlay is shown and hidden again and the guest stays.
        {"home", "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/GoogleLoginButton", I,
         "a cancelled sign-in keeps the connection"},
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
        // The card shop: a tile opens its information, one the player cannot
        // buy yet says why in a notice; the slider only shows the cards won.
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
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character2/XpSlider",
         I, "shows the cards won"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character3/XpSlider",
         I, "shows the cards won"},
        // A bought promotion says so in a toast; one not bought performs its
        // link, and the client hands no address that is not a web address
        // to the system (the test server's link for the second is "a/p2").
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Promotion/Promo1",
         C, "the promotion's claim"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Promotion/Promo2",
         I, "its link is no web address"},
        // The test server offers one chest: the offer dialog opens only "when
        // the tile has data", so the veiled tiles without one do nothing.
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/TreasureChest/Chest1",
         O, "LobbyCanvas/SubScreenPopUps/InappChestInfoDialog"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/TreasureChest/Chest2",
         I, "no offer"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/TreasureChest/Chest3",
         I, "no offer"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/TreasureChest/Chest4",
         I, "no offer"},
        // The deck's hand classes: the one holding a default card opens
        // its popup. The test server's catalogue has a card of no other
        // class, so those tiles hold no card; a tap on a tile that is no
        // default card and has no parent to show a bubble in "stops here".
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/colourD",
         I, "no card of its class: a tap stops here"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/highCardD",
         I, "no card of its class: a tap stops here"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/pairD",
         O, "LobbyCanvas/SubScreenPopUps/CardDeckDetail"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/pureSequenceD",
         I, "no card of its class: a tap stops here"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/sequenceD",
         I, "no card of its class: a tap stops here"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/trailD",
         I, "no card of its class: a tap stops here"},
        {"spells",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/SpellPanel/SpellDeckPanel/SpellPanel/"
         "ElementContainer/SpellGridContainer/LockedSpells/spellDeck19",
         O, "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"home", "LobbyCanvas/MainPanel/TopBar/ArenaButton", O,
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript"},
        {"arenas", "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/Close",
         Effect::Closes, "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript"},
        // The test server's wallet push names the player's arena in words,
        // which reads as no arena: every arena's cards are locked.
        {"arenas",
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/Content/Arena/"
         "CharGridBase/CharGrid/Card3",
         I, "a card of an arena above the player's"},
        {"arenas",
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/Content/Arena/"
         "CharGridBase/CharGrid/Card7",
         I, "a card of an arena above the player's"},
        // The settings: the switches flip, the pages and mail open or say
        // they are not available, the Google row starts the sign-in.
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/SettingScreen"},
        {"settings", "LobbyCanvas/SubScreenPopUps/SettingScreen/GoogleButton", I,
         "the desktop's sign-in is not available and the row keeps its label until the next "
         "opening"},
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
        {"achievements", "LobbyCanvas/SubScreenPopUps/AchivementScreen/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/AchivementScreen"},
        {"reports", "LobbyCanvas/SubScreenPopUps/BattleReportScreen/CloseButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/BattleReportScreen"},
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
        {"card class", "LobbyCanvas/SubScreenPopUps/CardDeckDetail/Container/DefaultCard", I,
         "a deck card's own tap does nothing"},
        {"card class",
         "LobbyCanvas/SubScreenPopUps/CardDeckDetail/Container/DefaultCard/BottomInfo/XpSlider", I,
         "shows the cards won"},
        {"card class", "LobbyCanvas/SubScreenPopUps/CardDeckDetail/IButton", O,
         "LobbyCanvas/SubScreenPopUps/CardDeckDetail/CardDetailParent"},
        {"card class", "LobbyCanvas/SubScreenPopUps/CardDeckDetail/InfoButton", O,
         "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"card detail", "LobbyCanvas/SubScreenPopUps/CharacterDetailUi/CrossButton", Effect::Closes,
         "LobbyCanvas/SubScreenPopUps/CharacterDetailUi"},
        {"card detail", "LobbyCanvas/SubScreenPopUps/CharacterDetailUi/UpgradeButton", I,
         "disabled while the card cannot be upgraded"},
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
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/pureSequenceD/BottomInfo/XpSlider",
         I, "shows the cards won"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/sequenceD/BottomInfo/XpSlider",
         I, "shows the cards won"},
        {"deck",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/DeckPanel/CardDeckPanel/DeckScroll/"
         "CardDeckPanel/Container/CardGrid/trailD/BottomInfo/XpSlider",
         I, "shows the cards won"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character4",
         O, "NotificationCanvas/NotificationManager/Notification"},
        {"store",
         "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/StorePanel/CardShopPanel/InAppUIScript/"
         "ScrollPanel/Character/Character4/XpSlider",
         I, "shows the cards won"},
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
    static const std::map<std::string_view, std::string_view> open = {};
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
