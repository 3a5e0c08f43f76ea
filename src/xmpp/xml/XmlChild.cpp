/*
 * Gives nodes a Dispose that always refuses, by throwing.
 */
#include "xmpp/xml/XmlChild.h"

#include <stdexcept>

namespace mavrel {

void XmlChild::Dispose() {
    throw std::logic_error("not implemented");
}

}  // namespace mavrel
