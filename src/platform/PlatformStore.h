#pragma once

namespace mavrel {

// Puts the store, link and analytics side of the platform in place at
// start-up: the analytics writer as the controller's and the screens'
// Analytics, the "InAPPBilling" template the shell makes its billing object
// from, and the deep-link reader on an object kept across scenes. The engine
// must be running; calling it again changes nothing.
void StartPlatformStore();

}  // namespace mavrel
