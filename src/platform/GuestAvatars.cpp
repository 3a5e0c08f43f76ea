/*
 * Supplies a default guest picture by number, from the resources or drawn on the spot, and picks
 * such a number at random.
 */
#include "platform/GuestAvatars.h"

#include "engine/Engine.h"

#include <random>
#include <string>

namespace mavrel {

std::shared_ptr<engine::Texture> GuestAvatars::Texture(int number) {
    const std::string name = "guest_avatar_" + std::to_string(number);
    if (auto shipped = engine::Engine::Current().GetResources().GetTexture(name))
        return shipped;
    auto placeholder = std::make_shared<engine::Texture>(64, 64);
    placeholder->name = name;
    // The cast keeps the division fractional: 2 gives shade 0, 5 gives 3/7 (about 0.43) and 9
    // gives 1.
    const float shade = static_cast<float>(number - kFirst) / (kLast - kFirst);
    placeholder->Fill(engine::Color{shade, 1.0f - shade, 0.6f, 1.0f});
    return placeholder;
}

int GuestAvatars::Draw() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(kFirst, kLast)(engine);
}

}  // namespace mavrel
