#pragma once

#include "testkit/TempDir.h"
#include "transports/PeerProcess.h"

#include <fstream>
#include <string>

namespace mavrel::transports_test {

// Debian's prosody on 127.0.0.1 with its BOSH module, plain authentication
// allowed, one registered user, everything in the test's own folder.
class Prosody {
public:
    static constexpr const char* kDomain = "localhost";
    static constexpr const char* kUser = "tester";
    static constexpr const char* kPassword = "t3st-pass";

    Prosody() {
        const auto data = dir_ / "data";
        std::filesystem::create_directories(data);
        const auto config = (dir_ / "prosody.cfg.lua").string();
        std::ofstream(config)
            << "pidfile = \"" << (dir_ / "prosody.pid").string() << "\"\n"
            << "data_path = \"" << data.string() << "\"\n"
            << "daemonize = false\nrun_as_root = true\nadmins = { }\n"
               "modules_enabled = { \"saslauth\"; \"bosh\"; \"roster\"; \"ping\" }\n"
               "modules_disabled = { \"s2s\" }\n"
               "interfaces = { \"127.0.0.1\" }\n"
            << "c2s_ports = { " << FreePort() << " }\ns2s_ports = { }\n"
            << "http_ports = { " << port_ << " }\n"
            << "http_interfaces = { \"127.0.0.1\" }\nhttps_ports = { }\n"
               "https_interfaces = { }\n"
               "allow_unencrypted_plain_auth = true\n"
               "c2s_require_encryption = false\nconsider_bosh_secure = true\n"
               "authentication = \"internal_plain\"\n"
            << "log = { info = \"" << (dir_ / "prosody.log").string() << "\" }\n"
            << "VirtualHost \"" << kDomain << "\"\n";
        if (!HaveProgram("prosodyctl")) {
            error_ = "prosody is not installed (run scripts/setup)";
            return;
        }
        const std::string reg = "prosodyctl --config '" + config + "' register " + kUser + " " +
                                kDomain + " '" + kPassword + "' > '" +
                                (dir_ / "register.log").string() + "' 2>&1";
        if (std::system(reg.c_str()) != 0) {
            error_ = "prosodyctl could not register the test user";
            return;
        }
        error_ = process_.Start({"prosody", "--config", config, "-F"}, port_, dir_ / "run.log");
    }

    const std::string& Error() const { return error_; }
    std::string BoshUrl() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/http-bind";
    }

private:
    testkit::TempDir dir_;
    std::uint16_t port_ = FreePort();
    PeerProcess process_;
    std::string error_;
};

}  // namespace mavrel::transports_test
