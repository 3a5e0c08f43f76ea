#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/PlayerTurn.h"
#include "records/TrinkamRecords.h"
#include "records/ZolviGameResultStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The pushes of the three-card betting game. Each names its table by the
// bare address of the push's sender; an element the push leaves out gives
// the empty text unless told otherwise.

// A deal starts: (table, dealer's seat index, boot value, the players of
// the deal in the push's order).
class TrinkamBootListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:boot";

    explicit TrinkamBootListenerTask(Task* parent);

    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, std::vector<std::string>>>
        OnBootReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// Cards are dealt: (table, number of cards; "0" when left out).
class TrinkamDistributeCardsListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:cards";

    explicit TrinkamDistributeCardsListenerTask(Task* parent);

    TaskEvent<GenericEventArgs2<std::string, std::string>> OnDistributeCardsReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// The player's own hand with the wild and floor cards.
class HandCardsReceivedListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:hand";

    explicit HandCardsReceivedListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<HandCardsInfoStruct>> OnTrinkamHandCardsReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// A player saw his cards: (table, player, cards, chaal minimum, increment,
// maximum, the ask he may now make). A chaal limit that is not a whole
// number drops the push.
class TrinkamCardsSeenListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:see";

    explicit TrinkamCardsSeenListenerTask(Task* parent);

    TaskEvent<GenericEventArgs7<std::string, std::string, std::vector<std::string>, std::int32_t,
                                std::int32_t, std::int32_t, ShowSideShowState>>
        OnCardsSeenReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// A show is asked: (table, to player, from player, bet).
class TrinkamShowListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:show";

    explicit TrinkamShowListenerTask(Task* parent);

    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, std::string>> OnShowReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// The answer to a show: (table, from player, to player, yes).
class TrinkamShowReplyListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:showreply";

    explicit TrinkamShowReplyListenerTask(Task* parent);

    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, bool>> OnShowReplyReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// A side show is asked: (table, to player, from player, bet; "0" when left
// out, the local clock's millisecond by which to answer; 0 without a
// time-out). A time-out that is not a whole number drops the push.
class TrinkamSideShowListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:sideshow";

    explicit TrinkamSideShowListenerTask(Task* parent);

    TaskEvent<GenericEventArgs5<std::string, std::string, std::string, std::string, std::int64_t>>
        OnSideShowReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// The answer to a side show: (table, to player, from player, yes).
class TrinkamSideShowReplyListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:sideshowreply";

    explicit TrinkamSideShowReplyListenerTask(Task* parent);

    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, bool>>
        OnSideShowReplyReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// A paid event: (its id).
class PayPerEventListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:payperevent";

    explicit PayPerEventListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<std::string>> OnPayPerEventReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// The result of a show: every player's cards, the winner and the reason.
class ZolviGameShowResultListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:showresult";

    explicit ZolviGameShowResultListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<ZolviGameResultStruct>> OnShowResultReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// The result of a side show: the compared cards with the cards held
// before, the winner and the reason.
class ZolviGameSideShowResultListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:sideshowresult";

    explicit ZolviGameSideShowResultListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<ZolviGameResultStruct>> OnSideShowResultReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
