#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattleLoopbackFixture.h"
#include "NamedObject.h"
#include "devserver/DevServerFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "ui/battle/BattleScreenTemplates.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/PlayerUIScript.h"

namespace mavrel::battletest {

// The server's snapshot with a deck for six knights: the Knight is bound to
// triples of one suit by their card values (spades Two to King are numbered
// by their value, the hearts' values are the spades' triples). Those cards
// are open at tick 0.
inline std::string KnightDeckSnapshot() {
    std::string text = DevServerFixture("table/snapshot.xml");
    const auto swap = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        if (at == std::string::npos)
            throw std::logic_error("the snapshot has no " + from);
        text.replace(at, from.size(), to);
    };
    swap(
        R"(<combination comb="Trail">14,14,14;2,2,2</combination>)",
        R"(<combination comb="Color">2,4,6;3,5,7;8,10,12;9,11,13;15,17,19;16,18,20</combination>)");
    std::string open;
    for (int card = 2; card <= 20; ++card) {
        if (card != 14)
            open += (open.empty() ? "" : ",") + std::to_string(card) + ":0";
    }
    swap("<cardsopendt>1:0,2:0,3:0,4:0,5:40,6:80</cardsopendt>",
         "<cardsopendt>" + open + "</cardsopendt>");
    return text;
}

// The battle scene as the client builds it, with the real battle screen
// from its templates, against the test server, whose table deals the knight
// deck above.
class KnightBattleFixture : public BattleLoopbackFixture {
protected:
    explicit KnightBattleFixture(bool botDeploys = false,
                                 std::optional<BattleServer::Dealt> dealt = std::nullopt)
        : BattleLoopbackFixture(botDeploys, dealt) {
        RegisterBattleScreenTemplates(*h.engine);
        for (const char* name :
             {"Knight", "Giant", "Freeze", "Scout", "Archer", "Mage", "Dragon"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            h.engine->GetResources().AddSprite(std::string("CharacterSprites/character/") + name,
                                               sprite);
        }
    }

    GamePlayUIScreen& Screen() { return *GamePlayUIScreen::Screen(); }
    engine::GameObject* Canvas() { return h.engine->Find("BattleCanvas"); }
    bool Shown(const char* path) {
        const auto* object = Named(*Canvas(), path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string Text(const char* path) {
        const auto* object = Named(*Canvas(), path);
        const auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : "(none)";
    }
    // The card slot showing `card`, or null.
    PlayerUIScript* SlotOf(std::int32_t card) {
        for (const auto& slot : Screen().playerUIScriptArray) {
            if (slot->m_CardIndex == card)
                return slot.Get();
        }
        return nullptr;
    }
    bool SlotsShow(const std::vector<std::int32_t>& cards) {
        return std::all_of(cards.begin(), cards.end(),
                           [&](std::int32_t c) { return SlotOf(c) != nullptr; });
    }
    // Where the main camera shows lane building `id` (its screen's pixels,
    // from the bottom-left).
    engine::Vector2 LaneOnScreen(std::int32_t id) {
        const auto* camera = engine::Camera::Main(*h.engine);
        const auto* target = h.engine->Find("Building" + std::to_string(id));
        if (camera == nullptr || target == nullptr)
            throw std::logic_error("the battle scene has no camera or building");
        const auto at = camera->WorldToScreenPoint(target->GetTransform().localPosition);
        return {at.x, at.y};
    }

    // Taps the cards' slots through the engine's input once the row shows
    // them all; true when that selected three.
    bool ChooseThroughInput(const std::vector<std::int32_t>& cards) {
        if (!RunUntil([&] { return SlotsShow(cards); }, 100))
            return false;
        for (std::int32_t card : cards)
            h.engine->GetInput().Press(SlotOf(card)->Object());
        return Screen().getNumberOfSelectedCards() == 3;
    }
    // Drags a control of the screen onto lane building `building` through
    // the engine's input; true when that deployed and the server's echo
    // placed it.
    bool DeployThroughInput(engine::GameObject& control, std::int32_t building) {
        const std::int32_t before = Battle().deployCounter();
        const auto lane = LaneOnScreen(building);
        auto& input = h.engine->GetInput();
        input.Press(control);
        input.Drag(lane);
        input.EndDrag(lane);
        input.Release(nullptr, lane);
        return DeployedAndPlaced(before);
    }

    // Reset, the table deals the server's own deck.
    std::optional<ScopedFixtureOverride> deck{std::in_place, "table/snapshot.xml",
                                              KnightDeckSnapshot()};
};

}  // namespace mavrel::battletest
