#pragma once

#include "xmpp/events/EventArgs.h"

#include <utility>

namespace mavrel {

// The one-value record of the stack's socket, state and text events.
template <class T>
struct TypedEventArgs : EventArgs {
    explicit TypedEventArgs(T value) : data(std::move(value)) {}
    T data;
};

}  // namespace mavrel
