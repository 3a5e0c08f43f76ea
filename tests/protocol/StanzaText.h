#pragma once

#include <string>

namespace mavrel {

// The text of a reply or push as the test server sends it.
inline std::string Iq(const std::string& type, const std::string& id, const std::string& from,
                      const std::string& inner) {
    std::string s = "<iq type=\"" + type + "\" id=\"" + id + "\"";
    if (!from.empty())
        s += " from=\"" + from + "\"";
    return s + ">" + inner + "</iq>";
}

inline std::string Query(const std::string& ns, const std::string& inner = "") {
    return "<query xmlns=\"" + ns + "\">" + inner + "</query>";
}

}  // namespace mavrel
