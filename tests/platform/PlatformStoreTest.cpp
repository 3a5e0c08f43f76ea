/*
 * Checks that store start-up registers the analytics writer, the deep-link reader and the billing
 * template.
 */
#include "app/Seam.h"
#include "device/FakeAppActivity.h"
#include "device/FakeBilling.h"
#include "engine/Engine.h"
#include "platform/AnalyticsLogWriter.h"
#include "platform/DeepLink.h"
#include "platform/PlatformStore.h"
#include "platform/PurchaseController.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

TEST(PlatformStoreTest, StartUpPutsTheWriterTheBillingTemplateAndTheLinkReaderInPlaceOnce) {
    FakeAppActivity activity;
    FakeBilling billing;
    engine::Engine engine;
    StartPlatformStore();
    // The repeated call must change nothing: one DeepLink component is found below, not two.
    StartPlatformStore();
    engine.Step(0);

    EXPECT_NE(dynamic_cast<AnalyticsLogWriter*>(Seam<Analytics>::Instance()), nullptr);
    ASSERT_NE(DeepLink::Instance(), nullptr);
    EXPECT_EQ(engine.FindComponents<DeepLink>().size(), 1u);

    // The template is looked up by the controller's tag.
    engine::GameObject* store = engine.Instantiate(PurchaseController::kTag);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Tag(), PurchaseController::kTag);
    EXPECT_EQ(Seam<Purchases>::Instance(), store->GetComponent<PurchaseController>());
    // Empties the process-wide seam, so that later tests do not find this writer.
    Seam<Analytics>::Register(nullptr);
}

}  // namespace
}  // namespace mavrel
