#pragma once

#include "app/CallbackValues.h"
#include "app/MatchHub.h"

#include <cstddef>
#include <tuple>
#include <utility>

namespace mavrel {

namespace detail {

template <class... T, class Op, std::size_t... I>
void ForwardToHub(const CallbackValues& v, Op op, std::index_sequence<I...>) {
    // Every value is type-tested before the hub is asked for.
    const auto values = std::forward_as_tuple(v.At<T>(I + 1)...);
    if (auto* hub = Hub())
        std::apply([&](const auto&... a) { (hub->*op)(a...); }, values);
}

}  // namespace detail

// Hands a queued item's values, read in order as the types given, to one
// operation of the match hub, when a hub is registered.
template <class... T, class Op>
void ForwardToHub(const CallbackValues& v, Op op) {
    detail::ForwardToHub<T...>(v, op, std::index_sequence_for<T...>{});
}

}  // namespace mavrel
