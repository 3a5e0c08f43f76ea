/*
 * Gathers compile-time constants in a struct without methods or per-object data, so code reads
 * them as Const::NAME and needs no instance. The texts are string_views over literals, which last
 * for the whole run and need no allocation. A constant's name and its text often differ, as
 * TAG_AUDIO_CONTROLLER holds AudioManager, so it is the text that a look-up has to match. Some of
 * the numbers are ids whose value only tells one choice from another, such as the panels, while
 * others are quantities, such as the delays.
 */
#pragma once

#include <string_view>

namespace mavrel {

// Names of scene objects the code looks up, the panel ids of the loading
// flow, standard delays and a few fixed texts.
struct Const {
    // string_view comparison is exact and case-sensitive, so each text has to be spelled just as
    // the scene spells it: InAppBilling would be a different name from InAPPBilling.
    static constexpr std::string_view TAG_GAME_CONTROLLER = "GameController";
    static constexpr std::string_view TAG_AUDIO_CONTROLLER = "AudioManager";
    static constexpr std::string_view TAG_ALERT_DIALOG = "AlertDialog";
    static constexpr std::string_view TAG_INAPP_RESOURCE = "InAPPBilling";
    static constexpr std::string_view SCENE_LOADING_RESOURCE = "LoadingPanel";
    // This text is also the beginning of the three after it, so a look-up has to compare whole
    // names; a prefix test for Player would accept PlayerCards too.
    static constexpr std::string_view GO_PLAYER = "Player";
    static constexpr std::string_view GO_PLAYER_CARDS = "PlayerCards";
    static constexpr std::string_view GO_PLAYER_CARDS_POS = "PlayerCardsPos";
    static constexpr std::string_view GO_PLAYER_CHIPS_STACK = "Player_Stack";
    static constexpr std::string_view GO_CHIPS_POS = "ChipsPos";
    static constexpr std::string_view defaultImagePath = "default_player_avatar";
    // The closing underscore sets off whatever is appended directly after this text, as in
    // deckis_7.
    static constexpr std::string_view SEPERATOR_DECK_SAVE = "deckis_";

    // Key under which the loading flow's target panel is recorded.
    static constexpr std::string_view LOAD_PANEL = "load_level";
    // The real panels are numbered from 1, so 0 does not equal any of them. Renumbering them would
    // change the meaning of a value already recorded under LOAD_PANEL.
    static constexpr int PANEL_MAIN = 1;
    static constexpr int PANEL_GUEST = 2;
    static constexpr int PANEL_LOGIN = 3;
    static constexpr int PANEL_LOADING = 4;
    // Negative, so it cannot collide with a panel numbered after 4.
    static constexpr int PANEL_NONE = -1;

    // Seconds as floats. Values such as 0.05f and 0.1f are rounded to the nearest float, so a time
    // summed from many of them is better compared with >= than with ==; 0.5f and the whole seconds
    // are exact.
    static constexpr float POINT_ZERO_FIVE_SECOND = 0.05f;
    static constexpr float POINT_ONE_SECOND = 0.1f;
    static constexpr float POINT_TWO_SECOND = 0.2f;
    static constexpr float POINT_THREE_SECOND = 0.3f;
    static constexpr float POINT_FIVE_SECOND = 0.5f;
    static constexpr float POINT_EIGHT_SECOND = 0.8f;
    static constexpr float ONE_SECOND = 1.0f;
    static constexpr float TWO_SECOND = 2.0f;
    static constexpr float THREE_SECOND = 3.0f;

    // The common beginning of the five seat names: with the digit 3 appended it equals TAG_SEAT_3.
    // Seats count from 1, so an index that starts at 0 needs one added first, index 0 giving
    // Seat1.
    static constexpr std::string_view TAG_SEAT_ = "Seat";
    static constexpr std::string_view TAG_SEAT_1 = "Seat1";
    static constexpr std::string_view TAG_SEAT_2 = "Seat2";
    static constexpr std::string_view TAG_SEAT_3 = "Seat3";
    static constexpr std::string_view TAG_SEAT_4 = "Seat4";
    static constexpr std::string_view TAG_SEAT_5 = "Seat5";

