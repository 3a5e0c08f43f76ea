#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// A purchase with gems during a battle: the gem count the screen showed
// goes to the table, and the table answers with the gems to take off.
class GemPurchaseTask : public MatchRequestTask {
public:
    static constexpr std::string_view kDefaultError = "Error occured while buying spells";

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus sendBuySpell(const Jid& server, std::int32_t gems);

protected:
    GemPurchaseTask(Task* parent, std::string_view ns, std::string_view idPrefix,
                    std::atomic<int>& counter);

    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override { FirePlayerSpawnError(text); }

    virtual void FirePlayerSpawnSuccess(std::int32_t gems) = 0;
    virtual void FirePlayerSpawnError(const std::string& text) = 0;

private:
    QName diamond_;
    std::string_view idPrefix_;
    std::atomic<int>& counter_;
};

}  // namespace mavrel
