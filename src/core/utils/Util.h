#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mavrel::engine {
class Label;
struct Sprite;
class Texture;
}  // namespace mavrel::engine

namespace mavrel {

class PluginInterface;

// Helpers many screens share: chest and arena pictures, timer texts, the
// price colour, overlays, the platform plug-in's calls and the Base64 form of
// texts that travel in links. Main thread.
class Util {
public:
    static int GetChestType(std::string_view chestId);
    static std::shared_ptr<engine::Sprite> getchestBoxImg(int chestType, std::string_view state);
    static std::shared_ptr<engine::Sprite> GetCharacterImage(std::string_view name);
    // The downloaded picture of the arena, or nullptr.
    static std::shared_ptr<engine::Texture> getArenaTexture(std::string_view arenaId);

    static std::string ConvertSecondsToHHMM(std::int64_t seconds);
    // "" for a missing, empty or non-numeric text.
    static std::string ConvertSecondsToHHMM(std::string_view seconds);
    static void modifyTextColor(engine::Label& label, std::int64_t priceInGems);
    static std::string Encrypt(std::string_view text);
    // "" for a text that is not Base64.
    static std::string Decrypt(std::string_view text);

    static void showAlertDialog(std::string_view message);
    static void ShowSceneLoadingDialog();
    static void HideSceneLoadingDialog();
    template <class T>
    static T* GetComponentByTag(std::string_view tag) {
        engine::GameObject* found = engine::Engine::Current().FindWithTag(tag);
        return found ? found->GetComponent<T>() : nullptr;
    }

    static bool IsNetworkAvailable();
    static bool ResgisterNetworkReceiver();
    static bool DestroyNetworkReceiver();
    static std::string DecodeUrl(std::string_view text);
    static PluginInterface& GetPluginInterfaceObject();

    static void Log(std::string_view) {}
    static void Log(std::string_view, std::string_view) {}
    static bool IsTournament() { return false; }

    static constexpr std::string_view kParentPanelTag = "ParentPanel";
};

}  // namespace mavrel
