// The battle controller's smaller reads and the developers' tools: the
// result line, the facing building, the rounding of distances, the
// animation check and the mail of the game's data.

#include <algorithm>
#include <cstdlib>

#include "core/media/AudioManager.h"
#include "core/platform/DeviceHelper.h"
#include "device/Config.h"
#include "device/Log.h"
#include "device/OutsideBrowser.h"
#include "match/game/GameManager.h"
#include "match/session/ZolviDemoGame.h"
#include "ui/meta/MetaWidgets.h"

namespace mavrel {

namespace {

// Characters that MyEscapeURL leaves as they are. The parameter is unsigned, so a UTF-8 byte above
// 127 compares as a large value, matches no range and gets escaped, as a space does.
bool IsMailLinkSafe(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
}

}  // namespace

// Lanes count from 1 while the array counts from 0. Another lane id gets the shared empty list,
// which is static so that the returned reference stays valid.
const std::vector<RedPlayer*>& GameManager::myPlayersInLane(std::int32_t laneId) const {
    static const std::vector<RedPlayer*> none;
    return laneId >= 1 && laneId <= 3 ? myPlayersByLane_[laneId - 1] : none;
}

// More than a read: each call also plays the sound of the outcome, so call it once per result
// shown. Without an audio manager the text is still returned.
std::string GameManager::getResultText() const {
    const std::int32_t mine = battle_.me().FinalScore;
    const std::int32_t theirs = battle_.opponent().FinalScore;
    AudioManager* audio = AudioManager::getInstance();
    if (mine > theirs) {
        if (audio != nullptr)
            audio->playWinAudio();
        return "Winner";
    }
    if (mine < theirs) {
        if (audio != nullptr)
            audio->playLooseAudio();
        return "Looser";
    }
    if (audio != nullptr)
        audio->playDrawAudio();
    return "DRAW";
}

void GameManager::leaveTable() {
    // The local shared pointer keeps the session alive until the call returns.
    if (const auto model = game())
        model->leaveTable();
}

void GameManager::enableTutorial(const std::shared_ptr<ZolviDemoGame>& /*game*/) {
    if (GamePlayUI* screen = ui())
        screen->enableTutorial(true);
}

// Stores the unit's address, not a copy, so the unit must outlive its entry. The search first
// keeps a unit from being listed twice.
void GameManager::updatePlayerListToRemove(const Character& unit) {
    if (std::find(playerListToRemove_.begin(), playerListToRemove_.end(), &unit) ==
        playerListToRemove_.end())
        playerListToRemove_.push_back(&unit);
}

void GameManager::updateTime(bool /*flag*/) {
    battle_.updateTime();
}

// Without `check` every building passes. With it, only the building held in toBeUpdateLaneId and
// the one opposite pass.
bool GameManager::shouldPlayerBeUpdated(std::int32_t building, bool check) const {
    if (!check)
        return true;
    return toBeUpdateLaneId == building ||
           toBeUpdateLaneId == BattleGeometry::getOppositeBuildingId(building);
}

// The map keeps ownership, so the pointer is good only while the entry stays. find() is used
// because operator[] would insert an empty entry for an unknown card.
RedPlayer* GameManager::getPlayerSciptById(const std::string& cardId) {
    const auto it = redPlayers_.find(cardId);
    return it != redPlayers_.end() ? it->second.get() : nullptr;
}

// Returns the building opposite `id`, not the one that carries it. The result is null for an id
// that is no building and also when the opposite one is not in buildingArray; the array keeps
// ownership.
Building* GameManager::getBuildingScriptByBuildingId(std::int32_t id) {
    if (!BattleGeometry::IsBuilding(id))
        return nullptr;
    const std::int32_t facing = BattleGeometry::getOppositeBuildingId(id);
    for (const auto& b : buildingArray) {
        if (b->Id == facing)
            return b.get();
    }
    return nullptr;
}

// One opposing unit at exactly `distance` is enough; with no units the answer is false.
bool GameManager::isOpponentCoverdDistance(std::int64_t distance) const {
    const auto& units = battle_.playerList();
    return std::any_of(units.begin(), units.end(), [&](const auto& u) {
        return !u->IsMe && u->getDistanceCovered() >= distance;
    });
}

std::int64_t GameManager::getRoundToStepInMilli(std::int64_t step, std::int64_t value, bool up) {
    // No step means nothing to round to.
    if (step == 0 || value % step == 0)
        return value;
    // With step 50, 120 becomes 150 when `up` is set and 100 otherwise. An exact multiple such as
    // 100 has already returned unchanged, so `up` never adds a whole extra step to it.
    return step * (value / step + (up ? 1 : 0));
}

void GameManager::AnimationTest(const std::string& text) {
    char* end = nullptr;
    const float speed = std::strtof(text.c_str(), &end);
    // strtof leaves `end` at the start when it reads no number, so "abc" is refused, while "1.5x"
    // is taken as 1.5.
    if (text.empty() || end == text.c_str()) {
        Log::Infof("battle: animation speed \"{}\" is no number", text);
        return;
    }
    // Reaches only the units drawn at this moment; one added later is not touched.
    for (auto& [id, drawn] : redPlayers_)
        drawn->animationController.setCurrentAnimationSpeed(speed);
}

std::string GameManager::MyEscapeURL(std::string_view text) {
    return meta::PercentEncode(text, IsMailLinkSafe);
}

std::string GameManager::SendDataMailLink(const std::string& recipient,
                                          const std::string& version) {
    const std::string body = "********** DO NOT DELETE************* \r\n Version : " + version +
                             "\r\n ******************************************** \r\n\r\n\r\n";
    // Only the subject and body are escaped, one by one, so the ? and & that divide the link keep
    // their meaning and the body's line breaks travel encoded.
    return "mailto:" + recipient + "?subject=" + MyEscapeURL("Game Data Packet") +
           "&body=" + MyEscapeURL(body);
}

void GameManager::onSendDataBtnClick() {
    const std::string& recipient = Config::Current().supportMail;
    if (recipient.empty()) {
        Log::Info("battle: no developer mail address is configured");
        return;
    }
    OutsideBrowser::getInstance().OpenURL(
        SendDataMailLink(recipient, DeviceHelper::GetApplicationVersion()));
}

}  // namespace mavrel
