#include "device/DesktopStoreSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace mavrel {

std::string DesktopStoreSignature::Sign(std::string_view storeKey, std::string_view purchaseData) {
    if (storeKey.empty())
        return "";
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (HMAC(EVP_sha256(), storeKey.data(), static_cast<int>(storeKey.size()),
             reinterpret_cast<const unsigned char*>(purchaseData.data()), purchaseData.size(), out,
             &len) == nullptr)
        throw std::runtime_error("store signature failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(kPrefix);
    for (unsigned int i = 0; i < len; ++i) {
        text.push_back(kHex[out[i] >> 4]);
        text.push_back(kHex[out[i] & 0xF]);
    }
    return text;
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
