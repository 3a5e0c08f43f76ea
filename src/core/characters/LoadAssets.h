#pragma once

#include "core/characters/CharacterDataBundle.h"
#include "engine/Component.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The main scene's loader of character models that the application does not
// ship: one queued entry at a time, the model and then its face sprite from
// the entry's bundle, handed to the character catalogue. An entry that takes
// longer than 30 s, a failed request and a return from the background restart
// everything. Restarts back off (1 s, doubling up to 30 s, on the steady
// clock) until an entry loads, and an entry that fails kMaxEntryFailures
// times is given up: its character keeps the default picture. Main thread.
class LoadAssets : public engine::Component {
public:
    static constexpr std::int64_t kStallLimitMs = 30'000;
    static constexpr std::int64_t kFirstRetryDelayMs = 1'000;
    static constexpr std::int64_t kMaxRetryDelayMs = 30'000;
    static constexpr int kMaxEntryFailures = 3;

    void addAssetInfoToLoad(std::string_view bundleName, std::string_view assetName, int charId);
    int getQueueAssetCount() const { return static_cast<int>(loadAssetQueue.size()); }
    bool isCacheAvialable() const { return cacheAvailable_; }
    // Returns whether the restart took place.
    bool restartDownloadingAll();
    void InitializeSourceURL();
    void OnDownloadComplete() {}

    bool IsStartCalled() const { return isStartCalled; }
    bool IsLoadingInProgress() const { return isLoadingInProgress; }
    // Entries remembered for restarts, in the order first queued.
    const std::vector<CharacterDataBundle>& RememberedEntries() const { return allAssetDictionary; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnResume() override;

private:
    engine::Routine StartSequence();
    engine::Routine InstantiateObjectAsync();
    void StartLoader();
    // A restart blamed on the entry at the head of the queue.
    bool RestartAfterFailure();
    bool Restart(std::optional<int> failedId);

    std::deque<CharacterDataBundle> loadAssetQueue;
    std::vector<CharacterDataBundle> allAssetDictionary;
    std::map<int, int> failures_;
    bool isLoadingInProgress = false;
    bool isStartCalled = false;
    bool cacheAvailable_ = true;
    // When the current entry was taken, on the steady clock.
    std::int64_t entryStartedMs_ = 0;
    int consecutiveRestarts_ = 0;
    std::int64_t notBeforeMs_ = 0;
    std::uint64_t loaderGeneration_ = 0;
    engine::RoutineId startRoutine_;
    engine::RoutineId loaderRoutine_;
};

}  // namespace mavrel
