#include "core/utils/Util.h"

#include "core/Const.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/format/NumberText.h"
#include "core/media/ImageHelper.h"
#include "core/widgets/AlertDialog.h"
#include "device/DataFolder.h"
#include "device/Log.h"
#include "device/PluginInterface.h"
#include "device/SafeName.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Label.h"
#include "xmpp/Base64.h"

#include <algorithm>

namespace mavrel {

int Util::GetChestType(std::string_view chestId) {
    if (chestId == "golden_chest")
        return 4;
    if (chestId == "silver_chest")
        return 3;
    if (chestId == "magical_chest")
        return 5;
    if (chestId == "super_magical_chest")
        return 6;
    if (chestId == "legendary_chest")
        return 7;
    return 3;
}

std::shared_ptr<engine::Sprite> Util::getchestBoxImg(int chestType, std::string_view state) {
    std::string name;
    switch (chestType) {
        case 1:
            name = "woodenbox";
            break;
        case 2:
            name = "crownbox";
            break;
        case 3:
            name = "silverbox";
            break;
        case 4:
            name = "goldbox";
            break;
        case 5:
            name = "magicalbox";
            break;
        case 6:
            name = "supermagicalbox";
            break;
        case 7:
            name = "legendarybox";
            break;
        case 8:
            name = "offerbox";
            break;
        default:
            name = "magicalbox";
            break;
    }
    return GetCharacterImage(name + std::string(state));
}

std::shared_ptr<engine::Sprite> Util::GetCharacterImage(std::string_view name) {
    return ImageHelper::GetResourceImage("chestbox/" + std::string(name));
}

std::shared_ptr<engine::Texture> Util::getArenaTexture(std::string_view arenaId) {
    // The arena id comes from the server: it only ever names a file inside
    // the arena folder.
    const auto path =
        safe_name::Inside(DataFolder::Path() / "Arena", std::string(arenaId) + ".png");
    auto bytes = ImageHelper::getSavedImage(path);
    if (!bytes || !ImageHelper::LooksLikeImage(*bytes))
        return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    if (!texture->Decode(*bytes))
        return nullptr;
    return texture;
}

std::string Util::ConvertSecondsToHHMM(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    if (minutes == 0)
        return std::to_string(hours) + "H";
    return std::to_string(hours) + "H " + std::to_string(minutes) + "M";
}

std::string Util::ConvertSecondsToHHMM(std::string_view seconds) {
    if (seconds.empty())
        return "";
    const auto value = ParseInt32(seconds);
    return value ? ConvertSecondsToHHMM(static_cast<std::int64_t>(*value)) : "";
}

void Util::modifyTextColor(engine::Label& label, std::int64_t priceInGems) {
    CurrentSession* session = CurrentSession::Instance();
    CurrentUser* user = session ? session->GetCurrentUser() : nullptr;
    const std::int64_t gems = user ? user->Gems() : 0;
    label.color = gems < priceInGems ? engine::Color{1, 0, 0, 1} : engine::Color::White();
}

std::string Util::Encrypt(std::string_view text) {
    return Base64::encodeToString(text, false);
}

std::string Util::Decrypt(std::string_view text) {
    // Strict: the lenient decoder would skip stray characters.
    auto bytes = Base64::decodeStrict(text);
    if (!bytes)
        return "";
    return std::string(bytes->begin(), bytes->end());
}

void Util::showAlertDialog(std::string_view message) {
    if (auto* dialog = GetComponentByTag<AlertDialog>(Const::TAG_ALERT_DIALOG)) {
        dialog->showDialogue(message);
    } else {
        mavrel::Log::Error("util: no alert dialog in the scene");
    }
}

void Util::ShowSceneLoadingDialog() {
    auto& engine = engine::Engine::Current();
    engine::GameObject* panel = engine.Instantiate(Const::SCENE_LOADING_RESOURCE);
    if (!panel)
        return;
    engine.KeepAlive(*panel);
    panel->SetParent(engine.FindWithTag(kParentPanelTag));
    panel->SetName(std::string(Const::SCENE_LOADING_RESOURCE));
    panel->GetTransform().localPosition = {0, 0, 0};
    panel->GetTransform().localScale = {1, 1, 1};
}

void Util::HideSceneLoadingDialog() {
    auto& engine = engine::Engine::Current();
    if (engine::GameObject* panel = engine.Find(Const::SCENE_LOADING_RESOURCE))
        engine.DestroyNow(*panel);
}

bool Util::IsNetworkAvailable() {
    return GetPluginInterfaceObject().isNetworkAvailable();
}

bool Util::ResgisterNetworkReceiver() {
    return GetPluginInterfaceObject().registerNetworkReceiver();
}

bool Util::DestroyNetworkReceiver() {
    return GetPluginInterfaceObject().destroyNetworkReceiver();
}

std::string Util::DecodeUrl(std::string_view text) {
    return GetPluginInterfaceObject().decodeUrl(text);
}

PluginInterface& Util::GetPluginInterfaceObject() {
    return PluginInterface::getInstance();
}

}  // namespace mavrel
