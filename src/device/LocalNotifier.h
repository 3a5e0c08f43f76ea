#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace mavrel {

class NoticeSink;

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
    // Shows every pending notification whose time has come, once, and drops
    // it; the frame loop calls it. A notifier the system shows by itself has
    // nothing to do here.
    virtual void DeliverDue() {}

    static LocalNotifier& getInstance();
    // Install(nullptr) restores the desktop notifier; the installed object
    // must outlive its installation.
    static void Install(LocalNotifier* notifier);
};

// The desktop keeps the pending notifications in "notifications.json" in the
// data folder, each with its title, text and due time (wall clock, seconds
// since 1970), and the background flag beside them. The file is written
// whole and replaced after every change; a damaged one is moved aside and
// the notifier starts empty. One that falls due while the client runs goes
// to the notice sink (the desktop's notices unless another is given) and
// leaves the list, so a later run does not show it again. The desktop shows
// its notices beside the window, so the background flag does not hold one
// back.
class DesktopLocalNotifier final : public LocalNotifier {
public:
    DesktopLocalNotifier();
    // `sink` must outlive the notifier.
    explicit DesktopLocalNotifier(NoticeSink& sink);
    ~DesktopLocalNotifier() override;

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
    void DeliverDue() override;

    static std::filesystem::path File();

private:
    void LoadOnce();
    void Save();

    std::mutex mutex_;
    bool loaded_ = false;
    bool background_ = false;
    std::map<int, Pending> pending_;
    std::unique_ptr<NoticeSink> ownSink_;
    NoticeSink* sink_ = nullptr;
};

}  // namespace mavrel
