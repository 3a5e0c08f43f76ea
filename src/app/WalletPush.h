#pragma once

namespace mavrel {

class CurrentUser;
struct PlayerInfoData;

// Applies a wallet and profile push to the current user, field by field:
// only what the push carries is written, and an unreadable number keeps the
// old value. Nothing happens before there is a user.
void ApplyWalletPush(CurrentUser* user, const PlayerInfoData& info);

}  // namespace mavrel
