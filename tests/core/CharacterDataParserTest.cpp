/*
 * Runs loadCharacterXml on a good document, one without a character_id, one that is not
 * well-formed and a missing resource. The returned flag and the presence of
 * Resources/characterInfo1.xml below the given folder must agree, so a failure leaves no file
 * behind.
 */
#include "core/characters/CharacterDataParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "device/Files.h"
#include "engine/Resources.h"
#include "testkit/TempDir.h"

namespace mavrel {
namespace {

// The tool rewrites the first character's id and stores the document whole;
// a resource it cannot use writes nothing.
TEST(CharacterDataParserTest, SetsTheIdToTenOrWritesNothing) {
    struct Case {
        const char* text;  // nullptr: no resource
        bool written;
    };
    const Case cases[] = {
        {"<characters><character_id>3</character_id><name>Knight</name></characters>", true},
        {"<characters><name>Knight</name></characters>", false},
        {"<characters><character_id>3</characters>", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        // A new folder and resource set per case, so the file written by the first case cannot be
        // mistaken for a later one's.
        testkit::TempDir folder;
        engine::Resources resources;
        if (c.text != nullptr)
            resources.AddText(std::string(CharacterDataParser::kResource), c.text);
        EXPECT_EQ(CharacterDataParser::loadCharacterXml(resources, folder.path()), c.written)
            << (c.text ? c.text : "none");
        const auto target = folder.path() / "Resources" / "characterInfo1.xml";
        ASSERT_EQ(std::filesystem::exists(target), c.written);
        if (c.written) {
            const std::string out = files::ReadAll(target);
            EXPECT_NE(out.find("<character_id>10</character_id>"), std::string::npos) << out;
            // The rest of the document must survive the id change.
            EXPECT_NE(out.find("<name>Knight</name>"), std::string::npos) << out;
        }
    }
}

}  // namespace
}  // namespace mavrel
