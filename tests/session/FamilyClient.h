#pragma once

#include "session/EngineHarness.h"
#include "session/ZolviGameJabber.h"

#include <functional>
#include <string>

namespace mavrel {

// One game client against the test server with one request family
// installed, on the game component's domain the client makes from the
// configuration: the server answers and pushes from it, so address, sender
// and trust line up as on a live connection. The client's state changes and
// logouts go to `log`; each family's test adds its events with On.
class FamilyClient : public EngineHarness {
public:
    static std::string GameDomain() { return ZolviGameJabber::GAME_SERVER().Domain(); }

    explicit FamilyClient(const std::function<void(DevServer&, const std::string&)>& install);

    void Login();
    // The last line of the log that starts with the prefix.
    std::string Last(const std::string& prefix) const;

    ZolviGameJabber* game;

protected:
    // Logs each raise as "name text", or "name (other sender) text" when the
    // sender is not the client.
    template <class Args>
    void On(GameEvent<Args>& event, std::string name,
            std::function<std::string(const Args&)> show) {
        event.Add([this, name = std::move(name), show = std::move(show)](ZolviGameJabber* sender,
                                                                         const Args& e) {
            log.Add(name + (sender == game ? " " : " (other sender) ") + show(e));
        });
    }
};

}  // namespace mavrel
