#pragma once

#include "ui/lobby/LoadingPanelServices.h"

namespace mavrel {

// The running client's view for the loading bar: the controller's cached
// data, the character catalogue and content bundles, the shell's hand-over.
class ClientLoadingPanelServices final : public LoadingPanelServices {
public:
    bool IsNetworkAvailable() override;
    float CachedDataShare() override;
    void DropPendingBattleLoad() override;
    bool AllModelsLoaded() override;
    bool IsAssetCacheAvailable() override;
    int BundleUpdateStatus() override;
    int TotalAssetCount() override;
    bool IsTutorialDue() override;
    void StartTutorial() override;
    void PlayMainMenuMusic() override;
    void ShowMainPanel() override;
};

}  // namespace mavrel
