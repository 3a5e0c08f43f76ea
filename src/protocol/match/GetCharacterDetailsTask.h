#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/ZolviGameCharacterDetailsStruct.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Fetches the catalogue of every character and spell, with the address its
// models and pictures are downloaded from.
class GetCharacterDetailsTask : public MatchRequest<GetCharacterDetailsTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:characterDetails";
    static constexpr std::string_view kDefaultError = "Can't retrive game levels from server.";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, ""};

    explicit GetCharacterDetailsTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus GetZolviGameCharacterDetails(const Jid& server);

    // (entries in reply order, bundle address)
    TaskEvent<GenericEventArgs2<std::vector<ZolviGameCharacterDetailsStruct>, std::string>>
        OnGetCharacterSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetCharacterError;

    // One catalogue entry; throws ProtocolParseError when a value the entry
    // needs does not read.
    static ZolviGameCharacterDetailsStruct ReadEntry(const XmlElement& character);

protected:
    void FireError(const std::string& text) override { FireGetCharacterListError(text); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireGetCharacterListSuccess(
        const std::vector<ZolviGameCharacterDetailsStruct>& list, const std::string& bundleUrl);
    virtual void FireGetCharacterListError(const std::string& text);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
