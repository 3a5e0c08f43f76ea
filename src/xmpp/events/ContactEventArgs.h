/*
 * Carries the values of contact, group and text-message events from the code that raises them to
 * the handlers. Each constructor takes its texts by value and moves them into the fields, so a
 * caller that gives up its string saves a copy. Nothing is checked or normalised on the way: an
 * empty text is stored as empty, and the fields stay public and writable.
 */
#pragma once

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

#include <string>

namespace mavrel {

// Records of the contact, group and text-message features of the stack.

struct MessagingResourceEventArgs : EventArgs {
    MessagingResourceEventArgs(Jid peer, std::string resource, bool hasVideo)
        : to(std::move(peer)), res(std::move(resource)), video(hasVideo) {}

    Jid to;
    std::string res;
    bool video;
};

struct ResourceInfoEventArgs : EventArgs {
    ResourceInfoEventArgs(Jid j, std::string resourceId)
        : jid(std::move(j)), id(std::move(resourceId)) {}

    Jid jid;
    std::string id;
};

// Has no field for the outcome, so the record alone does not tell a success from an error.
struct SmsSuccessErrorEventArgs : EventArgs {
    SmsSuccessErrorEventArgs(Jid j, std::string number, std::string message)
        : jid(std::move(j)), to_(std::move(number)), messgae_(std::move(message)) {}

    Jid jid;
    std::string to_;
    std::string messgae_;
};

struct StatusGetSuccessEventArgs : EventArgs {
    StatusGetSuccessEventArgs(std::string status, std::string show)
        : statusStr(std::move(status)), showStatus(std::move(show)) {}

    std::string statusStr;
    std::string showStatus;
};

struct ZolviCountryCodeSuccessEventArgs : EventArgs {
    ZolviCountryCodeSuccessEventArgs(std::string countryCode, std::string countryName)
        : code(std::move(countryCode)), country(std::move(countryName)) {}

    std::string code;
    std::string country;
};

struct ZolviGroupEventArgs : EventArgs {
    ZolviGroupEventArgs(std::string groupName, std::string member, std::string label)
        : group(std::move(groupName)), item(std::move(member)), itemLabel(std::move(label)) {}

    std::string group;
    std::string item;
    std::string itemLabel;
};

// Repeats the three texts of ZolviGroupEventArgs but does not derive from it, so a handler written
// for one type does not accept the other.
struct ZolviGroupUpdateEventArgs : EventArgs {
    ZolviGroupUpdateEventArgs(std::string groupName, std::string member, std::string label,
                              bool added)
        : group(std::move(groupName)),
          item(std::move(member)),
          itemLabel(std::move(label)),
          add(added) {}

    std::string group;
    std::string item;
    std::string itemLabel;
    bool add;
};

}  // namespace mavrel
