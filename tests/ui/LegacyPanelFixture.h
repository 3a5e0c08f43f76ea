#pragma once

#include "core/AppSettings.h"
#include "device/FakeDeviceIdentity.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/testing/EngineTestKit.h"
#include "testkit/TempDir.h"
#include "ui/lobby/LegacyPanelTemplates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

// The settings and the data folder of a fresh install, an engine with the
// older panels' templates, and the "ParentPanel" their copies go under.
class LegacyPanelTest : public ::testing::Test {
protected:
    LegacyPanelTest() {
        AppSettings::Install(store, keys);
        RegisterLegacyPanelTemplates(kit.engine);
        parentPanel.SetTag("ParentPanel");
    }
    ~LegacyPanelTest() override { AppSettings::Reset(); }

    // A PNG of one colour.
    static std::vector<std::uint8_t> Png(engine::Color color, int size = 2) {
        engine::Texture texture(size, size);
        texture.Fill(color);
        return texture.EncodePng();
    }
    // The colour of the picture's first pixel, or none when it is no picture.
    static std::optional<engine::Color> FirstPixel(const std::filesystem::path& file);

    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    ProtectedKeyStore keys{folder.path()};
    FakeDeviceIdentity device;
    engine::EngineTestKit kit;
    engine::GameObject& parentPanel = kit.Make("ParentPanel");
};

}  // namespace mavrel
