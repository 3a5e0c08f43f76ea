/*
 * Runs the character loader from a filled catalogue to loaded models and faces, with bundles
 * served from a local folder or a loopback server. Filling the catalogue queues entries and
 * supplies the address; the loader then obtains the manifest, and each bundle is checked against
 * the manifest's hash before its assets reach the catalogue. The tests follow that path and its
 * failures: no address, damaged data, a download that stalls, cancelled requests and a warm cache.
 * The bundle manager and the catalogue are shared state, so a test that restarts the loader must
 * reset both. Retry times are measured on the engine's manual clock.
 */
#include "core/characters/LoadAssets.h"

#include "HelperTestEnv.h"
#include "core/characters/BundleFormat.h"
#include "core/characters/CharacterUIManager.h"
#include "core/characters/ContentBundleManager.h"
#include "device/Digest.h"
#include "device/Files.h"
#include "engine/Texture.h"
#include "testkit/LoopbackHttpServer.h"
#include "xmpp/Base64.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace mavrel {
namespace {

using testing_fakes::HelperTest;

// Bundles are JSON text, so the face's PNG bytes travel inside them as Base64.
std::string FacePng() {
    engine::Texture t(2, 2);
    t.Fill({0, 1, 0, 1});
    auto png = t.EncodePng();
    return Base64::encodeToString(png, false);
}

// A bundle holding the model "m<id>" and its face.
std::string BundleFor(int id) {
    nlohmann::json j;
    const std::string name = "m" + std::to_string(id);
    j["assets"][name] = {{"type", "model"}, {"data", "mesh" + std::to_string(id)}};
    j["assets"][name + "face"] = {{"type", "sprite"}, {"png", FacePng()}};
    return j.dump();
}

// Maps each bundle name to the SHA-256 of its bytes. A bundle whose content no longer matches its
// entry is treated as damaged.
std::string Manifest(const std::map<std::string, std::string>& bundles) {
    nlohmann::json j;
    // Set explicitly so that an empty map still yields an object instead of null.
    j["bundles"] = nlohmann::json::object();
    for (const auto& [name, bytes] : bundles)
        j["bundles"][name] = Sha256Hex(bytes);
    return j.dump();
}

// Describes a character whose assets come from a bundle. The names must agree with BundleFor and
// WriteSource: id 1 means model "m1" in bundle "b1", with the face under "m1face".
CharacterRecord Unshipped(int id) {
    auto r = std::make_shared<ZolviGameCharacterDetailsStruct>();
    r->m_charID = id;
    r->m_combName = HandType::Pair;
    r->modelName = "m" + std::to_string(id);
    r->modelBundleName = "b" + std::to_string(id);
    return r;
}

class LoaderTest : public HelperTest {
protected:
    LoaderTest() {
        // Names one model as shipped with the app. The ids used here, such as "m1", are not in
        // that list and so have to be downloaded.
        Engine().GetResources().AddText("characterList", "shipped.model");
        loader = &Engine().CreateObject("Main").AddComponent<LoadAssets>();
        // Code that reaches the loader through the shell needs this pointer. It is not owned, so
        // it must be replaced when the loader is destroyed.
        shell.loader = loader;
    }

    // Serves bundles from a local folder; `tamper` damages the named one
    // after its hash went into the manifest.
    void WriteSource(const std::map<std::string, std::string>& bundles,
                     const std::string& tamper = "") {
        std::filesystem::create_directories(source.path());
        files::WriteAllAtomic(source / "manifest.json", Manifest(bundles));
        // The added space leaves valid JSON with the same content, so the hash comparison is the
        // check that has to catch it.
        for (const auto& [name, bytes] : bundles)
            files::WriteAllAtomic(source / name, name == tamper ? bytes + " " : bytes);
    }

    void Fill(std::vector<CharacterRecord> list, std::string url) {
        CharacterUIManager::Instance().SetCharacterDetails(std::move(list), std::move(url));
    }

    CharacterUIManager& Catalogue() { return CharacterUIManager::Instance(); }

