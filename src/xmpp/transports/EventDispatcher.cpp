#include "xmpp/transports/EventDispatcher.h"

#include <stdexcept>

namespace mavrel {

namespace {
[[noreturn]] void NotImplemented() {
    throw std::logic_error("not implemented");
}
}  // namespace

unsigned EventDispatcher::GetRequestedEvents() {
    NotImplemented();
}
void EventDispatcher::OnPreEvent(unsigned) {
    NotImplemented();
}
void EventDispatcher::OnEvent(unsigned, int) {
    NotImplemented();
}
void* EventDispatcher::GetWSAEvent() {
    NotImplemented();
}
int EventDispatcher::GetSocket() {
    NotImplemented();
}
bool EventDispatcher::CheckSignalClose() {
    NotImplemented();
}

}  // namespace mavrel
