#include "devserver/BundleService.h"

#include "devserver/BundleFiles.h"
#include "devserver/DevServerFixture.h"
#include "engine/Texture.h"

#include <functional>
#include <string_view>

namespace mavrel {

namespace {

// A small picture: a square of a colour of its own per name, with a band
// across so it reads as a picture, not a fill.
std::string Picture(std::string_view name) {
    const float shade = static_cast<float>(std::hash<std::string_view>{}(name) % 200) / 255.0f;
    engine::Texture picture(48, 48);
    picture.Fill({0.3f + shade, 0.8f - shade, 0.55f, 1});
    for (int x = 0; x < 48; ++x) {
        for (int y = 20; y < 28; ++y)
            picture.SetPixel(x, y, {0.95f, 0.95f, 0.9f, 1});
    }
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
