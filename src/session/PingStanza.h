#pragma once

#include "xmpp/xml/XmlElement.h"

#include <memory>
#include <string>

namespace mavrel {

// The keep-alive IQ: a get without recipient holding an empty query.
std::unique_ptr<XmlElement> MakePingStanza(const std::string& id, const QName& query);

}  // namespace mavrel
