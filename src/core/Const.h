#pragma once

#include <string_view>

namespace mavrel {

// Names of scene objects the code looks up, the panel ids of the loading
// flow, standard delays and a few fixed texts.
struct Const {
    static constexpr std::string_view TAG_GAME_CONTROLLER = "GameController";
    static constexpr std::string_view TAG_AUDIO_CONTROLLER = "AudioManager";
    static constexpr std::string_view TAG_ALERT_DIALOG = "AlertDialog";
    static constexpr std::string_view TAG_INAPP_RESOURCE = "InAPPBilling";
    static constexpr std::string_view SCENE_LOADING_RESOURCE = "LoadingPanel";
    static constexpr std::string_view GO_PLAYER = "Player";
    static constexpr std::string_view GO_PLAYER_CARDS = "PlayerCards";
    static constexpr std::string_view GO_PLAYER_CARDS_POS = "PlayerCardsPos";
    static constexpr std::string_view GO_PLAYER_CHIPS_STACK = "Player_Stack";
    static constexpr std::string_view GO_CHIPS_POS = "ChipsPos";
    static constexpr std::string_view defaultImagePath = "default_player_avatar";
    static constexpr std::string_view SEPERATOR_DECK_SAVE = "deckis_";

    // Key under which the loading flow's target panel is recorded.
    static constexpr std::string_view LOAD_PANEL = "load_level";
    static constexpr int PANEL_MAIN = 1;
    static constexpr int PANEL_GUEST = 2;
    static constexpr int PANEL_LOGIN = 3;
    static constexpr int PANEL_LOADING = 4;
    static constexpr int PANEL_NONE = -1;

    static constexpr float POINT_ZERO_FIVE_SECOND = 0.05f;
    static constexpr float POINT_ONE_SECOND = 0.1f;
    static constexpr float POINT_TWO_SECOND = 0.2f;
    static constexpr float POINT_THREE_SECOND = 0.3f;
    static constexpr float POINT_FIVE_SECOND = 0.5f;
    static constexpr float POINT_EIGHT_SECOND = 0.8f;
    static constexpr float ONE_SECOND = 1.0f;
    static constexpr float TWO_SECOND = 2.0f;
    static constexpr float THREE_SECOND = 3.0f;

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
    static constexpr std::string_view TUTORIAL_HIGHLIGHT_FONT_COLOR = "magenta";
};

}  // namespace mavrel
