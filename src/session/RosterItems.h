#pragma once

#include "xmpp/events/RosterEventArgs.h"
#include "xmpp/xml/XmlElement.h"

#include <vector>

namespace mavrel {

// The entries of a roster query, each with its address, subscription, name
// and first group, reported under the given kind. Entries whose subscription
// is "remove" are left out when skipRemoved is set.
std::vector<RosterUpdateEventArgs> ReadRosterItems(const XmlElement& query, RosterOutType kind,
                                                   bool skipRemoved);

// An empty roster query declaring its namespace.
std::unique_ptr<XmlElement> MakeRosterQuery();

}  // namespace mavrel
