#pragma once

namespace mavrel {

class PhysicalSocketServer;

// A dispatcher of the platform socket server's events; the socket server
// here needs none, so every operation raises "not implemented".
class EventDispatcher {
public:
    explicit EventDispatcher(PhysicalSocketServer*) {}
    unsigned GetRequestedEvents();
    void OnPreEvent(unsigned ff);
    void OnEvent(unsigned ff, int err);
    void* GetWSAEvent();
    int GetSocket();
    bool CheckSignalClose();
};

// A parsed address; only its constructor exists.
template <class Text>
class Url {
public:
    Url() = default;
};

}  // namespace mavrel
