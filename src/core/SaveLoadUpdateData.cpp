/*
 * Turns a finished battle into a report and keeps it in a per-player file, with the same list held
 * in memory. Saving is one chain: the report is built from the result, the session and the running
 * match, the stored list is read, the report is merged in, the file is written, and only then is
 * the in-memory list replaced. Loading uses the same reader but touches the in-memory list alone.
 * Saving needs a current user and a registered match.
 */
#include "core/SaveLoadUpdateData.h"

#include "core/BattleReportCodec.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/ExceptionHandler.h"
#include "core/RunningMatch.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Log.h"
#include "device/SafeName.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace mavrel {

namespace {

constexpr std::string_view kPrefix = "savedResultsData_";
constexpr std::string_view kExtension = ".gd";

// Folds a hand name to a map key by dropping blanks and lowering ASCII letters: "Pure Sequence"
// becomes "puresequence". Other bytes pass through unchanged.
std::string StatKey(std::string_view handName) {
    std::string key;
    for (char c : handName) {
        if (c == ' ')
            continue;
        key.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return key;
}

// Assigns rather than adds, so when two entries fold to the same key the later count stays.
void FillStats(std::map<std::string, std::int32_t>& stats, const ZolviGamePlayerStruct& player) {
    for (const auto& used : player.cardUsedInfo)
        stats[StatKey(used.hand_Name)] = used.usedCount;
}

bool IsSingleName(std::string_view name) {
    // The explicit length 2 puts the NUL byte into the search set; without it the literal would
    // end before the NUL and only the slash would be looked for.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Reads a stored history. A missing file is an empty history; a file that
// cannot be read as one is moved aside (an error is logged) and reads empty.
// Log lines name no file: the name carries the player id.
std::vector<ResultSaveStruct> ReadHistory(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return {};
    std::optional<std::vector<ResultSaveStruct>> list;
    try {
        list = BattleReportCodec::Decode(files::ReadAll(path));
    } catch (const std::exception&) {
    }
    // An exception and an empty result from Decode both leave list empty and lead to the move
    // below, which takes the old bytes out of the path the next save writes to.
    if (list)
        return std::move(*list);
    try {
        files::MoveAside(path);
        Log::Error("battle reports: the stored history could not be read; it was moved aside");
    } catch (const std::exception&) {
        Log::Error("battle reports: the stored history could not be read nor moved aside");
    }
    return {};
}

}  // namespace

std::vector<ResultSaveStruct>& SaveLoadUpdateData::savedResultData() {
    // The reference stays valid for the whole run, but Load and SaveorUpdate replace the contents,
    // so iterators and element references do not survive those calls.
    static std::vector<ResultSaveStruct> history;
    return history;
}

std::string SaveLoadUpdateData::FileNameFor(std::string_view playerId) {
    // Prefix and extension take 20 bytes, so an id of up to 235 bytes without slash or NUL is used
    // as it stands. An id such as "a/b" goes through safe_name::ForFile instead.
    std::string name = std::string(kPrefix) + std::string(playerId) + std::string(kExtension);
    // Keep the exact name whenever it is one file in the folder, so histories
    // stored under it still load.
    if (!IsSingleName(name) || name.size() > 255) {
        name = std::string(kPrefix) + safe_name::ForFile(playerId) + std::string(kExtension);
    }
    return name;
}

// The result may be the sprite's own texture, shared and not copied, so drawing into it would
// change the sprite as well.
std::shared_ptr<engine::Texture> SaveLoadUpdateData::textureFromSprite(
    const engine::Sprite& sprite) {
    const auto& source = sprite.texture;
    if (!source)
        return nullptr;
    // Rounds to whole pixels before comparing, so a rectangle 63.9998 wide still matches a texture
    // of 64.
    const int x = static_cast<int>(std::lround(sprite.rect.x));
    const int y = static_cast<int>(std::lround(sprite.rect.y));
    const int width = static_cast<int>(std::lround(sprite.rect.width));
    const int height = static_cast<int>(std::lround(sprite.rect.height));
    if (width <= 0 || height <= 0 || width > engine::Texture::kMaxDimension ||
        height > engine::Texture::kMaxDimension)
        return nullptr;
    // Comparing the widths alone would hand over a whole atlas of pictures
    // stacked one above the other.
    if (x == 0 && y == 0 && width == source->Width() && height == source->Height())
        return source;
    auto part = std::make_shared<engine::Texture>(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            part->SetPixel(column, row, source->GetPixel(x + column, y + row));
    }
    return part;
}

ResultSaveStruct SaveLoadUpdateData::BuildReport(const ZolviGameResultStruct& result) {
    CurrentSession* session = CurrentSession::Instance();
    RunningMatch* match = RunningMatch::Instance();
    // Both objects are needed, and a missing one throws. SaveorUpdate catches that before it has
    // read or written the history.
    if (!session)
        throw std::runtime_error("no session to tell the own player");
    if (!match)
        throw std::runtime_error("no running match to take the opponent from");

    ResultSaveStruct report;
    report.unique_BattleID = result.unique_ID;
    if (auto sprite = match->opponentPlayerSprite()) {
        if (auto texture = textureFromSprite(*sprite))
            report.oppImage = texture->EncodePng();
    }
    report.oppName = match->OpponentName();
    report.oppTrophy = std::to_string(match->OpponentTotalChips());
    report.myTrophy = std::to_string(match->MyTotalChips());
    report.trophyChange = result.m_winAmount.find('-') != std::string::npos
                              ? result.m_winAmount
                              : "+" + result.m_winAmount;
    // A draw text takes precedence over the winner id: with both set the report reads "Draw".
    if (!result.draw.empty()) {
        report.resultText = "Draw";
    } else {
        report.resultText = session->isCurrentUser(result.m_winnerPlayerId) ? "Victory" : "Defeat";
    }
    // Whoever is not the current user is taken as the opponent. With several such players the last
    // one's id and score stay, while their hand counts share one map.
    for (const auto& player : result.m_players) {
        if (session->isCurrentUser(player.m_playerId)) {
            report.myScore = player.m_score;
            FillStats(report.myStats, player);
        } else {
            report.oppPlayerId = player.m_playerId;
            report.oppScore = player.m_score;
            FillStats(report.oppStats, player);
        }
    }
    return report;
}

void SaveLoadUpdateData::AddToHistory(std::vector<ResultSaveStruct>& history,
                                      ResultSaveStruct report) {
    // Removing first makes a repeated save of one battle replace its report and move it to the
    // newest place, instead of filling two places.
    std::erase_if(history, [&](const ResultSaveStruct& r) {
        return r.unique_BattleID == report.unique_BattleID;
    });
    if (history.size() >= kMaxReports) {
        // Makes room for one more: with 20 stored, end - 19 drops the single oldest; with 25 it
        // drops six. The push below brings the list back to 20.
        history.erase(history.begin(), history.end() - (kMaxReports - 1));
    }
    history.push_back(std::move(report));
    // Numbered by place whatever the stored numbers were: a list built from
    // an empty file gets exactly these numbers anyway.
    for (std::size_t i = 0; i < history.size(); ++i) {
        // Three reports get 20, 19 and 18; a full list runs from 20 down to 1.
        history[i].resultCount = static_cast<std::int32_t>(kMaxReports - i);
    }
}

void SaveLoadUpdateData::SaveorUpdate(const ZolviGameResultStruct& result) {
    // The std::system_error handler has to stay ahead of the general one, which would also match
    // it and log what() with the path in it.
    try {
        CurrentSession* session = CurrentSession::Instance();
        CurrentUser* user = session ? session->GetCurrentUser() : nullptr;
        if (!user)
            throw std::runtime_error("no current user to keep the history for");
        ResultSaveStruct report = BuildReport(result);
        const std::filesystem::path path = DataFolder::Path() / FileNameFor(user->FriendId());
        std::vector<ResultSaveStruct> history = ReadHistory(path);
        AddToHistory(history, std::move(report));
        files::WriteAllAtomic(path, BattleReportCodec::Encode(history));
        savedResultData() = std::move(history);
    } catch (const std::system_error& e) {
        // Its text names the file, which carries the player id.
        Log::Errorf("battle reports: the report was not saved: {}", e.code().message());
        ExceptionHandler::Report(e.code().message());
    } catch (const std::exception& e) {
        Log::Errorf("battle reports: the report was not saved: {}", e.what());
        ExceptionHandler::Report(e.what());
    }
}

void SaveLoadUpdateData::Load(std::string_view fileName) {
    // Cleared before the name is checked, so a refused name leaves an empty list and not the
    // previous player's.
    savedResultData().clear();
    if (!IsSingleName(fileName)) {
        Log::Error("battle reports: refused a history name that leaves the data folder");
        return;
    }
    savedResultData() = ReadHistory(DataFolder::Path() / std::string(fileName));
}

}  // namespace mavrel
