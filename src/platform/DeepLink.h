#pragma once

#include "engine/Component.h"
#include "platform/DeepLinkStruct.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

class Shell;

// Runs the game's links: the address the app was launched or resumed with,
// kept as the pending link until the player is logged in and the lobby is
// shown, and the action links of server-driven elements. A game link (the
// deep-link host's "/mavrel" pages) names its action in its query; the first
// pair with an action key decides. Any other address, or a game link that
// names no action, opens outside the game, and only over http or https. A
// link never buys a product that is not in the store's catalogue.
// One instance on an object kept across scenes; main thread.
class DeepLink : public engine::Component {
public:
    static DeepLink* Instance() { return instance_; }

    // The launch address of the app's activity, which then forgets it.
    static std::string getDeepLinkQueryData();
    // The query's pairs, or none for an address without a query or one that
    // is not an absolute address.
    static std::optional<std::vector<DeepLinkStruct>> getQueryParameter(std::string_view urlLink);
    // Opens the address outside the game when it is an http or https one;
    // anything else is refused with a log line.
    static bool OpenOutside(const std::string& url);

    void PerformDeepLinkOnUrl(const std::string& deepLinkUrl);
    // True when it acted.
    bool DeepLinkAction(const std::vector<DeepLinkStruct>& queryParam);
    // False when the share could not be made.
    bool inviteThroughWhatsapp(const std::string& message, const std::string& url);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnResume() override;

private:
    engine::Routine FollowLobby();
    void PerformPending();
    void OpenMenuAt(std::optional<int> menu);
    void OpenWebViewInside(const std::string& value);
    void ShowInvite(const std::string& tableId);

    static inline DeepLink* instance_ = nullptr;
    Shell* followed_ = nullptr;
    std::uint64_t token_ = 0;
};

}  // namespace mavrel
