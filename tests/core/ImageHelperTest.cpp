/*
 * Drives picture downloads, the picture cache and the file helpers against a loopback server and a
 * temporary data folder. Each download runs as a routine on an Image component, and StepUntil
 * advances frames until the reply has been handled. The tests then look at three places: the
 * sprite on the component, the files in the folder and the server's request count. Together these
 * show whether a picture came from the network or the cache, and that a refused download leaves
 * neither sprite nor file.
 */
#include "core/media/ImageHelper.h"

#include "HelperTestEnv.h"
#include "core/AppData.h"
#include "core/LoginManager.h"
#include "device/Files.h"
#include "device/LogCapture.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "testkit/JpegSample.h"
#include "testkit/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mavrel {
namespace {

using testing_fakes::HelperTest;

std::string Png(int w, int h) {
    engine::Texture t(w, h);
    t.Fill({1, 0, 0, 1});
    auto png = t.EncodePng();
    return std::string(png.begin(), png.end());
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Stands in for the login manager and counts avatar reloads. It registers itself for its own
// lifetime, so it must be created before the save that is expected to notify it.
class FakeLogin : public LoginManager {
public:
    FakeLogin() { LoginManager::Register(this); }
    ~FakeLogin() override { LoginManager::Register(nullptr); }
    void UpdateUserAvatarData() override { ++reloads; }
    int reloads = 0;
};

class ImageTest : public HelperTest {
protected:
    ImageTest() { host = &Engine().CreateObject("Shop"); }

    // Gives each download its own component, so a sprite left by an earlier one cannot satisfy a
    // later check.
    engine::Image& NewImage() {
        return Engine().CreateObject("Pic", host).AddComponent<engine::Image>();
    }

    // Files in the data folder, apart from those the fixture keeps there.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
            const auto name = e.path().filename().string();
            // The fixture's key store shares this folder, so names containing "key" are left out.
            // Test pictures must not have "key" in their names, or they would go unseen here.
            if (e.is_regular_file() && name.find("key") == std::string::npos)
                names.push_back(name);
        }
        return names;
    }

    testkit::LoopbackHttpServer server;
    engine::GameObject* host = nullptr;
};

