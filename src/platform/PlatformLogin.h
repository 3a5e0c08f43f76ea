#pragma once

namespace mavrel {

// Puts the login side of the platform in place at start-up, before the
// controller is first used (its first use sends the install notice): the
// live install notifier, the login orchestration with its Google sign-in,
// and the local notifications manager. The engine must be running; calling
// it again changes nothing.
void StartPlatformLogin();

}  // namespace mavrel
