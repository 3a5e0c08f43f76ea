/*
 * Packs a fixed number of values of free types into one object that can be passed as EventArgs.
 * The eight templates are separate types with no relation but their base, so a handler must name
 * the exact arity and the exact value types. Each constructor takes its values by value and moves
 * them into the fields in parameter order; a type that can be moved but not copied therefore works
 * too.
 */
#pragma once

#include "xmpp/events/EventArgs.h"

#include <utility>

namespace mavrel {

// Event records holding one to eight values, each of its own type. Plain
// holders: the raiser makes one, every subscriber reads it, nobody keeps it.

template <class T1>
struct GenericEventArgs1 : EventArgs {
    // explicit keeps a bare value from turning into a record by itself; the templates with more
    // values lack it, so a braced list of matching values can become one.
    explicit GenericEventArgs1(T1 data) : data_(std::move(data)) {}
    T1 data_;
};

template <class T1, class T2>
struct GenericEventArgs2 : EventArgs {
    // When the types are deduced from the arguments, a string literal gives const char*, and the
    // record then holds the pointer and not the text; name std::string to store a copy.
    GenericEventArgs2(T1 data1, T2 data2) : data1_(std::move(data1)), data2_(std::move(data2)) {}
    T1 data1_;
    T2 data2_;
};

template <class T1, class T2, class T3>
struct GenericEventArgs3 : EventArgs {
    GenericEventArgs3(T1 data1, T2 data2, T3 data3)
        : data1_(std::move(data1)), data2_(std::move(data2)), data3_(std::move(data3)) {}
    T1 data1_;
    T2 data2_;
    T3 data3_;
};

template <class T1, class T2, class T3, class T4>
struct GenericEventArgs4 : EventArgs {
    GenericEventArgs4(T1 data1, T2 data2, T3 data3, T4 data4)
        : data1_(std::move(data1)),
          data2_(std::move(data2)),
          data3_(std::move(data3)),
          data4_(std::move(data4)) {}
    T1 data1_;
    T2 data2_;
    T3 data3_;
    T4 data4_;
};

template <class T1, class T2, class T3, class T4, class T5>
struct GenericEventArgs5 : EventArgs {
    GenericEventArgs5(T1 data1, T2 data2, T3 data3, T4 data4, T5 data5)
        : data1_(std::move(data1)),
          data2_(std::move(data2)),
          data3_(std::move(data3)),
          data4_(std::move(data4)),
          data5_(std::move(data5)) {}
    T1 data1_;
    T2 data2_;
    T3 data3_;
    T4 data4_;
    T5 data5_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6>
struct GenericEventArgs6 : EventArgs {
    GenericEventArgs6(T1 data1, T2 data2, T3 data3, T4 data4, T5 data5, T6 data6)
        : data1_(std::move(data1)),
          data2_(std::move(data2)),
          data3_(std::move(data3)),
          data4_(std::move(data4)),
          data5_(std::move(data5)),
          data6_(std::move(data6)) {}
    T1 data1_;
    T2 data2_;
    T3 data3_;
    T4 data4_;
    T5 data5_;
    T6 data6_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
struct GenericEventArgs7 : EventArgs {
    GenericEventArgs7(T1 data1, T2 data2, T3 data3, T4 data4, T5 data5, T6 data6, T7 data7)
        : data1_(std::move(data1)),
          data2_(std::move(data2)),
          data3_(std::move(data3)),
          data4_(std::move(data4)),
          data5_(std::move(data5)),
          data6_(std::move(data6)),
          data7_(std::move(data7)) {}
    T1 data1_;
    T2 data2_;
    T3 data3_;
    T4 data4_;
    T5 data5_;
    T6 data6_;
    T7 data7_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
struct GenericEventArgs8 : EventArgs {
    // Two neighbouring values of the same or convertible types can be swapped without a compile
    // error, so the order at the raising place must match what the handlers read.
    GenericEventArgs8(T1 data1, T2 data2, T3 data3, T4 data4, T5 data5, T6 data6, T7 data7,
                      T8 data8)
        : data1_(std::move(data1)),
          data2_(std::move(data2)),
          data3_(std::move(data3)),
          data4_(std::move(data4)),
          data5_(std::move(data5)),
          data6_(std::move(data6)),
          data7_(std::move(data7)),
          data8_(std::move(data8)) {}
    T1 data1_;
    T2 data2_;
    T3 data3_;
    T4 data4_;
    T5 data5_;
    T6 data6_;
    T7 data7_;
    T8 data8_;
};

}  // namespace mavrel