TEST_F(ImageTest, StorePictureIsDownloadedOnceThenServedFromItsCache) {
    // The path carries escaped characters, a space and a question mark, which must reach the
    // server still escaped to match the served address.
    const std::string url = server.Url("/items/gem%20pack%3F.png");
    server.Serve("/items/gem%20pack%3F.png", Png(3, 2));

    auto& first = NewImage();
    first.StartRoutine(ImageHelper::downloadPicFromURL(url, &first));
    ASSERT_TRUE(StepUntil([&] { return first.sprite != nullptr; }));
    EXPECT_EQ(first.overrideSprite, first.sprite);
    // The pivot tells the two paths apart: a freshly downloaded sprite has its pivot at 0, one
    // read back from the cache at 0.5.
    EXPECT_FLOAT_EQ(first.sprite->pivot.x, 0);
    EXPECT_FLOAT_EQ(first.sprite->rect.width, 3);
    EXPECT_EQ(server.Requests(), 1);
    // The cache file is named by the address's digest, inside the data folder.
    const auto cache = ImageHelper::CacheFileFor(url);
    EXPECT_EQ(cache.parent_path(), folder.path());
    EXPECT_TRUE(std::filesystem::exists(cache));
    EXPECT_EQ(Pictures(), std::vector<std::string>{cache.filename().string()});

    auto& second = NewImage();
    second.StartRoutine(ImageHelper::downloadPicFromURL(url, &second));
    // No frame is stepped between the start and this check: a cached picture has to be set within
    // StartRoutine itself.
    ASSERT_NE(second.sprite, nullptr);
    EXPECT_FLOAT_EQ(second.sprite->pivot.x, 0.5f);
    EXPECT_EQ(second.sprite->texture->Width(), 3);
    // A few more frames give a late request the chance to show up in the count.
    kit.Frames(3);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(ImageTest, JpegDownloadShowsAndIsCachedAsPng) {
    server.Serve("/photo.jpg", testkit::JpegSample(6, 4, 0, 0, 255));
    auto& image = NewImage();
    image.StartRoutine(ImageHelper::downloadPicFromURL(server.Url("/photo.jpg"), &image));
    ASSERT_TRUE(StepUntil([&] { return image.sprite != nullptr; }));
    const auto& texture = *image.sprite->texture;
    EXPECT_EQ(texture.Width(), 6);
    EXPECT_EQ(texture.Height(), 4);
    // JPEG is lossy, so the blue channel is compared with a tolerance rather than exactly.
    EXPECT_NEAR(texture.GetPixel(3, 2).b, 1.0f, 0.03f);
    EXPECT_FLOAT_EQ(image.sprite->rect.height, 4);
    auto cached = ImageHelper::getSavedImage(ImageHelper::CacheFileFor(server.Url("/photo.jpg")));
    ASSERT_TRUE(cached.has_value());
    EXPECT_TRUE(engine::Texture::IsPng(*cached));
}

TEST_F(ImageTest, TruncatedJpegGivesAnErrorAndNoPicture) {
    const std::string jpeg = testkit::JpegSample(32, 32, 9, 9, 9);
    server.Serve("/cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    LogCapture log;
    auto& image = NewImage();
    const engine::RoutineId id =
        image.StartRoutine(ImageHelper::downloadPicFromURL(server.Url("/cut.jpg"), &image));
    // Waits for the routine to end, not for a sprite, since success here means that no sprite
    // appears.
    ASSERT_TRUE(StepUntil([&] { return !image.IsRoutineRunning(id); }));
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged JPEG image"));
    EXPECT_TRUE(Pictures().empty());
    // The decoder is also called directly with the same half file, so the refusal does not depend
    // on the download path.
    EXPECT_EQ(ImageHelper::getSpriteFromByteArray(Bytes(jpeg.substr(0, jpeg.size() / 2))), nullptr);
}

TEST_F(ImageTest, FailedOrForeignDownloadsChangeNothing) {
    server.Serve("/text", "<html>not a picture</html>");
    // The PNG signature makes the body look like a picture, and its 8 bytes push the total just
    // over kMaxDownloadBytes. The size limit is what this case is about.
    server.Serve("/huge", "\x89PNG\r\n\x1a\n" + std::string(ImageHelper::kMaxDownloadBytes, 'x'));
    // Forty bytes keep the signature and the header chunk, 33 bytes together, and break off inside
    // the next chunk. The data starts like a PNG but cannot be decoded.
    server.Serve("/broken", Png(2, 2).substr(0, 40));
    for (const char* path : {"/text", "/huge", "/broken", "/missing"}) {
        SCOPED_TRACE(path);
        const int before = server.Requests();
        auto& image = NewImage();
        const engine::RoutineId id =
            image.StartRoutine(ImageHelper::downloadPicFromURL(server.Url(path), &image));
        ASSERT_TRUE(StepUntil([&] { return !image.IsRoutineRunning(id); }));
        // Proves that the request really went out, so the missing sprite is due to the reply and
        // not to a download that never started.
        EXPECT_GT(server.Requests(), before);
        EXPECT_EQ(image.sprite, nullptr);
    }
    EXPECT_TRUE(Pictures().empty());
}

TEST_F(ImageTest, AvatarIsSavedAndReloadedOnlyWithBytes) {
    FakeLogin login;
    // Empty bytes must neither create the avatar file nor trigger a reload, otherwise a failed
    // download could replace the player's picture with nothing.
    ImageHelper::saveAvatarImage(ImageHelper::AvatarFile(), {});
    EXPECT_EQ(login.reloads, 0);
    EXPECT_FALSE(std::filesystem::exists(ImageHelper::AvatarFile()));

    server.Serve("/me.png", Png(5, 5));
    auto& image = NewImage();
    image.StartRoutine(ImageHelper::downloadPicForgoogle(server.Url("/me.png"), &image));
    // The reload is the signal that the file is ready: the checks below read it without stepping
    // further frames.
    ASSERT_TRUE(StepUntil([&] { return login.reloads == 1; }));
    EXPECT_EQ(ImageHelper::AvatarFile(), folder / "player_avatar.png");
    auto saved = ImageHelper::getSavedImage(ImageHelper::AvatarFile());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(ImageHelper::getSpriteFromByteArray(*saved)->texture->Width(), 5);
}

TEST_F(ImageTest, SaveImageReplacesWholeOrLeavesNothing) {
    const auto path = folder / "pic.png";
    host->AddComponent<engine::Image>().StartRoutine(ImageHelper::saveImage(path, Bytes("old")));
    // Read right after StartRoutine, so saveImage is expected to finish its write without waiting
    // for a frame.
    EXPECT_EQ(files::ReadAll(path), "old");
    auto* owner = host->GetComponent<engine::Image>();
    owner->StartRoutine(ImageHelper::saveImage(path, {}));
    owner->StartRoutine(ImageHelper::saveImage(path, Bytes("new")));
    EXPECT_EQ(files::ReadAll(path), "new");
    // A folder that does not exist: nothing is written, no partial file.
    owner->StartRoutine(ImageHelper::saveImage(folder / "no" / "such.png", Bytes("x")));
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

TEST_F(ImageTest, GiftsSheetGoesToItsFile) {
    // GIFTS_IMAGE is expected to lie in the folder set here, so this comes before the download and
    // before the wait on that path.
    AppData::SetFolders(folder.path());
    server.Serve("/gifts", Png(2, 2));
    auto& owner = host->AddComponent<engine::Image>();
    ImageHelper::DownloadImage(owner, server.Url("/gifts"));
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(AppData::GIFTS_IMAGE()); }));
    // The sheet is stored byte for byte as served, and it must be complete as soon as the file
    // exists.
    EXPECT_EQ(files::ReadAll(AppData::GIFTS_IMAGE()), Png(2, 2));
}

TEST(ImageBytes, OnlyPicturesDecode) {
    // LooksLikeImage goes by the leading bytes: these four pass as a JPEG start, yet the decoder
    // below returns null for the same data. A positive answer therefore does not promise a sprite.
    EXPECT_TRUE(ImageHelper::LooksLikeImage(Bytes("\xff\xd8\xff\xe0")));
    EXPECT_TRUE(ImageHelper::LooksLikeImage(Bytes(Png(1, 1))));
    EXPECT_FALSE(ImageHelper::LooksLikeImage(Bytes("GIF89a")));
    EXPECT_EQ(ImageHelper::getSpriteFromByteArray(Bytes("\xff\xd8\xff\xe0")), nullptr);
    auto sprite = ImageHelper::getSpriteFromByteArray(Bytes(Png(2, 3)));
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0.5f);
    EXPECT_FLOAT_EQ(sprite->rect.height, 3);
}

}  // namespace
}  // namespace mavrel
