#pragma once

#include "xmpp/xml/XmlElement.h"

#include <map>
#include <memory>
#include <string>

// What the test server's families share to read requests and write their
// answers and pushes.
namespace mavrel::stanza_kit {

using Values = std::map<std::string, std::string>;

// key=value lines.
Values Properties(const std::string& text);
// The fixture with "${key}" filled by the values as escaped XML text, trailing
// blanks dropped.
std::string Fixture(const std::string& name, const Values& values);

std::string ChildText(const XmlElement* parent, const std::string& ns, const std::string& name);
bool HasChild(const XmlElement* parent, const std::string& ns, const std::string& name);

// <iq type id from> answering the request, with an empty query of the
// namespace when asked.
std::unique_ptr<XmlElement> Reply(const XmlElement& request, const std::string& type,
                                  const std::string& from, const std::string& ns, bool query);
XmlElement* QueryOf(XmlElement& iq, const std::string& ns);
void AddText(XmlElement& parent, const std::string& ns, const std::string& name,
             const std::string& text);
// The element the text holds, or nullptr when it is not well-formed.
std::unique_ptr<XmlElement> Parsed(const std::string& text);
// The stanza's text as the server writes it on a client stream, whether it
// is in jabber:client or, read from a fixture, in no namespace.
std::string Printed(const XmlElement& stanza);
// An error answer whose error child (in the namespace) holds the text.
std::unique_ptr<XmlElement> ErrorReply(const XmlElement& request, const std::string& from,
                                       const std::string& ns, const std::string& text);

}  // namespace mavrel::stanza_kit
