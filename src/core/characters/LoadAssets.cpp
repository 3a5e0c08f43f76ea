/*
 * Feeds the character catalogue from downloaded bundles with two routines that hand over to each
 * other. The start sequence waits out any retry delay, then the catalogue's data, then the bundle
 * manifest, and starts the loader, which works through the queue from its head. Failures, stalls
 * and resumes all meet in Restart, which refills the queue from the remembered entries and begins
 * the start sequence again. The two state flags decide who may start a loader, so their order of
 * change matters.
 */
#include "core/characters/LoadAssets.h"

#include "core/characters/CharacterUIManager.h"
#include "core/characters/ContentBundleManager.h"
#include "device/Clock.h"
#include "device/Log.h"
#include "engine/Engine.h"

#include <algorithm>

namespace mavrel {
namespace {

// Clears the loader's flag when its routine ends or is stopped, unless a
// newer loader has taken over.
struct LoaderFlagGuard {
    // The flag and the current generation are references, while mine is a copy. If loader 1 is
    // destroyed after loader 2 has raised the generation to 2, then 2 differs from 1 and the flag
    // stays set for loader 2.
    bool& flag;
    const std::uint64_t& current;
    std::uint64_t mine;
    ~LoaderFlagGuard() {
        if (current == mine)
            flag = false;
    }
};

}  // namespace

void LoadAssets::addAssetInfoToLoad(std::string_view bundleName, std::string_view assetName,
                                    int charId) {
    CharacterDataBundle entry{std::string(bundleName), std::string(assetName), charId};
    loadAssetQueue.push_back(entry);
    // The queue takes duplicates, but one entry per character is remembered, the first one, so a
    // restart loads each remembered character once.
    const bool known = std::any_of(allAssetDictionary.begin(), allAssetDictionary.end(),
                                   [&](const auto& e) { return e.m_charId == charId; });
    if (!known)
        allAssetDictionary.push_back(std::move(entry));
    // Before the start sequence is done the entry just waits in the queue; a running loader finds
    // it when its loop tests the queue again.
    if (isStartCalled && !isLoadingInProgress)
        StartLoader();
}

void LoadAssets::InitializeSourceURL() {
    if (CharacterUIManager* catalogue = CharacterUIManager::Find())
        ContentBundleManager::SetSourceURL(catalogue->BundleUrl());
}

void LoadAssets::OnStart() {
    startRoutine_ = StartRoutine(StartSequence(), "StartSequence");
}

void LoadAssets::OnFrame() {
    if (!isStartCalled || !isLoadingInProgress)
        return;
    const std::int64_t now = Clock::NowMs();
    if (now - entryStartedMs_ > kStallLimitMs) {
        Log::Error("assets: one entry took too long; restarting the downloads");
        RestartAfterFailure();
        // Gives the stall check a fresh period even when the restart was refused; otherwise it
        // would fire again on the next frame.
        entryStartedMs_ = now;
    }
}

void LoadAssets::OnResume() {
    if (isStartCalled)
        Restart(std::nullopt);
}

void LoadAssets::StartLoader() {
    StopRoutine(loaderRoutine_);
    loaderRoutine_ = StartRoutine(InstantiateObjectAsync(), "InstantiateObjectAsync");
}

engine::Routine LoadAssets::StartSequence() {
    cacheAvailable_ = true;
    if (Clock::NowMs() < notBeforeMs_) {
        // Named, not a temporary of the await: this compiler can destroy such
        // temporaries twice.
        engine::Wait notBefore =
            engine::WaitUntil([this] { return Clock::NowMs() >= notBeforeMs_; });
        co_await notBefore;
    }
    for (;;) {
        CharacterUIManager* catalogue = CharacterUIManager::Find();
        if (catalogue && catalogue->IsAllDataReceived())
            break;
        co_await engine::NextFixedStep();
    }
    // Without an address the sequence ends with isStartCalled still false, so entries added later
    // are queued but start no loader.
    if (CharacterUIManager::Find()->BundleUrl().empty())
        co_return;
    InitializeSourceURL();
    if (auto manifest = ContentBundleManager::Initialize()) {
        engine::Wait manifestLoaded = engine::WaitFor(manifest);
        co_await manifestLoaded;
    }
    // Set before the loader starts, because from here on added entries, the stall check and a
    // resume may act.
    isStartCalled = true;
    StartLoader();
}

engine::Routine LoadAssets::InstantiateObjectAsync() {
    isLoadingInProgress = true;
    LoaderFlagGuard guard{isLoadingInProgress, loaderGeneration_, ++loaderGeneration_};
    while (!loadAssetQueue.empty()) {
        // When Restart refuses, the loader goes on without a manifest; the cache check below is
        // then skipped.
        if (!ContentBundleManager::AssetBundleManifestObject() && Restart(std::nullopt))
            co_return;
        // A copy, because the queue can change while the routine is suspended.
        const CharacterDataBundle entry = loadAssetQueue.front();
        entryStartedMs_ = Clock::NowMs();
        if (const BundleManifest* manifest = ContentBundleManager::AssetBundleManifestObject();
            manifest && cacheAvailable_) {
            // Once one entry is not cached the flag stays false for the rest of the run; the next
            // start sequence sets it back to true.
            cacheAvailable_ = ContentBundleManager::IsVersionCached(
                entry.m_bundleName, manifest->GetAssetBundleHash(entry.m_bundleName));
        }

        auto model = ContentBundleManager::LoadAssetAsync(entry.m_bundleName, entry.m_assetName,
                                                          BundleAssetKind::model);
        if (!model) {
            loadAssetQueue.pop_front();
            isLoadingInProgress = false;
            Restart(entry.m_charId);
            co_return;
        }
        engine::Wait modelLoaded = engine::WaitFor(model);
        co_await modelLoaded;
        // The entry is still at the head of the queue here, which is how RestartAfterFailure knows
        // whom to blame. It is taken off only after its face has been handled.
        if (!model->model) {
            RestartAfterFailure();
            isLoadingInProgress = false;
            co_return;
        }
        if (CharacterUIManager* catalogue = CharacterUIManager::Find())
            catalogue->setModel(entry.m_charId, model->model);

        auto face = ContentBundleManager::LoadAssetAsync(
            entry.m_bundleName, entry.m_assetName + "face", BundleAssetKind::sprite);
        if (!face) {
            loadAssetQueue.pop_front();
            isLoadingInProgress = false;
            co_return;
        }
        engine::Wait faceLoaded = engine::WaitFor(face);
        co_await faceLoaded;
        // A face that loads without a sprite is no failure: the entry still counts as loaded.
        if (face->sprite) {
            if (CharacterUIManager* catalogue = CharacterUIManager::Find())
                catalogue->setModel(entry.m_charId, face->sprite);
        }
        if (!loadAssetQueue.empty())
            loadAssetQueue.pop_front();
        // One loaded entry ends the back-off, so the next restart waits the shortest delay again.
        consecutiveRestarts_ = 0;
        failures_.erase(entry.m_charId);
    }
    isLoadingInProgress = false;
}

bool LoadAssets::RestartAfterFailure() {
    if (loadAssetQueue.empty())
        return Restart(std::nullopt);
    return Restart(loadAssetQueue.front().m_charId);
}

bool LoadAssets::restartDownloadingAll() {
    return Restart(std::nullopt);
}

bool LoadAssets::Restart(std::optional<int> failedId) {
    CharacterUIManager* catalogue = CharacterUIManager::Find();
    // Refuses when nothing is downloading and there is either no catalogue or no model left to
    // load.
    if (!ContentBundleManager::isAnyDownloadInProgress() &&
        (!catalogue || catalogue->IsAllModelLoaded()))
        return false;

    // Must come before the queue is refilled below, so that an entry given up on its third failure
    // is not queued again. Dropping its count lets the character start afresh if it is added
    // later.
    if (failedId && ++failures_[*failedId] >= kMaxEntryFailures) {
        Log::Errorf("assets: giving up on the model of character {}", *failedId);
        failures_.erase(*failedId);
        std::erase_if(allAssetDictionary,
                      [&](const CharacterDataBundle& e) { return e.m_charId == *failedId; });
    }

    ContentBundleManager::clearAll();
    isStartCalled = false;
    // The loader may be the routine running now; it ends once it returns.
    StopRoutine(loaderRoutine_);
    loadAssetQueue.assign(allAssetDictionary.begin(), allAssetDictionary.end());

    ++consecutiveRestarts_;
    std::int64_t delay = kFirstRetryDelayMs;
    // The first restart waits 1000 ms and the fourth 8000 ms. The sixth reaches 32000, which is
    // cut to 30000 below; the loop stops there, so the delay cannot overflow.
    for (int i = 1; i < consecutiveRestarts_ && delay < kMaxRetryDelayMs; ++i)
        delay *= 2;
    notBeforeMs_ = Clock::NowMs() + std::min(delay, kMaxRetryDelayMs);

    // A start sequence still waiting would otherwise start a loader of its own beside the new one.
    StopRoutine(startRoutine_);
    startRoutine_ = StartRoutine(StartSequence(), "StartSequence");
    return true;
}

}  // namespace mavrel
