#include "xmpp/xml/XmlAttr.h"

#include <stdexcept>

namespace mavrel {

void XmlAttr::Dispose() {
    throw std::logic_error("not implemented");
}

}  // namespace mavrel
