#pragma once

#include "device/LogCapture.h"
#include "engine/Engine.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>

namespace mavrel::testkit {

// Steps the engine at 30 frames a second, with a short real pause between
// frames so that the network thread gets its turn, until the condition holds
// or the limit passes.
inline bool StepFramesUntil(engine::Engine& engine, const std::function<bool()>& condition,
                            std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        engine.Step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// How often the controller logged that it handled the callback of that name.
inline std::size_t HandledCount(const LogCapture& log, const std::string& callbackName) {
    std::size_t n = 0;
    for (const auto& line : log.Lines()) {
        if (line.text == "handled " + callbackName)
            ++n;
    }
    return n;
}

}  // namespace mavrel::testkit
