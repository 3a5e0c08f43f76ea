#include "device/LocalNotifier.h"

#include "device/Clock.h"
#include "device/DataFolder.h"
#include "device/DesktopNotice.h"
#include "device/Files.h"
#include "device/Installed.h"
#include "device/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace mavrel {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

std::int64_t WallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               Clock::Get().WallNow().time_since_epoch())
        .count();
}

// A whole number that fits T. The JSON reader would turn 1e300 or 2^40 into
// an int without a word (a fraction cut off, a huge one undefined): a stored
// number like that is damage like any other.
template <class T>
T Whole(const nlohmann::json& value) {
    bool fits = false;
    if (value.is_number_unsigned())
        fits =
            value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    else if (value.is_number_integer())
        fits = value.get<std::int64_t>() >= std::numeric_limits<T>::min() &&
               value.get<std::int64_t>() <= std::numeric_limits<T>::max();
    if (!fits)
        throw std::runtime_error("not a whole number in range");
    return static_cast<T>(value.get<std::int64_t>());
}

}  // namespace

LocalNotifier& LocalNotifier::getInstance() {
    return Installed<LocalNotifier, DesktopLocalNotifier>::Get();
}

void LocalNotifier::Install(LocalNotifier* notifier) {
    Installed<LocalNotifier, DesktopLocalNotifier>::Install(notifier);
}

DesktopLocalNotifier::DesktopLocalNotifier()
    : ownSink_(std::make_unique<DesktopNoticeSink>()), sink_(ownSink_.get()) {}

DesktopLocalNotifier::DesktopLocalNotifier(NoticeSink& sink) : sink_(&sink) {}

DesktopLocalNotifier::~DesktopLocalNotifier() = default;

std::filesystem::path DesktopLocalNotifier::File() {
    return DataFolder::Path() / "notifications.json";
}

void DesktopLocalNotifier::setLocalNotification(int id, std::int64_t delaySeconds,
                                                const std::string& title,
                                                const std::string& message) {
    std::lock_guard lock(mutex_);
    LoadOnce();
    pending_[id] = Pending{title, message, WallSeconds() + delaySeconds};
    Save();
}

void DesktopLocalNotifier::cancelNotification(int id) {
    std::lock_guard lock(mutex_);
    LoadOnce();
    if (pending_.erase(id) > 0)
        Save();
}

void DesktopLocalNotifier::CancelAll() {
    std::lock_guard lock(mutex_);
    LoadOnce();
    pending_.clear();
    Save();
}

void DesktopLocalNotifier::setBackgroundMode(bool background) {
    std::lock_guard lock(mutex_);
    LoadOnce();
    background_ = background;
    Save();
}

void DesktopLocalNotifier::DeliverDue() {
    std::vector<Pending> due;
    {
        std::lock_guard lock(mutex_);
        LoadOnce();
        const std::int64_t now = WallSeconds();
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->second.dueSeconds <= now) {
                due.push_back(std::move(it->second));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        // Dropped from the file before it is shown: a crash while showing
        // loses one notice rather than showing it again at every start.
        if (!due.empty())
            Save();
    }
    for (const auto& notice : due)
        sink_->Show(notice.title, notice.message);
}

void DesktopLocalNotifier::LoadOnce() {
    if (loaded_)
        return;
    loaded_ = true;
    const auto path = File();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return;
    try {
        const auto doc = nlohmann::json::parse(files::ReadAll(path, kMaxFileBytes));
        background_ = doc.at("background").get<bool>();
        for (const auto& entry : doc.at("pending")) {
            pending_[Whole<int>(entry.at("id"))] = Pending{entry.at("title").get<std::string>(),
                                                           entry.at("message").get<std::string>(),
                                                           Whole<std::int64_t>(entry.at("due"))};
        }
    } catch (const std::exception& e) {
        Log::Errorf("notifications: the stored list is unreadable ({}); starting afresh", e.what());
        pending_.clear();
        background_ = false;
        try {
            files::MoveAside(path);
        } catch (const std::system_error&) {
        }
    }
}

void DesktopLocalNotifier::Save() {
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& [id, p] : pending_)
        pending.push_back(
            {{"id", id}, {"title", p.title}, {"message", p.message}, {"due", p.dueSeconds}});
    const nlohmann::json doc = {{"background", background_}, {"pending", std::move(pending)}};
    try {
        files::WriteAllAtomic(File(), doc.dump(1));
    } catch (const std::system_error& e) {
        Log::Errorf("notifications: cannot store the list: {}", e.what());
    }
}

}  // namespace mavrel
