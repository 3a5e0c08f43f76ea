#pragma once

#include "device/HttpClient.h"
#include "device/MainThreadQueue.h"
#include "engine/Routine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::engine {
class Component;
class Resources;
}  // namespace mavrel::engine

namespace mavrel {

// The pictures the controller keeps on disk: avatars, arena, game-message,
// tournament-rule and promotion pictures. Every file name comes from File,
// which turns the key (a player's address, an id, a promotion's name: all
// outside text) into a digest inside its folder. Downloads go only to http
// or https addresses, are capped at the picture size limit and must carry a
// PNG or JPEG signature before anything is written; writes replace the file
// whole. Each file may remember the address or hash it was fetched for, so a
// changed one is fetched again.
//
// Main thread only. The downloads run on a worker of their own; their
// answers come back through this cache's own queue, which the waiting
// routine drains, so nothing depends on who else drains the main loop's.
class PictureCache {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Done = std::function<void(std::optional<Bytes>)>;

    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The one path builder: folder / digest of the key + ".png".
    static std::filesystem::path File(std::string_view folder, std::string_view key);
    // The file's bytes, or none when it is missing or unreadable.
    static std::optional<Bytes> Read(const std::filesystem::path& file);
    // Writes picture bytes whole; false (logged) for bytes that are not a
    // picture or a failed write, which leaves the old file.
    static bool Write(const std::filesystem::path& file, const Bytes& bytes);
    static bool Exists(const std::filesystem::path& file);
    static bool IsWebAddress(std::string_view url);

    // The address or hash a cached file was fetched for, kept in the
    // settings under the given key.
    static std::string Source(std::string_view settingsKey);
    static void SetSource(std::string_view settingsKey, std::string_view source);
    // True when the file exists and was fetched for this source.
    static bool IsCurrent(const std::filesystem::path& file, std::string_view settingsKey,
                          std::string_view source);

    // Downloads the address in a routine on the owner; done runs on the main
    // thread with the picture's bytes, or none on any failure (not a web
    // address, transfer error, too large, not a picture). Nothing runs when
    // the owner goes first.
    void Fetch(engine::Component& owner, std::string url, Done done);
    // Downloads started and not yet ended.
    int Pending() const { return pending_; }

private:
    engine::Routine Download(engine::Resources& resources, std::string url, Done done);

    // Declared before the client, so it outlives the client's worker.
    MainThreadQueue queue_;
    HttpClient http_;
    int pending_ = 0;
};

}  // namespace mavrel
