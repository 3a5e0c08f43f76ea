#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace mavrel {

// The device's local notifications: one pending notification per id
// (scheduling an id replaces it), cancelling by id or all at once, and the
// application's background state, which decides whether a due notification
// is shown. The program runs on the desktop notifier unless another is
// installed; tests install a recording fake.
class LocalNotifier {
public:
    virtual ~LocalNotifier() = default;

    virtual void setLocalNotification(int id, std::int64_t delaySeconds, const std::string& title,
                                      const std::string& message) = 0;
    virtual void cancelNotification(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void setBackgroundMode(bool background) = 0;

    static LocalNotifier& getInstance();
    // Install(nullptr) restores the desktop notifier; the installed object
    // must outlive its installation.
    static void Install(LocalNotifier* notifier);
};

// The desktop keeps the pending notifications in "notifications.json" in the
// data folder, each with its title, text and due time (wall clock, seconds
// since 1970), and the background flag beside them. The file is written
// whole and replaced after every change; a damaged one is moved aside and
// the notifier starts empty. Showing them is left to the desktop itself.
class DesktopLocalNotifier final : public LocalNotifier {
public:
    struct Pending {
        std::string title;
        std::string message;
        std::int64_t dueSeconds = 0;
    };

    void setLocalNotification(int id, std::int64_t delaySeconds, const std::string& title,
                              const std::string& message) override;
    void cancelNotification(int id) override;
    void CancelAll() override;
    void setBackgroundMode(bool background) override;

    static std::filesystem::path File();

private:
    void LoadOnce();
    void Save();

    std::mutex mutex_;
    bool loaded_ = false;
    bool background_ = false;
    std::map<int, Pending> pending_;
};

}  // namespace mavrel
