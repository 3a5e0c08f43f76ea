#pragma once

#include "testkit/TempDir.h"

#include <sys/types.h>
#include <string>

namespace mavrel::testkit {

// A virtual X display for the tests that open a window: starts Xvfb on a
// display number it picks itself (-displayfd, so parallel tests never race
// for one), waits until its socket takes connections, and points DISPLAY at
// it for this process; stops it and puts DISPLAY back when it goes. When
// Xvfb is missing or does not start, Running() is false and Problem() says
// why: the test skips with MAVREL_SKIP_WITHOUT_XVFB.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Running() const { return pid_ > 0; }
    const std::string& Problem() const { return problem_; }
    // ":N"
    const std::string& Name() const { return name_; }

private:
    bool Start();
    void Stop();
    std::string ServerLog() const;

    TempDir dir_;
    pid_t pid_ = -1;
    std::string name_;
    std::string problem_;
    bool hadDisplay_ = false;
    std::string oldDisplay_;
    bool hadWayland_ = false;
    std::string oldWayland_;
};

}  // namespace mavrel::testkit

#define MAVREL_SKIP_WITHOUT_XVFB(display)                                  \
    do {                                                                   \
        if (!(display).Running())                                          \
            GTEST_SKIP() << "no virtual display: " << (display).Problem(); \
    } while (false)
