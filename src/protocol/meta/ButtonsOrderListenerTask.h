#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/ZolviGameButtonsOrderStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Takes the order and look of the lobby's buttons; answers each push.
class ButtonsOrderListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "poker:iq:buttonorder";
    using ButtonList = std::vector<ZolviGameButtonsOrderStruct>;

    explicit ButtonsOrderListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<ButtonList>> OnGetButtonsIndexReceived;

    // Compared in lower case; "promotion1" is a promotion too.
    static ZolviGameButtonsOrderStruct::ButtonType getButtonType(std::string text);

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
