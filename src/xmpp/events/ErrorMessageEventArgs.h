#pragma once

#include "xmpp/events/EventArgs.h"
#include "xmpp/xml/XmlElement.h"

#include <memory>
#include <string>

namespace mavrel {

// A stanza that came back as an error: the stanza, its name and type, the
// error text and the error element.
struct ErrorMessageEventArgs : EventArgs {
    ErrorMessageEventArgs(std::shared_ptr<const XmlElement> errorStanza, std::string stanzaName,
                          std::string errorType, std::string errorText,
                          std::shared_ptr<const XmlElement> errorElement)
        : stanza(std::move(errorStanza)),
          name(std::move(stanzaName)),
          type(std::move(errorType)),
          text(std::move(errorText)),
          elem(std::move(errorElement)) {}

    std::shared_ptr<const XmlElement> stanza;
    std::string name;
    std::string type;
    std::string text;
    std::shared_ptr<const XmlElement> elem;
};

}  // namespace mavrel
