/*
 * Gives tests a CurrentSession that registers on construction and unregisters on destruction.
 * Tests fill the public user and store, which start null and stay owned here.
 */
#pragma once

#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/FriendStore.h"

#include <memory>
#include <string>

namespace mavrel::testing_fakes {

// A controller stand-in: registers itself while it lives.
class FakeSession : public CurrentSession {
public:
    FakeSession() { CurrentSession::Register(this); }
    ~FakeSession() override { CurrentSession::Register(nullptr); }

    CurrentUser* GetCurrentUser() override { return user.get(); }
    FriendStore* GetFriendStore() override { return store.get(); }
    bool isCurrentUser(std::string_view address) override {
        // Compares the bare address, so a resource on the user's own address is ignored.
        return user && user->FriendJid() && user->FriendJid()->BareJid().Str() == address;
    }

    std::unique_ptr<CurrentUser> user;
    std::unique_ptr<FriendStore> store;
};

}  // namespace mavrel::testing_fakes
