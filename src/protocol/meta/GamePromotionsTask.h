#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/PromotionalGame.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Fetches the list of cross-promoted apps.
class GamePromotionsTask : public MetaRequestTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:promotions";
    static constexpr std::string_view kTimeoutError = "GamePromotionsTask task timeout.";

    explicit GamePromotionsTask(Task* parent) : MetaRequestTask(parent) {}

    // BADSTATE for an empty address or once started.
    XmppReturnStatus GetPromotionalGames(const Jid& server, const std::string& platform);

    TaskEvent<GenericEventArgs1<std::vector<PromotionalGame>>> OnPromotionalGamesSuccess;
    // Every failure reports an empty text, the time-out its own.
    TaskEvent<GenericEventArgs1<std::string>> OnPromotionalGamesError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;

private:
    void FireError(const std::string& text) override;

    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
