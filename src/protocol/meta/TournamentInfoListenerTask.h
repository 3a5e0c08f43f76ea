#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// A tournament table push.
struct TournamentInfoStruct {
    std::string m_tableId;
    std::string m_bootValue;
    std::string m_max_blinds;
    std::string m_max_chaal;
    std::string m_pot_limit;
    std::string m_message;
    std::int64_t m_delay = 0;
    // The local clock's millisecond (TimeParser::getCurrentTime) the delay ends.
    std::int64_t m_timeout = 0;
};

// Takes the server's tournament table pushes of any type and acknowledges
// every one.
class TournamentInfoListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:tournamentinfo";

    explicit TournamentInfoListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<TournamentInfoStruct>> OnTournamentUpdateInfoReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
