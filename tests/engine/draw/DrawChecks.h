#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Rect.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mavrel::engine::testing {

// Colours read back from a frame are bytes: equal within a step or two.
inline bool Close(Color got, Color want, float tolerance = 3 / 255.0f) {
    return std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance &&
           std::fabs(got.b - want.b) <= tolerance && std::fabs(got.a - want.a) <= tolerance;
}

inline ::testing::AssertionResult ColorNear(Color got, Color want, float tolerance = 3 / 255.0f) {
    if (Close(got, want, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << "), want ("
           << want.r << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

// How many pixels inside `area` differ from `background`.
inline int PixelsDifferentFrom(const Texture& shot, Rect area, Color background) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            if (!Close(shot.GetPixel(x, y), background))
                ++count;
        }
    }
    return count;
}

inline Color PixelAt(const Texture& shot, float x, float y) {
    return shot.GetPixel(static_cast<int>(x), static_cast<int>(y));
}

// Counts the frames in which the back key is down.
struct BackKeyWatcher : Component {
    int framesDown = 0;
    void OnFrame() override { framesDown += GetEngine().GetInput().BackKeyDown() ? 1 : 0; }
};

}  // namespace mavrel::engine::testing
