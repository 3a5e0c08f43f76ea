#include "platform/PlatformLogin.h"

#include "app/Seam.h"
#include "platform/GooglePlayGamesManager.h"
#include "platform/InstallNotify.h"
#include "platform/LocalNotificationManager.h"
#include "platform/LoginhandleManager.h"

namespace mavrel {

void StartPlatformLogin() {
    static InstallNotify notifier;
    if (Seam<InstallNotifier>::Instance() == nullptr)
        Seam<InstallNotifier>::Register(&notifier);
    GooglePlayGamesManager::Instance();
    LoginhandleManager::Instance();
    LocalNotificationManager::Instance();
}

}  // namespace mavrel
