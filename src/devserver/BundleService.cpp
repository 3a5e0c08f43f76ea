#include "devserver/BundleService.h"

#include "devserver/BundleFiles.h"
#include "devserver/DevServerFixture.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel {

namespace {

// The pictures that stand for a player (his vCard's, the robot opponent's).
constexpr std::string_view kPortraits[] = {"avatar.png", "bot.png", "ann.png"};
// The game messages' picture and the banner above them.
constexpr std::string_view kMessagePicture = "gm41.png";
constexpr std::string_view kMessageBanner = "banner.png";

// A calm tone per name, from a fixed set: a sweep over the hues would
// reach the bright magenta that reads as a picture gone missing.
engine::Color Shade(std::string_view name) {
    static constexpr engine::Color kTones[] = {
        {0.30f, 0.55f, 0.75f, 1},  // slate blue
        {0.35f, 0.65f, 0.45f, 1},  // sage
        {0.80f, 0.55f, 0.30f, 1},  // ochre
        {0.55f, 0.45f, 0.70f, 1},  // heather
        {0.30f, 0.65f, 0.65f, 1},  // teal
        {0.75f, 0.40f, 0.35f, 1},  // brick
    };
    return kTones[std::hash<std::string_view>{}(name) % std::size(kTones)];
}

// A player's picture: a head and shoulders in a light tone on a colour of
// its own per name, so that where it stands it reads as a person.
engine::Texture Portrait(std::string_view name) {
    constexpr int kSide = 64;
    constexpr float kHeadX = 32, kHeadY = 24, kHeadRadius = 12;
    constexpr float kBodyY = 66, kBodyWidth = 24, kBodyHeight = 24;
    const engine::Color figure{0.97f, 0.92f, 0.84f, 1};
    engine::Texture picture(kSide, kSide);
    picture.Fill(Shade(name));
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float hx = (static_cast<float>(x) - kHeadX) / kHeadRadius;
            const float hy = (static_cast<float>(y) - kHeadY) / kHeadRadius;
            const float bx = (static_cast<float>(x) - kHeadX) / kBodyWidth;
            const float by = (static_cast<float>(y) - kBodyY) / kBodyHeight;
            if (hx * hx + hy * hy <= 1 || bx * bx + by * by <= 1)
                picture.SetPixel(x, y, figure);
        }
    }
    return picture;
}

// Any other picture (a banner, a button): a square of a colour of its own
// per name, with a band across so it reads as a picture, not a fill.
engine::Texture Banded(std::string_view name) {
    engine::Texture picture(48, 48);
    picture.Fill(Shade(name));
    for (int x = 0; x < 48; ++x) {
        for (int y = 20; y < 28; ++y)
            picture.SetPixel(x, y, {0.95f, 0.95f, 0.9f, 1});
    }
    return picture;
}

// A message's picture: a light envelope with its flap's fold drawn dark,
// on a colour of its own, so that a message row reads as a letter.
engine::Texture Envelope(std::string_view name) {
    constexpr int kWidth = 64, kHeight = 48;
    constexpr int kLeft = 8, kRight = 56, kTop = 8, kBottom = 40;
    constexpr float kFoldY = 28;
    const engine::Color paper{0.97f, 0.95f, 0.88f, 1};
    const engine::Color fold{0.35f, 0.30f, 0.28f, 1};
    engine::Texture picture(kWidth, kHeight);
    picture.Fill(Shade(name));
    for (int y = kTop; y < kBottom; ++y) {
        for (int x = kLeft; x < kRight; ++x) {
            // The flap's edges run from the top corners down to the middle.
            const float half = (kRight - kLeft) / 2.0f;
            const float along = std::abs(static_cast<float>(x) + 0.5f - (kLeft + half)) / half;
            const float edge = kFoldY - along * (kFoldY - kTop);
            const bool onFold = std::abs(static_cast<float>(y) + 0.5f - edge) < 1.2f;
            const bool border = x == kLeft || x == kRight - 1 || y == kTop || y == kBottom - 1;
            picture.SetPixel(x, y, onFold || border ? fold : paper);
        }
    }
    return picture;
}

// Whether (x, y) lies inside the polygon `points` (even-odd rule).
bool Inside(const std::vector<std::pair<float, float>>& points, float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [xi, yi] = points[i];
        const auto [xj, yj] = points[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// The messages' banner: a wide band of a colour of its own with a light
// star in its middle, so that it reads as news, not a fill.
engine::Texture StarBanner(std::string_view name) {
    constexpr int kWidth = 96, kHeight = 32;
    constexpr float kCentreX = 48, kCentreY = 16, kOuter = 13, kInner = 5.5f;
    constexpr float kPi = 3.14159265f;
    const engine::Color star{1.0f, 0.86f, 0.30f, 1};
    const engine::Color rim{0.97f, 0.95f, 0.88f, 1};
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? kOuter : kInner;
        const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        points.emplace_back(kCentreX + radius * std::cos(angle),
                            kCentreY + radius * std::sin(angle));
    }
    engine::Texture picture(kWidth, kHeight);
    picture.Fill(Shade(name));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (y < 2 || y >= kHeight - 2)
                picture.SetPixel(x, y, rim);
            else if (Inside(points, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))
                picture.SetPixel(x, y, star);
        }
    }
    return picture;
}

std::string Picture(std::string_view name) {
    const bool portrait =
        std::find(std::begin(kPortraits), std::end(kPortraits), name) != std::end(kPortraits);
    const auto picture = portrait                  ? Portrait(name)
                         : name == kMessagePicture ? Envelope(name)
                         : name == kMessageBanner  ? StarBanner(name)
                                                   : Banded(name);
    const auto png = picture.EncodePng();
    return std::string(png.begin(), png.end());
}

std::map<std::string, std::string> Served() {
    std::map<std::string, std::string> served;
    for (std::string_view name : BundleService::kPictureNames)
        served.emplace(std::string(BundleService::kPictures) + "/" + std::string(name),
                       Picture(name));
    for (auto& [name, bytes] : BundleFiles::FromCatalogue(DevServerFixture("battle/catalogue.xml")))
        served.emplace(std::string(BundleService::kFolder) + "/" + name, std::move(bytes));
    return served;
}

}  // namespace

BundleService::BundleService() : http_(Served()) {}

}  // namespace mavrel
