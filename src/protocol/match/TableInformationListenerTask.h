#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/ZolviGameTableInfoStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Takes the table snapshot push a match is built from: after a join and
// after every rejoin. A snapshot with a field that fails its strict reading
// is dropped whole (and logged); it is acknowledged all the same.
class TableInformationListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:tableinfo";

    explicit TableInformationListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<ZolviGameTableInfoStruct>> OnTableInformationReceived;

    // The whole reading of one push; throws ProtocolParseError for a field
    // that fails its strict reading.
    static ZolviGameTableInfoStruct Read(const XmlElement& push);

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireTableInformationReceived(const ZolviGameTableInfoStruct& table);
};

}  // namespace mavrel
