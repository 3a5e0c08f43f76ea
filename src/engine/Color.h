#pragma once

namespace mavrel::engine {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(Color, Color) = default;

    // Each channel times the other colour's, as a tint acts on a picture.
    Color Tinted(Color by) const { return {r * by.r, g * by.g, b * by.b, a * by.a}; }
    // The same colour with its alpha times `factor`.
    Color Faded(float factor) const { return {r, g, b, a * factor}; }

    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static Color White() { return {1, 1, 1, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace mavrel::engine
