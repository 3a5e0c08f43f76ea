#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "protocol/match/MatchRequestTask.h"
#include "records/VariationRecords.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Ways to a table other than a plain join: switching tables, cancelling the
// match making, the game variations. Only the variation list is asked for by
// the client; the others are carried for the server's older table game.

// Moves the player to another table; a success raises nothing.
class SwitchTableTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:switchtable";

    explicit SwitchTableTask(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus switchTable(const Jid& tableId);

    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnSwichTableError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;

private:
    static inline std::atomic<int> next_id{0};
};

// Leaves the match making of a table.
class CancelMatchMakingTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "tovik:iq:cancelmatchmaking";
    static constexpr std::string_view kDefaultError = "Error occured while leaving game";

    explicit CancelMatchMakingTask(Task* parent) : MatchRequestTask(parent) {}

    // BADARGUMENT (1) for an empty table id, BADSTATE once started.
    XmppReturnStatus LeaveTable(const std::string& tableId);

    // (the table)
    TaskEvent<GenericEventArgs1<std::string>> OnCancelMatchMakingSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnCancelMatchMakingError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;

private:
    static inline std::atomic<int> next_id{0};
};

// Joins a table of a game variation.
class JoinVariationTableTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:joinvariation";

    explicit JoinVariationTableTask(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus joinVariationTable(const Jid& server, const std::string& platform,
                                        const std::string& version);

    TaskEvent<EventArgs> OnJoinVariationTableSuccess;
    // (error text, whether the server offers to buy chips)
    TaskEvent<GenericEventArgs2<std::string, bool>> OnJoinVariationTableError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;

private:
    static inline std::atomic<int> next_id{0};
};

// Asks for the list of game variations.
class GetVariationModesTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:variationname";

    explicit GetVariationModesTask(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus getVariationList(const Jid& server, const std::string& version);

    TaskEvent<GenericEventArgs1<std::vector<Variation>>> OnGetVariationModeSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnGetVariationModeError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;

private:
    static inline std::atomic<int> next_id{0};
};

// Chooses the variation played at a table.
class VariationModeSelectionTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:selectedvariation";

    explicit VariationModeSelectionTask(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus requestSelectedVariation(const std::string& tableId,
                                              const std::string& variationName,
                                              const std::string& platform,
                                              const std::string& version);

    // (the table)
    TaskEvent<GenericEventArgs1<std::string>> OnVariationModeSelectionSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnVariationModeSelectionError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;

private:
    static inline std::atomic<int> next_id{0};
};

// Takes the push of the variation chosen at one's table.
class VariationModeSelectionListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:selectedvariation";

    explicit VariationModeSelectionListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<SelectedVariation>> OnVariationModeSelectionReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
