#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/MoneyDistributionStruct.h"
#include "records/ZolviGamePlayerTurnStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// The small pushes of a table: its leader, the betting turn and its update,
// how a deal's winnings went, and a gift given at the table.

class LeaderPlayerListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:leader";
    explicit LeaderPlayerListenerTask(Task* parent);
    // (table, player)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnLeaderPlayerReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireLeaderPlayerReceived(const std::string& table, const std::string& player);
};

class PlayerTurnListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:turn";
    explicit PlayerTurnListenerTask(Task* parent);
    TaskEvent<GenericEventArgs1<ZolviGamePlayerTurnStruct>> OnPlayerTurnReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FirePlayerTurnReceived(const ZolviGamePlayerTurnStruct& turn);
};

// The same record without bet limits or footer; only the bet-show button.
class PlayerTurnUpdateListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:turnupdate";
    explicit PlayerTurnUpdateListenerTask(Task* parent);
    TaskEvent<GenericEventArgs1<ZolviGamePlayerTurnStruct>> OnPlayerTurnUpdateReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FirePlayerTurnUpdateReceived(const ZolviGamePlayerTurnStruct& turn);
};

class MoneyDistributionListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:winners";
    explicit MoneyDistributionListenerTask(Task* parent);
    TaskEvent<GenericEventArgs1<MoneyDistributionStruct>> OnMoneyDistributionReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireMoneyDistributionReceived(const MoneyDistributionStruct& money);
};

class ReceiveGiftItemListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:recvgift";
    explicit ReceiveGiftItemListenerTask(Task* parent);
    // (giver, receiver, gift index); nothing for a push without a readable index.
    TaskEvent<GenericEventArgs3<std::string, std::string, std::int32_t>> OnRecvGiftItemSuccess;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
