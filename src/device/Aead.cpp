#include "device/Aead.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace mavrel {

namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* Bytes(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

}  // namespace

std::string Aead::Seal(const Key& key, std::string_view plaintext) {
    if (plaintext.size() > static_cast<size_t>(INT_MAX) - kOverhead) {
        throw std::length_error("message too long to seal");
    }
    std::string out(kOverhead + plaintext.size(), '\0');
    out[0] = static_cast<char>(kVersion);
    unsigned char* nonce = Bytes(out) + 1;
    unsigned char* body = nonce + kNonceSize;
    unsigned char* tag = body + plaintext.size();
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) {
        throw std::runtime_error("random nonce unavailable");
    }

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize),
                            nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(out), 1) == 1 &&
        EVP_EncryptUpdate(ctx.get(), body, &len, Bytes(plaintext),
                          static_cast<int>(plaintext.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), body + len, &len) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1;
    if (!ok)
        throw std::runtime_error("AES-GCM seal failed");
    return out;
}

std::optional<std::string> Aead::Open(const Key& key, std::string_view sealed) {
    if (sealed.size() < kOverhead || sealed.size() > static_cast<size_t>(INT_MAX)) {
        return std::nullopt;
    }
    if (static_cast<std::uint8_t>(sealed[0]) != kVersion)
        return std::nullopt;
    const unsigned char* nonce = Bytes(sealed) + 1;
    const unsigned char* body = nonce + kNonceSize;
    const size_t bodySize = sealed.size() - kOverhead;
    // The tag is only read, but the control call takes a mutable pointer.
    unsigned char tag[kTagSize];
    std::copy_n(body + bodySize, kTagSize, tag);

    std::string plain(bodySize, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int finalLen = 0;
    bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize),
                            nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(sealed), 1) == 1 &&
        EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, body, static_cast<int>(bodySize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) ==
            1 &&
        EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &finalLen) == 1;
    if (!ok)
        return std::nullopt;
    return plain;
}

}  // namespace mavrel
