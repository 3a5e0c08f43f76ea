/*
 * Runs a straight line from text resource to element tree to changed tree to file, stopping with a
 * log line and false at the first step that fails. The target is written last, so a failure in
 * reading or parsing leaves an existing file alone.
 */
#include "core/characters/CharacterDataParser.h"

#include <string>

#include "device/Files.h"
#include "device/Log.h"
#include "engine/Resources.h"
#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlParser.h"

namespace mavrel {

bool CharacterDataParser::loadCharacterXml(const engine::Resources& resources,
                                           const std::filesystem::path& folder) {
    const std::optional<std::string> text = resources.GetText(kResource);
    if (!text) {
        Log::Errorf("character data: no resource {}", kResource);
        return false;
    }
    XmlBuilder builder;
    XmlParser parser(&builder);
    if (!parser.Parse(*text, true)) {
        Log::Errorf("character data: {} is no XML document", kResource);
        return false;
    }
    std::unique_ptr<XmlElement> root = builder.ReleaseBuiltElement();
    // The pointer reaches into the tree that root owns, so root must live until Str() has written
    // out the change.
    XmlElement* id = root ? root->FirstNamed(QName("", "character_id")) : nullptr;
    if (id == nullptr) {
        Log::Errorf("character data: {} has no character_id", kResource);
        return false;
    }
    id->SetBodyText("10");
    const std::filesystem::path target = folder / "Resources" / "characterInfo1.xml";
    try {
        // The write needs its folder; folders that already exist are no error here.
        std::filesystem::create_directories(target.parent_path());
        files::WriteAllAtomic(target, root->Str());
    } catch (const std::exception& e) {
        Log::Errorf("character data: {} could not be written: {}", target.string(), e.what());
        return false;
    }
    return true;
}

}  // namespace mavrel
