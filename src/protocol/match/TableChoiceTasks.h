#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "protocol/match/MatchRequestTask.h"
#include "records/VariationRecords.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Ways to a table other than a plain join: switching tables, cancelling the
// match making, the game variations. Only the variation list is asked for by
// the client; the others are carried for the server's older table game.

// Moves the player to another table; a success raises nothing.
class SwitchTableTask : public MatchRequest<SwitchTableTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:switchtable";
    static constexpr RequestWire kWire{kNamespace, "", "Switch table task timeout"};

    explicit SwitchTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus switchTable(const Jid& tableId);

    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnSwichTableError;

protected:
    // Any result is the answer; it has no event of its own.
    void OnResultWithoutQuery(const XmlElement&) override {}
    void FireError(const std::string& text) override;
};

// Leaves the match making of a table.
class CancelMatchMakingTask : public MatchRequest<CancelMatchMakingTask> {
public:
    static constexpr std::string_view kNamespace = "tovik:iq:cancelmatchmaking";
    static constexpr std::string_view kDefaultError = "Error occured while leaving game";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, std::nullopt};

    explicit CancelMatchMakingTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADARGUMENT (1) for an empty table id, BADSTATE once started.
    XmppReturnStatus LeaveTable(const std::string& tableId);

    // (the table)
    TaskEvent<GenericEventArgs1<std::string>> OnCancelMatchMakingSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnCancelMatchMakingError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

// Joins a table of a game variation.
class JoinVariationTableTask : public MatchRequest<JoinVariationTableTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:joinvariation";
    static constexpr RequestWire kWire{kNamespace, "", "JoinVariationTable task timeout"};

    explicit JoinVariationTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus joinVariationTable(const Jid& server, const std::string& platform,
                                        const std::string& version);

    TaskEvent<EventArgs> OnJoinVariationTableSuccess;
    // (error text, whether the server offers to buy chips)
    TaskEvent<GenericEventArgs2<std::string, bool>> OnJoinVariationTableError;

protected:
    // A result is the whole answer.
    void ParseResult(const XmlElement& reply, const XmlElement&) override {
        OnResultWithoutQuery(reply);
    }
    void OnResultWithoutQuery(const XmlElement&) override;
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override;
};

// Asks for the list of game variations.
class GetVariationModesTask : public MatchRequest<GetVariationModesTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:variationname";
    static constexpr RequestWire kWire{kNamespace, "", "GetVariationModes task timeout"};

    explicit GetVariationModesTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus getVariationList(const Jid& server, const std::string& version);

    TaskEvent<GenericEventArgs1<std::vector<Variation>>> OnGetVariationModeSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnGetVariationModeError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

// Chooses the variation played at a table.
class VariationModeSelectionTask : public MatchRequest<VariationModeSelectionTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:selectedvariation";
    static constexpr RequestWire kWire{kNamespace, "", "VariationModeSelection task timeout"};

    explicit VariationModeSelectionTask(Task* parent) : MatchRequest(parent, kWire) {}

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
    // A result is the whole answer: the table that sent it.
    void ParseResult(const XmlElement& reply, const XmlElement&) override {
        OnResultWithoutQuery(reply);
    }
    void OnResultWithoutQuery(const XmlElement& reply) override;
    void FireError(const std::string& text) override;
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
