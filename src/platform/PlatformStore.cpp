#include "platform/PlatformStore.h"

#include "app/Seam.h"
#include "engine/Engine.h"
#include "platform/AnalyticsLogWriter.h"
#include "platform/DeepLink.h"
#include "platform/PurchaseController.h"

namespace mavrel {

void StartPlatformStore() {
    static AnalyticsLogWriter writer;
    if (Seam<Analytics>::Instance() == nullptr)
        Seam<Analytics>::Register(&writer);

    engine::Engine& engine = engine::Engine::Current();
    const std::string billing(PurchaseController::kTag);
    if (!engine.HasTemplate(billing)) {
        engine.RegisterTemplate(billing, [billing](engine::GameObject& root) {
            root.SetTag(billing);
            root.AddComponent<PurchaseController>();
        });
    }
    if (DeepLink::Instance() == nullptr) {
        auto& object = engine.CreateObject("DeepLink");
        engine.KeepAlive(object);
        object.AddComponent<DeepLink>();
    }
}

}  // namespace mavrel
