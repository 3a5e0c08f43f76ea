#pragma once

#include "xmpp/Jid.h"

#include <optional>
#include <string>

namespace mavrel {

// What the shell asks of the battle scene and the running match. Each role
// is registered (Seam<Role>) by its owner while it exists; tests register
// recording fakes.

// The battle controller's network overlay.
class BattleNetworkOverlay {
public:
    virtual ~BattleNetworkOverlay() = default;

    virtual void showNetworkLoading(const std::string& message) = 0;
    virtual void disabelNetworkLoading() = 0;
};

// The battle screen's card information panel.
class BattleCardPanel {
public:
    virtual ~BattleCardPanel() = default;

    virtual bool isCardInfoPanelActivated() = 0;
    virtual void OnCardPanelCloseBtnClick() = 0;
};

// The current match model.
class CurrentMatchModel {
public:
    virtual ~CurrentMatchModel() = default;

    // Sends what is still queued and forgets the model.
    virtual void destroy() = 0;
    // The match's table, when it has one.
    virtual std::optional<Jid> TableJid() = 0;
};

}  // namespace mavrel
