#pragma once

#include <string>

namespace mavrel {

// What the loading panel reads of the controller, the asset loaders and the
// shell. The client registers its implementation (Seam<LoadingPanelServices>);
// tests a scripted fake.
class LoadingPanelServices {
public:
    virtual ~LoadingPanelServices() = default;

    virtual bool IsNetworkAvailable() = 0;
    // Percent of the bar for the data already cached (0 to 80).
    virtual float CachedDataShare() = 0;
    // Drops the shell's pending background load of the battle scene.
    virtual void DropPendingBattleLoad() = 0;
    virtual bool AllModelsLoaded() = 0;
    virtual bool IsAssetCacheAvailable() = 0;
    virtual int BundleUpdateStatus() = 0;
    // Bundles to load in all, queued assets included.
    virtual int TotalAssetCount() = 0;
    // The scripted first battle is due (stored flag unset, tutorial data present).
    virtual bool IsTutorialDue() = 0;
    virtual void StartTutorial() = 0;
    virtual void PlayMainMenuMusic() = 0;
    virtual void ShowMainPanel() = 0;
};

}  // namespace mavrel
