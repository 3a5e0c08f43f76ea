#include "device/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep test output readable; LogCapture still sees every level.
    mavrel::Log::SetLevel(mavrel::LogLevel::Error);
    return RUN_ALL_TESTS();
}
