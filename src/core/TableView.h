#pragma once

#include "core/Registered.h"

namespace mavrel {

// What the seat functions of Util need of the game scene's view controller:
// the own seat and the number of seats of the table it shows. The match layer
// registers its view controller (tests register a fake); with nothing
// registered the player is seated nowhere.
class TableView : public Registered<TableView> {
public:
    virtual ~TableView() = default;

    // The own seat, from 1; 0 or less while seated nowhere.
    virtual int myIndex() const = 0;
    virtual int maxPlayers() const = 0;
};

}  // namespace mavrel
