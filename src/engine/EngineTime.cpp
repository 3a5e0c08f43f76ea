/*
 * Turns whole milliseconds on the clock since startMs_ into fractional seconds.
 */
#include "engine/EngineTime.h"

#include "device/Clock.h"

namespace mavrel::engine {

double EngineTime::RealtimeSinceStartup() const {
    return static_cast<double>(Clock::NowMs() - startMs_) / 1000.0;
}

}  // namespace mavrel::engine
