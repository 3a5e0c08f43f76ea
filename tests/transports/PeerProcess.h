#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mavrel::transports_test {

// A free TCP port on 127.0.0.1 (bound once and released).
std::uint16_t FreePort();

// An outside server the test starts on loopback and stops: its output goes
// to a log in the test's folder, and Start waits until its port accepts.
class PeerProcess {
public:
    PeerProcess() = default;
    ~PeerProcess() { Stop(); }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // "" when the peer listens on port; else why it did not start.
    std::string Start(const std::vector<std::string>& argv, std::uint16_t port,
                      const std::filesystem::path& log);
    void Stop();

private:
    pid_t pid_ = -1;
};

// Whether a program can be found on the PATH or at its absolute path.
bool HaveProgram(const std::string& name);

}  // namespace mavrel::transports_test
