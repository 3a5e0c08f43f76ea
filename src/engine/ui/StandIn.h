#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace mavrel::engine {

// What a picture stands for, for the painter to draw in code while no
// texture is there: set by a screen that knows the content (whose avatar,
// which chest, an empty slot) on the image, raw image or sprite view that
// shows it. Left as ByName, the picture is read from its sprite's or
// texture's name, else from its object's name (paint/PlaceholderName.h);
// what none of them names is a neutral frame. A texture, once set, is
// drawn instead.
struct StandIn {
    enum class Kind : std::uint8_t {
        ByName,
        Frame,   // a picture that is missing: a neutral frame
        Avatar,  // a player: the initial of `caption` (the player's name) on
                 // the player's colour (`variant`, else one the name picks);
                 // without a caption a face
        Chest,   // `variant` its type 1..8 (wooden, crown, silver, gold,
                 // magical, super magical, legendary, offer); open, locked
        Coin,
        Gem,
        Trophy,
        Unit,        // a character on the field or in a slot; `variant` its
                     // element (its colour)
        Spell,       // `variant` its kind (each kind a sign of its own),
                     // `caption` its name (its initial stands on the sign)
        DeckTile,    // a deck's card: the character's picture (`variant` its
                     // element) over `caption`, its name
        EmptySlot,   // a place that holds nothing
        LockedSlot,  // a place not open yet: a padlock
        Emblem,      // a battle's outcome (`variant` kWon, kLost or kDrawn): a
                     // crown on a win, a broken shield on a loss, crossed
                     // swords on a draw; drawn in light tones that take the
                     // widget's colour
        House,       // the home screen: a house
        Cards,       // a hand or deck of cards: two cards fanned
        Amrit,       // the deck's budget unit: a drop of amrit, beside a cost
        Video,       // a video to watch: a screen with a play mark
        Chat,        // messages to send: a speech bubble
    };
    static constexpr int kLost = 0;
    static constexpr int kWon = 1;
    static constexpr int kDrawn = 2;

    Kind kind = Kind::ByName;
    std::string caption;
    int variant = -1;
    bool open = false;
    bool locked = false;

    friend bool operator==(const StandIn&, const StandIn&) = default;

    static StandIn Of(Kind kind, std::string caption = {}, int variant = -1) {
        StandIn s;
        s.kind = kind;
        s.caption = std::move(caption);
        s.variant = variant;
        return s;
    }
    static StandIn Avatar(std::string playerName, int colour = -1) {
        return Of(Kind::Avatar, std::move(playerName), colour);
    }
    static StandIn Chest(int type, bool open = false, bool locked = false) {
        StandIn s = Of(Kind::Chest, {}, type);
        s.open = open;
        s.locked = locked;
        return s;
    }
    static StandIn Emblem(int outcome) { return Of(Kind::Emblem, {}, outcome); }
    static StandIn DeckTile(std::string characterName, int element = -1) {
        return Of(Kind::DeckTile, std::move(characterName), element);
    }
};

}  // namespace mavrel::engine
