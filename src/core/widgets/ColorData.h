#pragma once

#include "engine/Color.h"

namespace mavrel {

namespace color_data_detail {
constexpr engine::Color Rgba(int r, int g, int b, float a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, a};
}
}  // namespace color_data_detail

// The interface colours the screens read by name (channels as n/255).
struct ColorData {
    static constexpr engine::Color SETTINGS_BG_COLOR = color_data_detail::Rgba(52, 16, 34, 1.0f);
    static constexpr engine::Color SETTINGS_ITEMBG_COLOR =
        color_data_detail::Rgba(120, 14, 32, 1.0f);
    static constexpr engine::Color SETTINGS_ON_BG_COLOR =
        color_data_detail::Rgba(255, 223, 111, 1.0f);
    static constexpr engine::Color SETTINGS_OFF_BG_COLOR = color_data_detail::Rgba(255, 0, 0, 1.0f);
    static constexpr engine::Color CHAT_LEFT_BG = color_data_detail::Rgba(120, 14, 32, 0.9f);
    static constexpr engine::Color CHAT_RIGHT_BG = color_data_detail::Rgba(52, 16, 34, 0.9f);
};

}  // namespace mavrel
