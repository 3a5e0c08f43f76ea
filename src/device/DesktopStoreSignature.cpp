#include "device/DesktopStoreSignature.h"

#include "device/Digest.h"

#include <openssl/crypto.h>

namespace mavrel {

std::string DesktopStoreSignature::Sign(std::string_view storeKey, std::string_view purchaseData) {
    if (storeKey.empty())
        return "";
    return std::string(kPrefix) + HmacSha256Hex(storeKey, purchaseData);
}

bool DesktopStoreSignature::Matches(std::string_view storeKey, std::string_view purchaseData,
                                    std::string_view signature) {
    if (storeKey.empty())
        return false;
    const std::string expected = Sign(storeKey, purchaseData);
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace mavrel
