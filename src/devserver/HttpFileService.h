#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mavrel {

// A small HTTP/1.1 file service on 127.0.0.1 for the test server: it answers
// GET and HEAD of the paths it was given (200 with the bytes), any other
// path with 404, any other method with 405 and a request it cannot read with
// 400, and closes each connection after its answer. Its own thread runs the
// sockets; the accessors may be called from any thread.
class HttpFileService {
public:
    // Requests whose head is longer are refused.
    static constexpr std::size_t kMaxRequestHead = 8 * 1024;

    // Paths start with '/', e.g. "/bundles/manifest.json".
    explicit HttpFileService(std::map<std::string, std::string> files);
    ~HttpFileService();
    HttpFileService(const HttpFileService&) = delete;
    HttpFileService& operator=(const HttpFileService&) = delete;

    // Listens on 127.0.0.1 (port 0: any free one); gives the bound port.
    std::uint16_t Start(std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const;
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;
    // How many requests named the path (its query left off), answered or not.
    int RequestsFor(const std::string& path) const;

private:
    class Connection;
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace mavrel
