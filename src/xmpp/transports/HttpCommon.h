#pragma once

namespace mavrel {

struct HttpCommon {
    static constexpr int HTTP_DEFAULT_PORT = 80;
    static constexpr int HTTP_SECURE_PORT = 443;

    static constexpr int mkerr(int err, int def_err) { return err != 0 ? err : def_err; }
    static constexpr bool HttpCodeIsInformational(int c) { return c >= 100 && c <= 199; }
    static constexpr bool HttpCodeIsSuccessful(int c) { return c >= 200 && c <= 299; }
    static constexpr bool HttpCodeIsRedirection(int c) { return c >= 300 && c <= 399; }
    static constexpr bool HttpCodeIsClientError(int c) { return c >= 400 && c <= 499; }
    static constexpr bool HttpCodeIsServerError(int c) { return c >= 500 && c <= 599; }
    static constexpr int HttpDefaultPort(bool secure) {
        return secure ? HTTP_SECURE_PORT : HTTP_DEFAULT_PORT;
    }
};

}  // namespace mavrel
