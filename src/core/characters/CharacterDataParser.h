#pragma once

#include <filesystem>
#include <string_view>

namespace mavrel {

namespace engine {
class Resources;
}

// A developer's tool for the character table: rewrites the text resource
// "characterInfo1" with the first character's id set to 10 and stores it
// under the data folder's "Resources" folder, where a build reads its
// streamed assets.
class CharacterDataParser {
public:
    static constexpr std::string_view kResource = "characterInfo1";

    // Whether the document was written. A missing resource, a text that is
    // no XML or a document without a character_id element writes nothing
    // and is logged.
    static bool loadCharacterXml(const engine::Resources& resources,
                                 const std::filesystem::path& folder);
};

}  // namespace mavrel
