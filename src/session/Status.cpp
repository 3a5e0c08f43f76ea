#include "session/Status.h"

namespace mavrel {

std::string Status::ShowStatus() const {
    if (!available_)
        return "Offline";
    switch (show_) {
        case SHOW_XA:
            return "Idle";
        case SHOW_AWAY:
            return "Away";
        case SHOW_DND:
            return "Busy";
        case SHOW_CHAT:
            return "Chat";
        default:
            return "Available";
    }
}

std::string Status::TrimStatus(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) <= 32) {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::string Status::QuietStatus() const {
    const std::string& resource = jid_.Resource();
    if (resource.find("Psi") != std::string::npos &&
        (status_ == "Online" || status_.find("Auto Status") != std::string::npos)) {
        return "";
    }
    if (resource.find("Gaim") != std::string::npos && status_ == "Sorry, I ran out for a bit!")
        return "";
    return TrimStatus(status_);
}

std::string Status::ExplicitStatus() const {
    std::string quiet = QuietStatus();
    return quiet.empty() ? ShowStatus() : quiet;
}

bool Status::Equals(const Status& other) const {
    return show_ == other.show_ && status_ == other.status_ && nick_ == other.nick_ &&
           jid_ == other.jid_ && !photo_hash_.empty() && photo_hash_ == other.photo_hash_;
}

bool Status::operator<(const Status& newStatus) const {
    if (video_capability_ != newStatus.video_capability_ && video_capability_)
        return false;
    if (phone_capability_ != newStatus.phone_capability_)
        return !phone_capability_;
    return newStatus.show_ >= show_;
}

}  // namespace mavrel
