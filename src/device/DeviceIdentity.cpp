#include "device/DeviceIdentity.h"

#include "device/DataFolder.h"
#include "device/DeviceInfo.h"
#include "device/Digest.h"
#include "device/Files.h"
#include "device/Log.h"
#include "device/ProtectedKeyStore.h"
#include "device/StorageError.h"

#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace mavrel {
namespace {

std::atomic<DeviceIdentity*> installed{nullptr};

constexpr std::size_t kIdBytes = 16;
constexpr const char* kFileName = "device_id";

bool IsHexId(const std::string& text) {
    return text.size() == kIdBytes * 2 &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

std::string NewId() {
    unsigned char raw[kIdBytes];
    if (RAND_bytes(raw, sizeof raw) != 1)
        throw std::runtime_error("no random bytes for the device id");
    return HexOf(raw);
}

}  // namespace

DeviceIdentity& DeviceIdentity::getInstance() {
    if (DeviceIdentity* d = installed.load())
        return *d;
    static DesktopDeviceIdentity desktop;
    return desktop;
}

void DeviceIdentity::Install(DeviceIdentity* identity) {
    installed.store(identity);
}

std::string DesktopDeviceIdentity::getDeviceId() {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const auto folder = DataFolder::Path();
    const auto path = folder / kFileName;
    // The id is the guest's password: it is kept sealed with the settings'
    // own key, never in clear.
    ProtectedKeyStore keys(folder);
    std::error_code ec;
    // Stands in for the stored id while that cannot be read; the file is left
    // alone, so the id comes back once it can be read again.
    static std::string unreadable;
    if (std::filesystem::exists(path, ec)) {
        try {
            std::string text = files::ReadAll(path);
            while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
                text.pop_back();
            if (IsHexId(text)) {
                // An older client kept it in clear: seal it once, in place.
                // Where that fails the clear file stays and the id holds.
                try {
                    files::WriteAllAtomic(path, keys.Encrypt(text));
                    Log::Info("device id file sealed");
                } catch (const std::system_error& e) {
                    Log::Errorf("{}",
                                StorageError::CannotStore("the sealed device id", path, e).what());
                }
                return std::string(text.data(), text.size());
            }
            if (auto id = keys.Decrypt(text); id && IsHexId(*id))
                return std::string(id->data(), id->size());
            Log::Error("device id file is damaged; moving it aside and making a new id");
            files::MoveAside(path);
        } catch (const StorageError&) {
            throw;
        } catch (const std::system_error& e) {
            Log::Errorf("cannot read the device id file: {}", e.what());
            if (unreadable.empty())
                unreadable = NewId();
            return unreadable;
        }
    }
    std::string id = NewId();
    try {
        files::WriteAllAtomic(path, keys.Encrypt(id));
    } catch (const StorageError&) {
        throw;
    } catch (const std::system_error& e) {
        // An id that is not kept makes a new guest at the next start: the
        // account played now would be lost, so nothing goes on without it.
        throw StorageError::CannotStore("the device id", path, e);
    }
    return id;
}

std::string DesktopDeviceIdentity::getAppVersionName() {
    return DeviceInfo::ApplicationVersion();
}

}  // namespace mavrel
