#pragma once

#include "engine/Color.h"

namespace mavrel {

namespace color_data_detail {
constexpr engine::Color Rgba(int r, int g, int b, float a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, a};
}
}  // namespace color_data_detail

// The interface colours by name (channels as n/255), 64 in all.
struct ColorData {
    static constexpr engine::Color SETTINGS_BG_COLOR = color_data_detail::Rgba(52, 16, 34, 1.0f);
    static constexpr engine::Color SETTINGS_ITEMBG_COLOR =
        color_data_detail::Rgba(120, 14, 32, 1.0f);
    static constexpr engine::Color SETTINGS_ON_BG_COLOR =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color SETTINGS_OFF_BG_COLOR = color_data_detail::Rgba(255, 0, 0, 1.0f);
    static constexpr engine::Color CHAT_LEFT_BG = color_data_detail::Rgba(120, 14, 32, 0.9f);
    static constexpr engine::Color CHAT_RIGHT_BG = color_data_detail::Rgba(52, 16, 34, 0.9f);

    // The rest of the palette, in the same family of wines and golds; no
    // screen of ours reads these yet.
    static constexpr engine::Color CIRCULAR_BUTTON = color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color USER_PROFILE_LEFT_BG = color_data_detail::Rgba(52, 16, 34, 1.0f);
    static constexpr engine::Color USER_PROFILE_RIGHT_BG =
        color_data_detail::Rgba(120, 14, 32, 1.0f);
    static constexpr engine::Color USER_PROFILE_TEXT_COLOR1 =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color GIFTS_LEFT_BOTTOM_BG_COLOR =
        color_data_detail::Rgba(40, 12, 26, 1.0f);
    static constexpr engine::Color GIFTS_LEFT_TOP_BG_COLOR =
        color_data_detail::Rgba(52, 16, 34, 1.0f);
    static constexpr engine::Color GIFTS_RIGHT_BOTTOM_BG_COLOR =
        color_data_detail::Rgba(96, 12, 28, 1.0f);
    static constexpr engine::Color GIFTS_RIGHT_BG_COLOR =
        color_data_detail::Rgba(120, 14, 32, 1.0f);
    static constexpr engine::Color GIFTS_ITEM_BG_COLOR = color_data_detail::Rgba(80, 20, 44, 1.0f);
    static constexpr engine::Color GIFTS_PRICE_TEXT_COLOR =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color GIFTS_BUTTON_BG_COLOR =
        color_data_detail::Rgba(0, 153, 76, 1.0f);
    static constexpr engine::Color BTN_PACK_COLOR = color_data_detail::Rgba(204, 0, 0, 1.0f);
    static constexpr engine::Color BTN_BLIND_COLOR = color_data_detail::Rgba(0, 102, 204, 1.0f);
    static constexpr engine::Color BTN_BLIND_RAISE_COLOR =
        color_data_detail::Rgba(0, 128, 255, 1.0f);
    static constexpr engine::Color BTN_CHAAL_COLOR = color_data_detail::Rgba(0, 153, 76, 1.0f);
    static constexpr engine::Color BTN_CHAAL_RAISE_COLOR =
        color_data_detail::Rgba(0, 204, 102, 1.0f);
    static constexpr engine::Color BTN_SHOW_COLOR = color_data_detail::Rgba(255, 153, 0, 1.0f);
    static constexpr engine::Color BTN_SIDE_SHOW_COLOR =
        color_data_detail::Rgba(153, 51, 204, 1.0f);
    static constexpr engine::Color BTN_TURN_DEFAULT_COLOR =
        color_data_detail::Rgba(255, 255, 255, 1.0f);
    static constexpr engine::Color BTN_TURN_DISABLE_COLOR =
        color_data_detail::Rgba(128, 128, 128, 1.0f);
    static constexpr engine::Color ICON_RAISE_DISABLE_COLOR =
        color_data_detail::Rgba(128, 128, 128, 0.5f);
    static constexpr engine::Color ICON_BLIND_CHAAL_DISABLE_COLOR =
        color_data_detail::Rgba(128, 128, 128, 0.5f);
    static constexpr engine::Color ICON_SIDES_SHOW_DISABLE_COLOR =
        color_data_detail::Rgba(128, 128, 128, 0.5f);
    static constexpr engine::Color TXT_BLIND_AMNT_COLOR =
        color_data_detail::Rgba(255, 255, 255, 1.0f);
    static constexpr engine::Color TXT_RAISE_AMNT_COLOR =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color TXT_BLIND_AMNT_DISABLE_COLOR =
        color_data_detail::Rgba(160, 160, 160, 1.0f);
    static constexpr engine::Color TXT_RAISE_AMNT_DISABLE_COLOR =
        color_data_detail::Rgba(160, 160, 160, 1.0f);
    static constexpr engine::Color SETTINGS_SLIDER_COLOR =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color SETTINGS_SLIDER_BG_COLOR =
        color_data_detail::Rgba(40, 12, 26, 1.0f);
    static constexpr engine::Color SETTINGS_SLIDER_TXT_COLOR =
        color_data_detail::Rgba(255, 255, 255, 1.0f);
    static constexpr engine::Color LEADERBOARD_TOP_BG = color_data_detail::Rgba(52, 16, 34, 1.0f);
    static constexpr engine::Color LEADERBOARD_CENTER_BG =
        color_data_detail::Rgba(80, 20, 44, 1.0f);
    static constexpr engine::Color LEADERBOARD_BOTTOM_BG =
        color_data_detail::Rgba(52, 16, 34, 1.0f);
    static constexpr engine::Color LEADERBOARD_ITEM_BG = color_data_detail::Rgba(120, 14, 32, 1.0f);
    static constexpr engine::Color LEADERBOARD_INVITE_BG =
        color_data_detail::Rgba(0, 153, 76, 1.0f);
    static constexpr engine::Color STORE_LEFT_BG = color_data_detail::Rgba(52, 16, 34, 1.0f);
    static constexpr engine::Color STORE_RIGHT_BG = color_data_detail::Rgba(80, 20, 44, 1.0f);
    static constexpr engine::Color STORE_BOTTOM_BG = color_data_detail::Rgba(40, 12, 26, 1.0f);
    static constexpr engine::Color STORE_ITEM_BG1 = color_data_detail::Rgba(120, 14, 32, 1.0f);
    static constexpr engine::Color STORE_ITEM_BG2 = color_data_detail::Rgba(96, 12, 28, 1.0f);
    static constexpr engine::Color STORE_ITEM_BG3 = color_data_detail::Rgba(72, 10, 24, 1.0f);
    static constexpr engine::Color STORE_BUTTON_COLOR = color_data_detail::Rgba(0, 153, 76, 1.0f);
    static constexpr engine::Color CHAT_PDM_BG = color_data_detail::Rgba(52, 16, 34, 0.9f);
    static constexpr engine::Color CHAT_PDM_TEXT = color_data_detail::Rgba(255, 255, 255, 1.0f);
    static constexpr engine::Color CHAT_SELF_ITEM_BG = color_data_detail::Rgba(120, 14, 32, 0.9f);
    static constexpr engine::Color CHAT_SELF_ITEM_TEXT =
        color_data_detail::Rgba(255, 255, 255, 1.0f);
    static constexpr engine::Color CHAT_OTHER_ITEM_BG = color_data_detail::Rgba(52, 16, 34, 0.9f);
    static constexpr engine::Color CHAT_OTHER_ITEM_TEXT =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color CHAT_BUTTON_COLOR = color_data_detail::Rgba(0, 153, 76, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_BG =
        color_data_detail::Rgba(52, 16, 34, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_TXT =
        color_data_detail::Rgba(255, 255, 255, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_TIMER_CIRCLE_BG =
        color_data_detail::Rgba(40, 12, 26, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_TIMER_CIRCLE_FOREGROUND =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_TIMER_BG =
        color_data_detail::Rgba(80, 20, 44, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_ITEM_NAME_TXT =
        color_data_detail::Rgba(255, 255, 255, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_ITEM_CHIPS_TXT =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_ITEM_RANK_TXT =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color TOURNEY_LEADERBOARD_ITEM_DIVIDER =
        color_data_detail::Rgba(120, 14, 32, 0.5f);
};

}  // namespace mavrel
