#pragma once

#include "protocol/meta/ArenaRecords.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <vector>

namespace mavrel {

// Fetches the list of arenas.
class GetArenaDetailTask : public MetaRequestTask {
public:
    static constexpr MetaWire kWire{"prux:iq:arena", "Can't retrive from server.", ""};

    explicit GetArenaDetailTask(Task* parent) : MetaRequestTask(parent, kWire) {}

    XmppReturnStatus GetArenaDetail(const Jid& server);

    TaskEvent<GenericEventArgs1<std::vector<GetArenaDetailStruct>>> OnArenaDetailSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnArenaDetailError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
