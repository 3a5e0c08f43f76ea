/*
 * Fetches the shared component through the scene lookup, creating it when none exists.
 */
#include "core/scene/LocalizationManager.h"

#include "core/scene/SceneSingleton.h"

namespace mavrel {

LocalizationManager& LocalizationManager::Instance() {
    return FindOrCreateSceneSingleton<LocalizationManager>("LocalizationManager");
}

}  // namespace mavrel
