#pragma once

#include "xmpp/events/EventArgs.h"

#include <string>
#include <utility>
#include <vector>

namespace mavrel {

// The records of the reader's events: owning copies, made only for
// subscribers and posted messages (the parser itself reads views).

// A start tag: its qualified name as written and its attributes (qualified
// name as written, value) in document order, namespace declarations included.
struct StartElementEventArgs : EventArgs {
    StartElementEventArgs() = default;
    StartElementEventArgs(std::string n, std::vector<std::pair<std::string, std::string>> a)
        : name(std::move(n)), atts(std::move(a)) {}

    std::string name;
    std::vector<std::pair<std::string, std::string>> atts;
};

struct EndElementEventArgs : EventArgs {
    EndElementEventArgs() = default;
    explicit EndElementEventArgs(std::string n) : name(std::move(n)) {}

    std::string name;
};

// One text run. The reader sets len 0; the text's own length is what counts.
struct CharacterDataEventArgs : EventArgs {
    CharacterDataEventArgs() = default;
    CharacterDataEventArgs(std::string t, int l) : text(std::move(t)), len(l) {}

    std::string text;
    int len = 0;
};

// The values of an XML declaration.
struct XmlDeclEventArgs : EventArgs {
    XmlDeclEventArgs() = default;
    XmlDeclEventArgs(std::string v, std::string e, std::string s)
        : version(std::move(v)), enc(std::move(e)), standalone(std::move(s)) {}

    std::string version;
    std::string enc;
    std::string standalone;
};

}  // namespace mavrel