    static constexpr int BET_INFO_BLIND = 0;
    static constexpr int BET_INFO_BLIND_RAISE = 1;
    static constexpr int BET_INFO_CHAAL = 2;
    static constexpr int BET_INFO_CHAAL_RAISE = 1;
    static constexpr int BET_INFO_SHOW = 4;
    static constexpr int BET_INFO_SHIDE_SHOW = 5;
    static constexpr int NUM_OF_CHAR = 8;
    static constexpr int AVTAR_HEIGHT = 50;
    static constexpr int AVTAR_WEIGHT = 50;
    static constexpr int TABLE_TIMEOUT = 120;
    static constexpr std::string_view TABLE_PUBLIC = "Public";
    static constexpr std::string_view TABLE_TOURNAMENT = "Tournament";
    static constexpr std::string_view TAG_FACEBOOK_RESOURCE = "facebook";
    // The tutorial texts below spell this colour out in their own tags and do not read this
    // constant, so a new highlight colour has to be changed here and in each of those texts.
    static constexpr std::string_view TUTORIAL_HIGHLIGHT_FONT_COLOR = "magenta";

    // Names of scene objects, buttons and dealer animations that no screen of
    // ours looks up.
    static constexpr std::string_view TAG_BTN_PLAYNOW = "PlayNowButton";
    static constexpr std::string_view TAG_BTN_PRIVATE_TABLE = "PrivateTableButton";
    static constexpr std::string_view TAG_BTN_RUPEES = "RupeesButton";
    static constexpr std::string_view TAG_BTN_LOGIN_VIA_FB = "LoginViaFacebookButton";
    static constexpr std::string_view TAG_BTN_LOGIN_AS_GUEST = "LoginAsGuestButton";
    static constexpr std::string_view TAG_BTN_BACK_MENU = "BackMenuButton";
    static constexpr std::string_view GO_BTN_BACK = "BackButton";
    static constexpr std::string_view GO_BTN_STANDUP = "StandUpButton";
    static constexpr std::string_view GO_BTN_CLOSE_MENU = "CloseMenuButton";
    static constexpr std::string_view GO_BTN_STANDUP_NEXTROUND = "StandUpNextRoundButton";
    static constexpr std::string_view GO_BTN_STANDUP_NEXTROUND_CHECKED = "StandUpNextRoundChecked";
    static constexpr std::string_view GO_BTN_CHAT_BUBBLE = "ChatBubbleButton";
    static constexpr std::string_view GO_BTN_LEADER_BOARD = "LeaderBoardButton";
    // The space is part of the name, so code that joins or splits names on blanks has to keep this
    // one whole.
    static constexpr std::string_view GO_UI_ROOT = "UI Root";
    static constexpr std::string_view GO_MENU_BUTTONS = "MenuButtons";
    static constexpr std::string_view TAG_BTN_SIDESHOW_ACCEPT = "SideShowAcceptButton";
    static constexpr std::string_view TAG_BTN_SIDESHOW_DENY = "SideShowDenyButton";
    static constexpr std::string_view TAG_GAME_VIEW_CONTROLLER = "GameViewController";
    static constexpr std::string_view TAG_ANCHOR = "Anchor";
    static constexpr std::string_view TAG_ZolviGame_TABLE = "ZolviGameTable";
    // GO_DEALER holds the same text, and TAG_NOTIFICATION and GO_NOTIFICATION are another such
    // pair. The constants are independent, so a changed name has to be changed in both.
    static constexpr std::string_view TAG_DEALER = "Dealer";
    static constexpr std::string_view TAG_NOTIFICATION = "Notification";
    static constexpr std::string_view GO_PANEL_LOGINPAGE = "LoginPagePanel";
    static constexpr std::string_view GO_PANEL_MAIN = "MainPanel";
    static constexpr std::string_view GO_DEALER_ICON_POS = "DealerIconPos";
    static constexpr std::string_view GO_DEALER_ICON = "DealerIcon";
    static constexpr std::string_view GO_CHIPS = "Chips";
    static constexpr std::string_view GO_CHIPS_POS_POT = "ChipsPosPot";
    static constexpr std::string_view GO_HAND_CARD = "HandCard";
    static constexpr std::string_view GO_SCREEN_MANAGER = "ScreenManager";
    static constexpr std::string_view GO_DIALOGS = "Dialogs";
    static constexpr std::string_view GO_NOTIFICATION = "Notification";
    static constexpr std::string_view GO_USER_AVATAR = "UserAvatar";
    static constexpr std::string_view GO_USER_NAME = "UserName";
    static constexpr std::string_view GO_USER_CHIPS = "UserChips";
    static constexpr std::string_view GO_TROPHY = "Trophy";
    static constexpr std::string_view GO_DEALER = "Dealer";
    static constexpr std::string_view GO_FLOATER = "Floater";
    static constexpr std::string_view GO_INVITE_FRIEND = "InviteFriend";
    static constexpr std::string_view GO_CHAT_DIALOG = "ChatDialog";
    static constexpr std::string_view GO_UNREAD_MSG_DIALOG = "UnreadMessageDialog";
    static constexpr std::string_view GO_PRIVATE_CHAT_DIALOG = "PrivateChatDialog";
    static constexpr std::string_view GO_PFX_DEALER_TIP = "PfxDealerTip";
    static constexpr std::string_view GO_PFX_DEALER_MONEY_TO_PLAYER = "PfxDealerMoneyToPlayer";
    static constexpr std::string_view GO_TIP_DEALER_FLOATER = "TipDealerFloater";
    static constexpr std::string_view GO_BG_WAITING = "BgWaiting";
    static constexpr std::string_view GO_BET_INFO = "BetInfo";
    static constexpr std::string_view GIFT_DEFAULT_ICON = "gift_default_icon";
    static constexpr std::string_view CHIPS_STACK = "ChipsStack";
    static constexpr std::string_view DEALER_ANIM_LOOK_RIGHT = "LookRight";
    static constexpr std::string_view DEALER_ANIM_LOOK_LEFT = "LookLeft";
    static constexpr std::string_view DEALER_ANIM_IDLE = "Idle";
    static constexpr std::string_view DEALER_ANIM_CLAP = "Clap";
    static constexpr std::string_view DEALER_ANIM_THANKS_TIP = "ThanksTip";
    // The next four names are DealingCard plus L or R plus 1 or 2. DealingCardMain has neither a
    // side nor a number, so a name composed from those two parts never gives it.
    static constexpr std::string_view DEALER_ANIM_DEALING_CARD_L1 = "DealingCardL1";
    static constexpr std::string_view DEALER_ANIM_DEALING_CARD_L2 = "DealingCardL2";
    static constexpr std::string_view DEALER_ANIM_DEALING_CARD_R1 = "DealingCardR1";
    static constexpr std::string_view DEALER_ANIM_DEALING_CARD_R2 = "DealingCardR2";
    static constexpr std::string_view DEALER_ANIM_DEALING_CARD_MAIN = "DealingCardMain";

