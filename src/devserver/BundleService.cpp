#include "devserver/BundleService.h"

#include "devserver/BundleFiles.h"
#include "devserver/DevServerFixture.h"
#include "engine/Texture.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

namespace mavrel {

namespace {

// The pictures that stand for a player (his vCard's, the robot opponent's).
constexpr std::string_view kPortraits[] = {"avatar.png", "bot.png", "ann.png"};

engine::Color Shade(std::string_view name) {
    const float shade = static_cast<float>(std::hash<std::string_view>{}(name) % 200) / 255.0f;
    return {0.3f + shade, 0.8f - shade, 0.55f, 1};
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

std::string Picture(std::string_view name) {
    const bool portrait =
        std::find(std::begin(kPortraits), std::end(kPortraits), name) != std::end(kPortraits);
    const auto png = (portrait ? Portrait(name) : Banded(name)).EncodePng();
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
