#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    // Seats of the older table view, numbered from 1 (the own seat and the
    // seat count come from the registered TableView). A relative seat counts
    // from the own one, which is relative seat 1; while seated nowhere seats
    // stay as they are.
    static int getRelativeIndex(int seat);
    static int getAbsoluteIndex(int relativeSeat);
    // Degrees about the vertical axis of the cards at that relative seat.
    static int getTableCardRotationAngle(int relativeSeat);
    static float getCardClippingValue(int relativeSeat);
    // (left, right).
    static std::pair<float, float> getPlayerChipsNameClippingValue(int relativeSeat);
    // The world position of the scene object "Pos" + index, if there is one.
    static std::optional<engine::Vector3> getPlayerPositionAt(int index);
    // Puts the chip stack of seat `index` where the chip position `target`
    // is, turned like it; nothing when either object is missing.
    static void resetChipsPos(int index, int target);
    // Puts card `index` of cardParent at the card position `target` of
    // positionParent, turned for that seat; nothing when either is missing.
    static void resetCardPos(engine::GameObject& cardParent, engine::GameObject& positionParent,
                             int index, int target);

    static constexpr std::string_view kParentPanelTag = "ParentPanel";
    static constexpr std::string_view kPlayerPositionPrefix = "Pos";
};

}  // namespace mavrel
