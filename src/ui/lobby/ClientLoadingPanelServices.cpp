/*
 * Answers the loading panel's questions about progress, assets and the tutorial from the running
 * app's objects, and passes its few commands on to them. Answers are worked out anew at each call
 * and nothing is stored. A missing object gives a fallback answer, which differs from question to
 * question.
 */
#include "ui/lobby/ClientLoadingPanelServices.h"

#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/shell/GameInitializer.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/characters/CharacterUIManager.h"
#include "core/characters/ContentBundleManager.h"
#include "core/characters/LoadAssets.h"
#include "core/media/AudioManager.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "match/tutorial/Tutorial.h"
#include "protocol/meta/InAppProductStruct.h"
#include "ui/lobby/TutorialStarter.h"

#include <charconv>

namespace mavrel {

namespace {

LoadAssets* AssetLoader() {
    auto* init = GameInitializer::Instance;
    return init != nullptr ? init->assetLoaderScript : nullptr;
}

}  // namespace

bool ClientLoadingPanelServices::IsNetworkAvailable() {
    return MainApp::m_mainApp != nullptr && DeviceNetworkInformation::IsNetworkAvailable.load();
}

float ClientLoadingPanelServices::CachedDataShare() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return 0;
    auto* user = app->GetCurrentUser();
    auto* characters = CharacterUIManager::Find();
    const auto& products = app->Products();
    // Each item counts in full or not at all: a user above level 0 and a non-empty gems product
    // list alone give 10 + 20 = 30. With all seven present the sum is 80.
    const struct {
        bool present;
        float share;
    } items[] = {
        {user != nullptr && user->Level() > 0, 10},
        {app->ChestInfo().has_value(), 10},
        {characters != nullptr && !characters->GetCharacterCompleteMap().empty(), 10},
        {products.has_value() && !products->inappGemsProductInfo.empty(), 20},
        {app->tournamentInfo() != nullptr, 10},
        {app->GameStuff().has_value(), 10},
        {app->IsActiveTableReceived(), 10},
    };
    float sum = 0;
    for (const auto& item : items)
        sum += item.present ? item.share : 0;
    return sum;
}

void ClientLoadingPanelServices::DropPendingBattleLoad() {
    if (auto* shell = MainApplication::mApp; shell != nullptr && shell->MavrelSceneLoadAsync())
        shell->disableMavrelSceneSync();
}

bool ClientLoadingPanelServices::AllModelsLoaded() {
    auto* characters = CharacterUIManager::Find();
    return characters != nullptr && characters->IsAllModelLoaded();
}

bool ClientLoadingPanelServices::IsAssetCacheAvailable() {
    auto* loader = AssetLoader();
    // Without a loader the cache counts as available, whereas AllModelsLoaded answers false
    // without its manager.
    return loader == nullptr || loader->isCacheAvialable();
}

int ClientLoadingPanelServices::BundleUpdateStatus() {
    const std::string status = ContentBundleManager::getUpdateStatus();
    int loaded = 0;
    // Reads the digits at the start and stops at the first other character, so "7/20" would give
    // 7. Text that does not begin with a number leaves the 0 set above, and no exception is
    // thrown.
    std::from_chars(status.data(), status.data() + status.size(), loaded);
    return loaded;
}

int ClientLoadingPanelServices::TotalAssetCount() {
    auto* loader = AssetLoader();
    return ContentBundleManager::getTotalAssetCount() +
           (loader != nullptr ? loader->getQueueAssetCount() : 0);
}

bool ClientLoadingPanelServices::IsTutorialDue() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr || Seam<TutorialStarter>::Instance() == nullptr)
        return false;
    // A setting never written reads as 0, so a first run counts as not played.
    const bool played =
        AppSettings::Instance().GetValueOrDefault(Tutorial::showTutorialPlayerPref, 0) == 1;
    // has_value is tested before GameStuff is dereferenced; until that data is there and holds
    // tutorial content, no tutorial is due.
    return !played && app->GameStuff().has_value() && !app->GameStuff()->tutorialData.empty();
}

void ClientLoadingPanelServices::StartTutorial() {
    if (auto* tutorial = Seam<TutorialStarter>::Instance())
        tutorial->StartTutorial();
}

void ClientLoadingPanelServices::PlayMainMenuMusic() {
    if (auto* audio = AudioManager::getInstance())
        audio->playMainMenuMusic();
}

void ClientLoadingPanelServices::ShowMainPanel() {
    if (auto* shell = MainApplication::mApp)
        shell->showMainPanel();
}

}  // namespace mavrel
