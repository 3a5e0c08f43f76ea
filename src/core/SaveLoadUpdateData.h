#pragma once

#include "core/ResultSaveStruct.h"
#include "records/ZolviGameResultStruct.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

    // The report of one result, before it is numbered.
    static ResultSaveStruct BuildReport(const ZolviGameResultStruct& result);
    // Drops reports of the same battle, keeps the newest nineteen others,
    // appends the new one and numbers the list 20 (oldest) downwards.
    static void AddToHistory(std::vector<ResultSaveStruct>& history, ResultSaveStruct report);
};

}  // namespace mavrel
