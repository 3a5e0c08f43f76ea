#pragma once

namespace mavrel {

// The empty base of every event-argument record.
struct EventArgs {
    virtual ~EventArgs() = default;
};

}  // namespace mavrel
