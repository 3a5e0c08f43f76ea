#pragma once

namespace mavrel {

// What a roster request asked for; carried by its events.
enum RosterOutType {
    BUDDYLIST = 0,
    ADDBUDDY = 1,
    ADDCALLBUDDY = 2,
    REMOVEBUDDY = 3,
};

}  // namespace mavrel
