/*
 * Declares the request task for the predefined chat messages, built directly on MetaRequestTask
 * with its own namespace, error texts and id counter. Replies, parse failures and time-outs each
 * arrive through an override and end in one of two events.
 */
#pragma once

#include "protocol/meta/GetPdmDataStruct.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Fetches the predefined chat messages of the battle's quick chat.
class GetPdmsTask : public MetaRequestTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:pdm";
    // Used both for a reply that is not a result and for one that fails to parse.
    static constexpr std::string_view kError = "Error in retrieving Pdms..!!";
    static constexpr std::string_view kTimeoutError = "GetPdmsTask Task timeout.";

    explicit GetPdmsTask(Task* parent) : MetaRequestTask(parent) {}

    // BADSTATE once started; an empty address is accepted.
    XmppReturnStatus GetPdms(const Jid& server);

    TaskEvent<GenericEventArgs1<std::vector<GetPdmDataStruct>>> OnGetPdmsSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetPdmsError;

protected:
    // Forwards to a virtual method of this class, so a subclass can replace the parsing.
    void ParseReply(const XmlElement& reply) override { ParseResponse(reply); }
    void OnParseFailure() override;
    void OnTimedOut() override;

    virtual void ParseResponse(const XmlElement& reply);
    virtual void FireGetPdmsSuccessEvent(std::vector<GetPdmDataStruct> list);
    virtual void FireGetPdmsErrorEvent(const std::string& text);

private:
    // One counter shared by all tasks of this class; being atomic, it can be advanced from several
    // threads.
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
