#pragma once

namespace mavrel {

// What the seat functions of Util need of the game scene's view controller:
// the own seat and the number of seats of the table it shows. The match layer
// registers its view controller (tests register a fake); with nothing
// registered the player is seated nowhere.
class TableView {
public:
    virtual ~TableView() = default;

    // The own seat, from 1; 0 or less while seated nowhere.
    virtual int myIndex() const = 0;
    virtual int maxPlayers() const = 0;

    // The registered view or nullptr; Register(nullptr) removes it. The
    // registered object must outlive its registration.
    static TableView* Instance();
    static void Register(TableView* view);
};

}  // namespace mavrel
