#pragma once

#include "protocol/meta/StoreRecords.h"

#include <utility>

namespace mavrel {

// A record whose setters raise PropertyChanged with the property's name,
// also when the value did not change. A copy starts without subscribers.
class ObservableRecord {
public:
    PropertyChangedEvent PropertyChanged;

protected:
    template <class T>
    void Store(T& field, T value, const char* name) {
        field = std::move(value);
        PropertyChanged.Raise(this, name);
    }
};

}  // namespace mavrel
