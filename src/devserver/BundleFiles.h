#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mavrel {

// The content bundles the test server offers, made from the names a
// character catalogue gives (the inside of its reply's query): for each
// entry's model bundle ("bundle_name") its model ("asset_name", as text) and
// the model's face ("asset_name" followed by "face", as a PNG), and for its
// face bundle ("face_bundle") the picture "face_asset". The files are what
// the client's bundle loader reads: "manifest.json" naming every bundle with
// the SHA-256 of its file, and one JSON file per bundle. A character's
// picture is a figure in a colour of its own per asset name with its hand
// class's mark on its chest, a spell's a disc with a burst, so a person can
// tell the characters apart and read them as characters.
struct BundleFiles {
    // File name to bytes. A catalogue that is not well-formed gives only an
    // empty manifest; names that cannot be a file name ("", "manifest.json",
    // anything with a slash or starting with a dot) are left out.
    static std::map<std::string, std::string> FromCatalogue(std::string_view catalogue);
};

}  // namespace mavrel
