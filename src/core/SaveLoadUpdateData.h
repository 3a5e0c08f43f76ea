#pragma once

#include "core/ResultSaveStruct.h"
#include "records/ZolviGameResultStruct.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::engine {
struct Sprite;
class Texture;
}  // namespace mavrel::engine

namespace mavrel {

// The local history of the player's last battles, for the battle-report
// screen: one file per player in the data folder, rewritten whole (and
// atomically) at every result. Main thread only.
class SaveLoadUpdateData {
public:
    static constexpr std::size_t kMaxReports = 20;

    // The history most recently loaded or saved, oldest first.
    static std::vector<ResultSaveStruct>& savedResultData();

    // Builds the report for a result and stores it in the current user's
    // file, keeping the newest twenty. A failure changes neither the file nor
    // savedResultData; it is logged and handed to ExceptionHandler.
    static void SaveorUpdate(const ZolviGameResultStruct& result);
    // Replaces savedResultData with the list in that file (a name in the data
    // folder), or with an empty list. A file that cannot be read as a list is
    // moved aside, never deleted.
    static void Load(std::string_view fileName);

    // "savedResultsData_" + id + ".gd"; an id that would take the name out of
    // its folder is replaced by its safe form.
    static std::string FileNameFor(std::string_view playerId);

    // The picture as a texture of its own size: the sprite's texture when
    // the sprite covers all of it, else a new texture holding the pixels
    // under the sprite's rectangle (in the texture's pixels, rows top to
    // bottom; parts outside the texture stay clear). nullptr for a sprite
    // without texture, or with an empty rectangle or one larger than a
    // texture may be.
    static std::shared_ptr<engine::Texture> textureFromSprite(const engine::Sprite& sprite);

    // The report of one result, before it is numbered.
    static ResultSaveStruct BuildReport(const ZolviGameResultStruct& result);
    // Drops reports of the same battle, keeps the newest nineteen others,
    // appends the new one and numbers the list 20 (oldest) downwards.
    static void AddToHistory(std::vector<ResultSaveStruct>& history, ResultSaveStruct report);
};

}  // namespace mavrel
