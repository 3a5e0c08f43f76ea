/*
 * Pairs a clip's name with its playing length in seconds.
 */
#pragma once

#include <string>

namespace mavrel::engine {

struct AudioClip {
    std::string name;
    double length = 0;  // seconds
};

}  // namespace mavrel::engine
