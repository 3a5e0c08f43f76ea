#include "xmpp/SecureWipe.h"

#include <openssl/crypto.h>

namespace mavrel {

void SecureWipe(std::string& text) {
    if (!text.empty()) {
        OPENSSL_cleanse(text.data(), text.size());
    }
    text.clear();
}

}  // namespace mavrel