    testkit::TempDir source;
    LoadAssets* loader = nullptr;
};

TEST_F(LoaderTest, LoadsQueuedModelsAndFacesOnceStarted) {
    WriteSource({{"b1", BundleFor(1)}, {"b2", BundleFor(2)}});
    EXPECT_EQ(ContentBundleManager::getTotalAssetCount(), 0);
    EXPECT_EQ(ContentBundleManager::getUpdateStatus(), "0 / 0");
    Fill({Unshipped(1), Unshipped(2)}, source.path().string());
    // Two seconds on the manual clock. With a local folder as source no reply has to arrive in
    // real time, so StepUntil is not needed.
    kit.StepFor(2000);

    EXPECT_TRUE(loader->IsStartCalled());
    EXPECT_EQ(loader->getQueueAssetCount(), 0);
    ASSERT_NE(Catalogue().getCharacterModel(1), nullptr);
    EXPECT_EQ(Catalogue().getCharacterModel(2)->data, "mesh2");
    auto face = Catalogue().GetCharacterImage(2);
    ASSERT_NE(face, nullptr);
    // GetCharacterImage could also hand out the shell's default picture, so a non-null face alone
    // would not prove that the bundle's face was loaded.
    EXPECT_NE(face, shell.defaultSprite);
    EXPECT_EQ(face->texture->Width(), 2);
    EXPECT_TRUE(Catalogue().IsAllModelLoaded());
    // Nothing was cached before; now both verified bundles are.
    EXPECT_FALSE(loader->isCacheAvialable());
    const auto* manifest = ContentBundleManager::AssetBundleManifestObject();
    ASSERT_NE(manifest, nullptr);
    EXPECT_TRUE(ContentBundleManager::IsVersionCached("b1", manifest->GetAssetBundleHash("b1")));
    EXPECT_EQ(ContentBundleManager::getUpdateStatus(), "2");
    EXPECT_EQ(ContentBundleManager::getTotalAssetCount(), 2);
    // Everything loaded and nothing downloading: a restart does nothing.
    EXPECT_FALSE(loader->restartDownloadingAll());
}

TEST_F(LoaderTest, EntriesQueuedTwiceLoadTwiceButAreRememberedOnce) {
    loader->addAssetInfoToLoad("b1", "m1", 1);
    loader->addAssetInfoToLoad("b1", "m1", 1);
    // The queue keeps both requests, while the remembered entries, which serve retries, hold the
    // pair of bundle and asset once.
    EXPECT_EQ(loader->getQueueAssetCount(), 2);
    EXPECT_EQ(loader->RememberedEntries().size(), 1u);
}

TEST_F(LoaderTest, WithoutABundleAddressNothingStarts) {
    WriteSource({{"b1", BundleFor(1)}});
    Fill({Unshipped(1)}, "");
    kit.StepFor(2000);
    EXPECT_FALSE(loader->IsStartCalled());
    // The entry stays queued instead of being dropped.
    EXPECT_EQ(loader->getQueueAssetCount(), 1);
    EXPECT_EQ(ContentBundleManager::AssetBundleManifestObject(), nullptr);
}

TEST_F(LoaderTest, ADamagedBundleBacksOffAndIsGivenUp) {
    WriteSource({{"b1", BundleFor(1)}}, "b1");
    Fill({Unshipped(1)}, source.path().string());
    // The first try fails in the frame the manifest arrives.
    for (int i = 0; i < 100 && !ContentBundleManager::AssetBundleManifestObject(); ++i)
        kit.Step(10);
    ASSERT_NE(ContentBundleManager::AssetBundleManifestObject(), nullptr);
    ASSERT_EQ(loader->RememberedEntries().size(), 1u);
    EXPECT_FALSE(loader->IsStartCalled());
    // The loop above stops in the step where the manifest appears, so this time lies within one 10
    // ms step of the first failure and can anchor the back-off checks.
    const std::int64_t firstFailure = Clock::NowMs();

    // Second try after 1 s, third 2 s after that: still remembered at 2.9 s.
    kit.StepFor(2900, 10);
    EXPECT_EQ(loader->RememberedEntries().size(), 1u);
    // Moves from 2.9 s to 3.3 s after the first failure, past the third try due at 1 + 2 = 3 s.
    // When that one fails too, the entry is forgotten.
    kit.StepFor(400, 10);
    EXPECT_TRUE(loader->RememberedEntries().empty());
    EXPECT_GE(Clock::NowMs() - firstFailure, 3000);
    EXPECT_EQ(loader->getQueueAssetCount(), 0);
    // The character has no face, not the default picture, and never got a model.
    EXPECT_EQ(Catalogue().GetCharacterImage(1), nullptr);
    EXPECT_EQ(Catalogue().getCharacterModel(1), nullptr);
    // Nothing is left to fetch.
    kit.StepFor(60'000, 100);
    EXPECT_FALSE(loader->IsLoadingInProgress());
}

// A bundle whose entry holds a value of the wrong kind is damaged and refused
// whole; reading it never throws.
TEST(BundleFormatTest, AnEntryWithAValueOfTheWrongKindRefusesTheBundle) {
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };
    // The first case is the intact counterpart of the others. It shows that a refusal comes from
    // the one changed value and not from the general shape of the text.
    const std::vector<Case> cases = {
        {"whole", R"({"assets":{"m1":{"type":"model","data":"mesh"}}})", true},
        {"numeric type", R"({"assets":{"m1":{"type":7,"data":"mesh"}}})", false},
        {"type a list", R"({"assets":{"m1":{"type":["model"],"data":"mesh"}}})", false},
        {"numeric data", R"({"assets":{"m1":{"type":"model","data":1}}})", false},
        {"entry not an object", R"({"assets":{"m1":"model"}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bundle = ParseContentBundle(c.text);
        EXPECT_EQ(bundle != nullptr, c.reads);
        if (bundle) {
            AssetLoadOperation op;
            ReadBundleAsset(*bundle, "m1", BundleAssetKind::model, op);
            ASSERT_NE(op.model, nullptr);
            EXPECT_EQ(op.model->data, "mesh");
        }
    }
}

TEST_F(LoaderTest, ABundleWithANumericTypeIsGivenUpAsDamaged) {
    nlohmann::json j;
    j["assets"]["m1"] = {{"type", 7}, {"data", "mesh1"}};
    // The manifest holds the hash of exactly this text, so the bundle passes the hash check and
    // has to be refused when it is parsed.
    WriteSource({{"b1", j.dump()}});
    Fill({Unshipped(1)}, source.path().string());
    // Ten seconds leave room for both back-offs, 1 s and 2 s, before the entry is given up.
    kit.StepFor(10'000, 10);
    EXPECT_TRUE(loader->RememberedEntries().empty());
    EXPECT_EQ(Catalogue().getCharacterModel(1), nullptr);
    EXPECT_FALSE(Catalogue().IsAllModelLoaded());
}

TEST_F(LoaderTest, AStalledEntryRestartsAfterMoreThanThirtySeconds) {
    testkit::LoopbackHttpServer server;
    const std::string bundle = BundleFor(1);
    server.Serve("/manifest.json", Manifest({{"b1", bundle}}));
    // The server takes the request but does not answer, which keeps the download open without an
    // error. The time limit is then what ends it.
    server.Silent("/b1");
    Fill({Unshipped(1)}, server.Url("/"));
    // Waits for the request to reach the server as well, so the stall is timed for a download that
    // is truly under way.
    ASSERT_TRUE(
        StepUntil([&] { return loader->IsLoadingInProgress() && server.RequestsFor("/b1") > 0; }));
    ASSERT_TRUE(ContentBundleManager::isAnyDownloadInProgress());

    // One big step stays just under the limit: 29,995 ms plus the few 1 ms frames since the entry
    // was taken. The next step of 100 ms crosses 30 s and must reset the loader and drop the
    // download.
    kit.Step(30'000 - 5);  // the entry was taken a few frames ago
    EXPECT_TRUE(loader->IsStartCalled());
    kit.Step(100);
    EXPECT_FALSE(loader->IsStartCalled());
    EXPECT_FALSE(loader->IsLoadingInProgress());
    EXPECT_FALSE(ContentBundleManager::isAnyDownloadInProgress());

    // After the back-off the manifest is fetched again and the bundle with it.
    server.Serve("/b1", bundle);
    // Passes the 1 s back-off on the manual clock. The fetches that follow need real time, hence
    // StepUntil.
    kit.Step(1000);
    ASSERT_TRUE(StepUntil([&] { return Catalogue().getCharacterModel(1) != nullptr; }));
    EXPECT_EQ(server.RequestsFor("/manifest.json"), 2);
}

TEST_F(LoaderTest, CancelledRequestsLeaveNoOperationPending) {
    testkit::LoopbackHttpServer server;
    const std::string bundle = BundleFor(1);
    server.Serve("/manifest.json", Manifest({{"b1", bundle}}));
    server.Silent("/b1");
    // Uses the bundle manager directly, without the loader. The address has to be set before
    // Initialize, which fetches the manifest from it.
    ContentBundleManager::SetSourceURL(server.Url("/"));
    auto manifest = ContentBundleManager::Initialize();
    ASSERT_TRUE(StepUntil([&] { return manifest->IsDone(); }));
    auto stalled = ContentBundleManager::LoadAssetAsync("b1", "m1", BundleAssetKind::model);
    ASSERT_TRUE(StepUntil([&] { return server.RequestsFor("/b1") > 0; }));

    // A new address drops the stalled download; the bundle loads afresh from it.
    ContentBundleManager::SetSourceURL(server.Url("/other/"));
    // A dropped operation must still report done, or whoever polls it would wait forever.
    EXPECT_TRUE(stalled->IsDone());
    EXPECT_FALSE(ContentBundleManager::isAnyDownloadInProgress());
    // No manifest is served under the new address at this point, so this load has to succeed
    // without fetching one from there.
    server.Serve("/other/b1", bundle);
    auto again = ContentBundleManager::LoadAssetAsync("b1", "m1", BundleAssetKind::model);
    ASSERT_TRUE(StepUntil([&] { return again->IsDone(); }));
    ASSERT_NE(again->model, nullptr);

    // clearAll answers a manifest request it drops.
    server.Silent("/other/manifest.json");
    auto dropped = ContentBundleManager::Initialize();
    ASSERT_TRUE(StepUntil([&] { return server.RequestsFor("/other/manifest.json") > 0; }));
    ContentBundleManager::clearAll();
    EXPECT_TRUE(dropped->IsDone());
}

TEST_F(LoaderTest, ACachedBundleIsUsedWithoutFetching) {
    testkit::LoopbackHttpServer server;
    const std::string bundle = BundleFor(1);
    server.Serve("/manifest.json", Manifest({{"b1", bundle}}));
    server.Serve("/b1", bundle);
    Fill({Unshipped(1)}, server.Url("/"));
    ASSERT_TRUE(StepUntil([&] { return Catalogue().getCharacterModel(1) != nullptr; }));
    EXPECT_EQ(server.RequestsFor("/b1"), 1);

    // A fresh catalogue and loader over the same data folder.
    ContentBundleManager::Reset();
    // Without this the model from the first run would still be in the catalogue, and the wait
    // below would end at once without proving anything.
    Catalogue().clearAll();
    Engine().DestroyNow(loader->Object());
    loader = &Engine().CreateObject("Main2").AddComponent<LoadAssets>();
    // The shell still points at the loader just destroyed, so it is redirected before Fill can
    // lead to its use.
    shell.loader = loader;
    Fill({Unshipped(1)}, server.Url("/"));
    ASSERT_TRUE(StepUntil([&] { return Catalogue().getCharacterModel(1) != nullptr; }));
    // The count is still 1 from the first run, so the model came from the cached bundle. The
    // manifest may be fetched again; the bundle may not.
    EXPECT_EQ(server.RequestsFor("/b1"), 1);
    EXPECT_TRUE(loader->isCacheAvialable());
}

}  // namespace
}  // namespace mavrel
