// Any text as an HTTP-binding server's answer, read in every session state:
// it gets one meaning (never a crash), a payload cut from the answer itself,
// and a session is created only from a body that names its session id.
#include "device/Log.h"
#include "xmpp/transports/BoshResponse.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged; a line per input would slow the run down.
    mavrel::Log::SetLevel(mavrel::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int s = mavrel::NONE_STATE; s <= mavrel::TERMINATED; ++s) {
        const auto r =
            mavrel::Response::GetResponseMesg(text, static_cast<mavrel::SOCKET_STATE>(s));
        const int type = r.GetResponseType();
        if (type < mavrel::NONE_TYPE || type > mavrel::HTTP_ERR_RESP)
            std::abort();
        if (text.find(r.GetXmppData()) == std::string_view::npos)
            std::abort();  // the payload is never made up
        if (type == mavrel::SESSION_CREATE_RESP) {
            const auto sid = r.GetAttrs().find("sid");
            if (sid == r.GetAttrs().end() || sid->second.empty())
                std::abort();
        }
    }
    return 0;
}
