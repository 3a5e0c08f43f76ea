/*
 * Serves screens with pictures, short texts, overlays and seat geometry, keeping no state of its
 * own. Each call looks up what it needs afresh: the current engine, the session's user, the
 * registered TableView or the plug-in. Chest pictures go from id to type number to resource name,
 * then through ImageHelper. The seat functions convert between table seats and seats counted from
 * the own one, and the layout functions place chips and cards by such numbers. Missing scene
 * objects lead to an empty result or no action.
 */
#include "core/utils/Util.h"

#include "core/Const.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/TableView.h"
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

// Gives the type number that getchestBoxImg takes. An unknown or empty id counts as silver, 3;
// types 1, 2 and 8 never come from here.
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

// The state is a suffix of the resource name: type 4 with state "_x" loads "chestbox/goldbox_x".
// An unknown type falls back to the magical box, unlike GetChestType, which falls back to silver.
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
    // The signature is checked before decoding, so a file that is neither PNG nor JPEG never
    // reaches the decoder.
    if (!bytes || !ImageHelper::LooksLikeImage(*bytes))
        return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    if (!texture->Decode(*bytes))
        return nullptr;
    return texture;
}

// Whole days drop out of the hours and leftover seconds are cut off: 90060 s is 25 h 1 min and
// gives "1H 1M". Zero minutes are left out, so 7200 gives "2H" and 59 gives "0H".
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

// Red when the user has fewer gems than the price; an exact match stays white. Without a session
// or user the balance counts as 0, so any price above 0 turns red.
void Util::modifyTextColor(engine::Label& label, std::int64_t priceInGems) {
    CurrentSession* session = CurrentSession::Instance();
    CurrentUser* user = session ? session->GetCurrentUser() : nullptr;
    const std::int64_t gems = user ? user->Gems() : 0;
    label.color = gems < priceInGems ? engine::Color{1, 0, 0, 1} : engine::Color::White();
}

// Base64 uses no key, so anyone can turn the result back; Decrypt is the inverse.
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
    // A missing tagged object and one without the component both give nullptr here, and the
    // message is then not shown, only the error is logged.
    if (auto* dialog = GetComponentByTag<AlertDialog>(Const::TAG_ALERT_DIALOG)) {
        dialog->showDialogue(message);
    } else {
        // Qualified because inside Util the plain name Log means its own empty static functions.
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
    // HideSceneLoadingDialog finds the panel by this exact name.
    panel->SetName(std::string(Const::SCENE_LOADING_RESOURCE));
    // Local values are relative to the parent, so they are set after SetParent.
    panel->GetTransform().localPosition = {0, 0, 0};
    panel->GetTransform().localScale = {1, 1, 1};
}

void Util::HideSceneLoadingDialog() {
    auto& engine = engine::Engine::Current();
    if (engine::GameObject* panel = engine.Find(Const::SCENE_LOADING_RESOURCE))
        engine.DestroyNow(*panel);
}

// Asks the plug-in on every call and does not read the DeviceNetworkInformation flag.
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

namespace {

struct Seating {
    int myIndex = 0;
    int maxPlayers = 0;
};

// Without a table view both numbers are 0, which the seat conversions take as not seated.
Seating CurrentSeating() {
    const TableView* view = TableView::Instance();
    return view ? Seating{view->myIndex(), view->maxPlayers()} : Seating{};
}

// Puts the object where the place is (in the world) and turns it so.
void PutAt(engine::GameObject& object, const engine::GameObject& place, engine::Vector3 angles) {
    // The position is carried over in world space, so the two objects may have different parents;
    // the angles are relative to the object's own parent.
    object.GetTransform().SetWorldPosition(place.GetTransform().WorldPosition());
    object.GetTransform().localEulerAngles = angles;
}

// Into 1..count by one turn round the table.
int WrapSeat(int seat, int count) {
    if (seat < 1)
        return seat + count;
    if (seat > count)
        return seat - count;
    return seat;
}

}  // namespace

// With own seat 3 of 5, seat 3 becomes 1, seat 5 becomes 3, and seat 1 gives -1, which wraps to 4.
int Util::getRelativeIndex(int seat) {
    const Seating s = CurrentSeating();
    return s.myIndex <= 0 ? seat : WrapSeat(seat + 1 - s.myIndex, s.maxPlayers);
}

// Undoes getRelativeIndex: with own seat 3 of 5, relative seat 4 gives 6, which wraps to 1.
int Util::getAbsoluteIndex(int relativeSeat) {
    const Seating s = CurrentSeating();
    return s.myIndex <= 0 ? relativeSeat : WrapSeat(relativeSeat + s.myIndex - 1, s.maxPlayers);
}

int Util::getTableCardRotationAngle(int relativeSeat) {
    switch (relativeSeat) {
        case 1:
            return 20;
        case 2:
            return 30;
        case 3:
            return 130;
        case 4:
            return -130;
        case 5:
            return -45;
        default:
            return 0;
    }
}

float Util::getCardClippingValue(int relativeSeat) {
    switch (relativeSeat) {
        case 1:
            // Relative seat 1 is the user's own only while seated, so its value depends on that.
            return CurrentSeating().myIndex >= 1 ? 0.73f : 0.84f;
        case 2:
        case 5:
            return 0.96f;
        case 3:
        case 4:
            return 2.18f;
        default:
            return 0;
    }
}

std::pair<float, float> Util::getPlayerChipsNameClippingValue(int relativeSeat) {
    switch (relativeSeat) {
        case 1:
            return {-0.47f, 0.47f};
        case 2:
            return {-1.87f, -1.23f};
        case 3:
            return {-1.69f, -1.04f};
        case 4:
            return {1.005f, 1.67f};
        case 5:
            return {1.21f, 1.83f};
        default:
            return {0, 0};
    }
}

// An empty result tells a missing object apart from one standing at the origin.
std::optional<engine::Vector3> Util::getPlayerPositionAt(int index) {
    const engine::GameObject* found =
        engine::Engine::Current().Find(std::string(kPlayerPositionPrefix) + std::to_string(index));
    if (!found)
        return std::nullopt;
    return found->GetTransform().WorldPosition();
}

void Util::resetChipsPos(int index, int target) {
    auto& engine = engine::Engine::Current();
    engine::GameObject* stack =
        engine.Find(std::string(Const::GO_PLAYER_CHIPS_STACK) + std::to_string(index));
    const engine::GameObject* place =
        engine.Find(std::string(Const::GO_CHIPS_POS) + std::to_string(target));
    // Both names are looked up in the whole scene, and the stack takes its turn from the place
    // object, not from the angle table.
    if (stack && place)
        PutAt(*stack, *place, place->GetTransform().localEulerAngles);
}

void Util::resetCardPos(engine::GameObject& cardParent, engine::GameObject& positionParent,
                        int index, int target) {
    engine::GameObject* card =
        cardParent.FindChild(std::string(Const::GO_PLAYER_CARDS) + std::to_string(index));
    const engine::GameObject* place =
        positionParent.FindChild(std::string(Const::GO_PLAYER_CARDS_POS) + std::to_string(target));
    // The angle follows the target seat, not the card's index: card 1 put at position 4 is turned
    // to -130 degrees.
    if (card && place)
        PutAt(*card, *place, {0, static_cast<float>(getTableCardRotationAngle(target)), 0});
}

}  // namespace mavrel