    // The battle tutorial's texts; highlighted words carry the highlight colour.
    static constexpr std::string_view TUTORIAL_WELCOM_MESSAGE =
        "Welcome to <color=magenta>Mavrel</color>! Let us play your first battle together.";
    // Each text closes its color tag before it ends, so the highlight cannot run on into whatever
    // is shown next. Keep the pair together when rewording.
    static constexpr std::string_view TUTORIAL_BRING_CARD_TO_LIFE =
        "Pick three cards and <color=magenta>bring them to life</color> as a character.";
    // The number three is written out in this text and in the one before it, so a different hand
    // size has to be changed in both.
    static constexpr std::string_view TUTORIAL_SELECT_CARD =
        "<color=magenta>Tap three cards</color> to form a hand.";
    static constexpr std::string_view TUTORIAL_HOW_TO_SCORE =
        "Walk your character to the <color=magenta>end of a lane</color> to score a point.";
    static constexpr std::string_view TUTORIAL_FIRST_POINT_SCORE =
        "You scored your <color=magenta>first point</color>!";
    static constexpr std::string_view TUTORIAL_GREAT_BATTLE_MESSAGE =
        "<color=magenta>Great battle!</color> Keep it up.";
    static constexpr std::string_view TUTORIAL_SHOW_CARD_RANKING_MESSAGE =
        "A <color=magenta>stronger hand</color> makes a stronger character.";
    static constexpr std::string_view TUTORIAL_SHOW_SPELL_MESSAGE =
        "You got a <color=magenta>spell</color>. Tap it to use it.";
    static constexpr std::string_view TUTORIAL_COLLECT_GEMS_FOR_SPELL_MESSAGE =
        "Collect <color=magenta>gems</color> to buy spells.";
    static constexpr std::string_view TUTORIAL_BUY_SPELL_MESSAGE =
        "<color=magenta>Buy a spell</color> with your gems.";
    static constexpr std::string_view TUTORIAL_BUY_SPELL_INFO =
        "Spells <color=magenta>turn a battle</color> when you need it most.";
    static constexpr std::string_view TUTORIAL_STOP_OPPONENT_MESSAGE =
        "<color=magenta>Stop your opponent</color> before he reaches your side.";
    static constexpr std::string_view TUTORIAL_SPELL_INFO_BTN =
        "Tap <color=magenta>info</color> to read what a spell does.";
    // None of the tutorial texts has a placeholder to fill in. Whatever draws them has to
    // understand the color tags, or the tags appear as plain characters.
    static constexpr std::string_view TUTORIAL_END =
        "You are <color=magenta>ready</color>! Win battles to open chests and unlock cards.";
};

}  // namespace mavrel
