#pragma once

#include "core/AppSettings.h"
#include "core/AppShell.h"
#include "core/characters/ContentBundleManager.h"
#include "device/MainThreadQueue.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/Sprite.h"
#include "engine/testing/EngineTestKit.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace mavrel::testing_fakes {

// The shell stand-in: a default picture and, when set, the scene's loader.
class FakeShell : public AppShell {
public:
    FakeShell() { AppShell::Register(this); }
    ~FakeShell() override { AppShell::Register(nullptr); }

    std::shared_ptr<engine::Sprite> defaultImageSprite() override { return defaultSprite; }
    LoadAssets* assetLoaderScript() override { return loader; }

    std::shared_ptr<engine::Sprite> defaultSprite = std::make_shared<engine::Sprite>();
    LoadAssets* loader = nullptr;
};

// Settings over a memory store, a data folder, a headless engine on a manual
// clock that drains the main-thread queue each frame, and the shell stand-in.
class HelperTest : public ::testing::Test {
protected:
    HelperTest() {
        AppSettings::Install(store, keys, "1.0");
        ContentBundleManager::Reset();
        kit.engine.AddFrameHook([] { MainThreadQueue::Instance().DrainAll(); });
    }
    ~HelperTest() override {
        ContentBundleManager::Reset();
        AppSettings::Reset();
    }

    engine::Engine& Engine() { return kit.engine; }

    // Frames of 1 ms until `done` holds (network replies arrive in real
    // time); false after a generous bound.
    bool StepUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            kit.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    testkit::ScopedDataFolder folder;
    ProtectedKeyStore keys{folder.path()};
    MemoryKeyValueStore store;
    engine::EngineTestKit kit;
    FakeShell shell;
};

}  // namespace mavrel::testing_fakes
