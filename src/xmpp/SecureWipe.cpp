/*
 * Erases sensitive bytes through OpenSSL's cleanse call, which the optimiser does not remove.
 */
#include "xmpp/SecureWipe.h"

#include <openssl/crypto.h>

namespace mavrel {

void SecureWipe(std::string& text) {
    // Must precede clear(), which sets the size to zero.
    if (!text.empty()) {
        OPENSSL_cleanse(text.data(), text.size());
    }
    text.clear();
}

void SecureWipe(char* data, std::size_t size) {
    if (size > 0) {
        OPENSSL_cleanse(data, size);
    }
}

}  // namespace mavrel
