#pragma once

#include "xmpp/Jid.h"

#include <string>

namespace mavrel {

// A presence record: the player's own, announced at login.
class Status {
public:
    enum Show {
        SHOW_NONE = 0,
        SHOW_OFFLINE = 1,
        SHOW_XA = 2,
        SHOW_AWAY = 3,
        SHOW_DND = 4,
        SHOW_ONLINE = 5,
        SHOW_CHAT = 6,
    };

    const Jid& jid() const { return jid_; }
    void set_jid(Jid v) { jid_ = std::move(v); }
    int Priority() const { return pri_; }
    void set_Priority(int v) { pri_ = v; }
    Show show() const { return show_; }
    void set_show(Show v) { show_ = v; }
    const std::string& status() const { return status_; }
    void set_status(std::string v) { status_ = std::move(v); }
    const std::string& nick() const { return nick_; }
    void set_nick(std::string v) { nick_ = std::move(v); }
    const std::string& photo_hash() const { return photo_hash_; }
    void set_photo_hash(std::string v) { photo_hash_ = std::move(v); }
    bool Available() const { return available_; }
    void set_Available(bool v) { available_ = v; }
    int error_code() const { return e_code_; }
    void set_error_code(int v) { e_code_ = v; }
    const std::string& error_string() const { return e_str_; }
    void set_error_string(std::string v) { e_str_ = std::move(v); }
    bool feedback_probation() const { return feedback_probation_; }
    void set_feedback_probation(bool v) { feedback_probation_ = v; }
    bool know_capabilities() const { return know_capabilities_; }
    void set_know_capabilities(bool v) { know_capabilities_ = v; }
    bool phone_capability() const { return phone_capability_; }
    void set_phone_capability(bool v) { phone_capability_ = v; }
    bool video_capability() const { return video_capability_; }
    void set_video_capability(bool v) { video_capability_ = v; }
    bool fileshare_capability() const { return fileshare_capability_; }
    void set_fileshare_capability(bool v) { fileshare_capability_ = v; }
    bool is_google_client() const { return is_google_client_; }
    void set_is_google_client(bool v) { is_google_client_ = v; }
    const std::string& Version() const { return version_; }
    void set_Version(std::string v) { version_ = std::move(v); }
    const std::string& sent_time() const { return sent_time_; }
    void set_sent_time(std::string v) { sent_time_ = std::move(v); }

    // Display texts of the status (no caller in this client).
    std::string ShowStatus() const;
    std::string QuietStatus() const;
    bool HasQuietStatus() const { return !status_.empty() && !QuietStatus().empty(); }
    std::string ExplicitStatus() const;
    static std::string TrimStatus(const std::string& text);
    bool Equals(const Status& other) const;
    // Whether the new status ranks at least as high as this one.
    bool operator<(const Status& newStatus) const;

private:
    Jid jid_;
    int pri_ = 0;
    Show show_ = SHOW_NONE;
    std::string status_;
    std::string nick_;
    std::string photo_hash_;
    bool available_ = false;
    int e_code_ = 0;
    std::string e_str_;
    bool feedback_probation_ = false;
    bool know_capabilities_ = false;
    bool phone_capability_ = false;
    bool video_capability_ = false;
    bool fileshare_capability_ = false;
    bool is_google_client_ = false;
    std::string version_;
    std::string sent_time_;
};

}  // namespace mavrel
