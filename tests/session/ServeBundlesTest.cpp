// The test server's content bundles: the HTTP file service that carries
// them, the files made from a catalogue, and the client's own bundle loader
// taking every asset the bundled catalogue names.
#include "core/characters/ContentBundleManager.h"
#include "device/Digest.h"
#include "device/MainThreadQueue.h"
#include "devserver/BundleFiles.h"
#include "devserver/BundleService.h"
#include "devserver/DevServerFixture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "session/RawPeer.h"
#include "testkit/TempDir.h"
#include "xmpp/Base64.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Sends the bytes on a fresh connection and reads the answer until the
// service closes it.
std::string Exchange(std::uint16_t port, const std::string& request) {
    // The end of the answer is the service's closing of the connection; if it stayed open, the
    // read would last until the peer's five-second limit.
    testkit::RawPeer peer(port);
    peer.Send(request);
    return peer.ReadAll();
}

// With no line end in the answer, find gives npos and the whole text is returned, so an empty
// answer yields an empty line.
std::string StatusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

std::string Body(const std::string& answer) {
    const auto at = answer.find("\r\n\r\n");
    return at == std::string::npos ? "" : answer.substr(at + 4);
}

// The table separates three refusals: 404 for a well-formed request whose path is not held, 405
// for a method other than GET and HEAD, and 400 for a head that cannot be read as a request.
TEST(ServeHttpFileServiceTest, AnswersEachRequestByItsMethodAndPath) {
    HttpFileService service({{"/files/a", "alpha"}, {"/files/b", "beta"}});
    const auto port = service.Start();
    struct Case {
        const char* name;
        std::string request;
        std::string status;
        std::string body;
    };
    // Paths are compared as written, apart from a query, which is cut off: "/files/a?v=2" finds
    // the file, while "/files/../files/a" does not, although it would resolve to the same name.
    // The endless head has no blank line, so the service must answer on its length alone and not
    // wait for an end.
    const Case cases[] = {
        {"get", "GET /files/a HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 200 OK", "alpha"},
        {"head", "HEAD /files/b HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK", ""},
        {"query left off", "GET /files/a?v=2 HTTP/1.0\r\n\r\n", "HTTP/1.1 200 OK", "alpha"},
        {"unknown path", "GET /files/c HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found", "Not found\n"},
        {"no way out", "GET /files/../files/a HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found",
         "Not found\n"},
        {"other method", "POST /files/a HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
         "HTTP/1.1 405 Method Not Allowed", "Only GET and HEAD\n"},
        {"no request line", "hello\r\n\r\n", "HTTP/1.1 400 Bad Request", "Bad request\n"},
        {"relative target", "GET files/a HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request",
         "Bad request\n"},
        {"not http", "GET /files/a SPDY/3\r\n\r\n", "HTTP/1.1 400 Bad Request", "Bad request\n"},
        {"endless head", "GET /files/a HTTP/1.1\r\nX: " + std::string(9000, 'x'),
         "HTTP/1.1 400 Bad Request", "Request head too long\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string answer = Exchange(port, c.request);
        EXPECT_EQ(StatusLine(answer), c.status);
        EXPECT_EQ(Body(answer), c.body);
        // The line breaks on both sides make this match the whole header line and not a part of
        // another.
        EXPECT_THAT(answer, HasSubstr("\r\nConnection: close\r\n"));
    }
    // Index 1 is the HEAD of /files/b, so the table's order matters here. Its file "beta" has four
    // bytes, though the table showed that no body is sent.
    EXPECT_THAT(Exchange(port, cases[1].request), HasSubstr("\r\nContent-Length: 4\r\n"))
        << "a HEAD gives the length of what a GET would";
    // Every request that named the path, whatever its answer.
    EXPECT_EQ(service.RequestsFor("/files/a"), 3);
    // The HEAD in the table and its repeat just above make two. The three for /files/a are the
    // plain GET, the one with a query and the refused POST; the malformed requests and the endless
    // head are not counted.
    EXPECT_EQ(service.RequestsFor("/files/b"), 2);
    EXPECT_EQ(service.Url("/files/a"), "http://127.0.0.1:" + std::to_string(port) + "/files/a");
}

TEST(ServeHttpFileServiceTest, StopsWithAConnectionLeftOpenAndListensOnAFreshPort) {
    // No files are needed: a service without any still listens and answers 404, which the last
    // check relies on.
    HttpFileService first({});
    HttpFileService second({});
    const auto a = first.Start();
    const auto b = second.Start();
    EXPECT_NE(a, b) << "each service takes a free port of its own";
    // A client that never finishes its request does not hold up the stop.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(a);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Five bytes and no line end leave the service in the middle of reading a request when Stop is
    // called.
    ASSERT_EQ(::send(fd, "GET /", 5, MSG_NOSIGNAL), 5);
    first.Stop();
    char byte;
    // An orderly close reads as 0 and a reset as -1, and either shows that the connection has
    // ended.
    EXPECT_LE(::recv(fd, &byte, 1, 0), 0) << "the service closed the connection";
    ::close(fd);
    // The second service must still answer after the first has stopped, so the two share no state
    // that Stop tears down.
    EXPECT_EQ(StatusLine(Exchange(b, "GET /x HTTP/1.1\r\n\r\n")), "HTTP/1.1 404 Not Found");
}

// Throws for a missing file, so the test fails with the file's name in the message.
nlohmann::json Json(const std::map<std::string, std::string>& files, const std::string& name) {
    const auto it = files.find(name);
    if (it == files.end())
        throw std::logic_error("no file " + name);
    return nlohmann::json::parse(it->second);
}

TEST(ServeBundleFilesTest, MakesEachNamedBundleAndAManifestOfTheirDigests) {
    const auto files = BundleFiles::FromCatalogue(
        "<bundleurl>http://x/</bundleurl>"
        "<character><name>Knight</name><bundle_name>units</bundle_name>"
        "<asset_name>knight</asset_name><face_bundle>faces</face_bundle>"
        "<face_asset>knight_face</face_asset></character>"
        "<character><name>Giant</name><bundle_name>units</bundle_name>"
        "<asset_name>giant</asset_name></character>"
        // Names that cannot stand as a file under the bundles' address.
        "<character><bundle_name>../up</bundle_name><asset_name>a</asset_name>"
        "<face_bundle>manifest.json</face_bundle><face_asset>b</face_asset></character>"
        "<character><bundle_name>.hidden</bundle_name><asset_name>c</asset_name>"
        "<face_bundle>a\\b</face_bundle><face_asset>d</face_asset></character>"
        "<character><bundle_name></bundle_name><asset_name>e</asset_name></character>");
    // The files come in a map, so the names are already sorted and can be compared in a fixed
    // order.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files)
        names.push_back(name);
    // Of the names in the catalogue just faces and units remain. Dropped are the empty one, those
    // with a path separator or a leading dot, and "manifest.json", which would collide with the
    // manifest made here.
    EXPECT_THAT(names, ElementsAre("faces", "manifest.json", "units"));

    const auto manifest = Json(files, "manifest.json");
    // The manifest lists the two bundles but not itself, each with the SHA-256 of exactly the
    // bytes that are served.
    ASSERT_EQ(manifest["bundles"].size(), 2u);
    for (const char* bundle : {"faces", "units"})
        EXPECT_EQ(manifest["bundles"][bundle], Sha256Hex(files.at(bundle))) << bundle;

    // An asset gets a model and, in the same bundle, a sprite under its name plus "face". Giant
    // names no face bundle and still has "giantface"; the knight's separate "knight_face" goes to
    // the bundle its entry names.
    const auto units = Json(files, "units")["assets"];
    EXPECT_EQ(units["knight"]["type"], "model");
    EXPECT_EQ(units["giant"]["type"], "model");
    EXPECT_EQ(units["knightface"]["type"], "sprite");
    EXPECT_EQ(units["giantface"]["type"], "sprite");
    EXPECT_NE(units["knightface"]["png"], units["giantface"]["png"]) << "faces told apart";
    EXPECT_EQ(Json(files, "faces")["assets"]["knight_face"]["type"], "sprite");
}

TEST(ServeBundleFilesTest, ACatalogueThatDoesNotReadGivesAnEmptyManifest) {
    // The bundle_name element is not closed, so the text is not well-formed XML. The result is a
    // manifest with an empty bundle list and no half-read bundle beside it.
    const auto files = BundleFiles::FromCatalogue("<character><bundle_name>units</character>");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.at("manifest.json"), R"({"bundles":{}})");
}

// The client's loader against the service, as the bundled test server runs
// it: every model and face the catalogue fixture names arrives whole.
TEST(ServeBundleServiceTest, TheClientsLoaderTakesEveryAssetOfTheCatalogue) {
    // Declared first and so destroyed last: the manager is reset, then the service goes, and the
    // folder outlives both.
    testkit::ScopedDataFolder data;
    BundleService service;
    service.Start();
    // The manager is the process's: start and end without what others loaded.
    struct Reset {
        Reset() { ContentBundleManager::Reset(); }
        ~Reset() { ContentBundleManager::Reset(); }
    } reset;
    // Comes after the reset, which would otherwise clear it, and before Initialize, which needs it
    // to find the manifest.
    ContentBundleManager::SetSourceURL(service.Url());
    // Results reach the loader through the main thread's queue, and here the test's thread has to
    // empty it; merely waiting would not bring the operation to its end. The five-second limit
    // turns a stuck load into a failed check.
    const auto drainUntil = [](const engine::Operation& op) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!op.IsDone() && std::chrono::steady_clock::now() < end) {
            MainThreadQueue::Instance().DrainAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return op.IsDone();
    };
    ASSERT_TRUE(drainUntil(*ContentBundleManager::Initialize()));
    ASSERT_NE(ContentBundleManager::AssetBundleManifestObject(), nullptr);

    struct Asset {
        const char* bundle;
        const char* name;
        BundleAssetKind kind;
    };
    // Both ways to a face are covered: "knightface" lies beside its model in units, and
    // "knight_face" lies in the shared faces bundle. The same pair exists for the spell.
    const Asset assets[] = {
        {"units", "knight", BundleAssetKind::model},
        {"units", "knightface", BundleAssetKind::sprite},
        {"faces", "knight_face", BundleAssetKind::sprite},
        {"spells", "freeze", BundleAssetKind::model},
        {"spells", "freezeface", BundleAssetKind::sprite},
        {"faces", "freeze_face", BundleAssetKind::sprite},
    };
    for (const Asset& a : assets) {
        SCOPED_TRACE(a.name);
        const auto op = ContentBundleManager::LoadAssetAsync(a.bundle, a.name, a.kind);
        ASSERT_NE(op, nullptr);
        ASSERT_TRUE(drainUntil(*op));
        // The kind asked for decides which field of the operation holds the result, so just that
        // one is checked.
        if (a.kind == BundleAssetKind::model) {
            ASSERT_NE(op->model, nullptr);
            EXPECT_EQ(op->model->name, a.name);
        } else {
            ASSERT_NE(op->sprite, nullptr);
            ASSERT_NE(op->sprite->texture, nullptr);
            EXPECT_GT(op->sprite->texture->Width(), 0) << "the picture decodes";
        }
    }
    // Each bundle crossed the wire once and is kept in the download cache.
    for (const char* bundle : {"units", "faces", "spells"}) {
        // Two assets were loaded from each of these bundles, so a count of one shows that the
        // second load reused the first download.
        EXPECT_EQ(service.Http().RequestsFor(std::string("/bundles/") + bundle), 1) << bundle;
        // The cache is asked for the bundle together with the manifest's hash, so a copy kept
        // under another hash would not pass.
        const std::string hash =
            ContentBundleManager::AssetBundleManifestObject()->GetAssetBundleHash(bundle);
        EXPECT_TRUE(ContentBundleManager::IsVersionCached(bundle, hash)) << bundle;
    }
}

// A player's picture the server serves reads as a person, a light head
// over shoulders on a colour, where a plain square would read as nothing.
TEST(ServeBundleServiceTest, ThePlayersPicturesShowAHeadAndShouldersOnAColour) {
    BundleService service;
    const std::uint16_t port = service.Start();
    for (const char* name : {"avatar.png", "bot.png"}) {
        SCOPED_TRACE(name);
        const std::string answer =
            Exchange(port, "GET /pictures/" + std::string(name) + " HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_EQ(StatusLine(answer), "HTTP/1.1 200 OK");
        const std::string body = Body(answer);
        engine::Texture picture;
        ASSERT_TRUE(picture.DecodePng(
            std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size())));
        // The sample points are fractions of the size, so the picture may be made larger or
        // smaller. At 64 by 64 the head is read at (32, 24), the shoulders at (32, 63) in the
        // bottom row, and the ground beside the head at (8, 24).
        const int w = picture.Width(), h = picture.Height();
        const engine::Color corner = picture.GetPixel(0, 0);
        const engine::Color head = picture.GetPixel(w / 2, h * 3 / 8);
        const engine::Color shoulders = picture.GetPixel(w / 2, h - 1);
        const engine::Color beside = picture.GetPixel(w / 8, h * 3 / 8);
        // Exact equality works because the areas are flat colours; a gradient or noise in the
        // background would break this check.
        EXPECT_EQ(beside, corner) << "the colour around the head";
        EXPECT_NE(head, corner);
        EXPECT_EQ(shoulders, head);
        EXPECT_GT(head.r + head.g + head.b, corner.r + corner.g + corner.b) << "a light figure";
        // All three conditions must hold for a colour to count as magenta, so a strong red with
        // little blue still passes.
        EXPECT_FALSE(corner.r > 0.8f && corner.g < 0.35f && corner.b > 0.4f)
            << "a calm colour, not the magenta of a missing picture";
    }
    service.Stop();
}

// The faces the test server gives the catalogue's characters read as
// figures: a head lighter than the body, both on a ground of their own, and
// each hand class's mark on the chest differs from every other's; a spell's
// face is none of them: a light burst where a figure has its body.
TEST(ServeBundleFilesTest, TheCharactersFacesAreFiguresMarkedByTheirHandClass) {
    const auto files = BundleFiles::FromCatalogue(DevServerFixture("battle/catalogue.xml"));
    const nlohmann::json faces = Json(files, "faces")["assets"];
    // The picture is returned even if decoding failed, since EXPECT does not leave the function;
    // the size check in the loop then ends the test. The decoded bytes are tested before they are
    // used.
    const auto decoded = [&faces](const char* asset) {
        engine::Texture picture;
        const auto bytes = Base64::decode(faces.at(asset).at("png").get<std::string>());
        EXPECT_TRUE(bytes && picture.DecodePng(*bytes)) << asset;
        return picture;
    };
    // Turns fractions of the picture into a pixel, rounding down: 0.12 of a width of 64 is 7.68,
    // so column 7. A fraction has to stay below 1 to remain inside.
    const auto at = [](const engine::Texture& p, float x, float y) {
        return p.GetPixel(static_cast<int>(x * static_cast<float>(p.Width())),
                          static_cast<int>(y * static_cast<float>(p.Height())));
    };
    const auto lightness = [](engine::Color c) { return c.r + c.g + c.b; };
    std::set<std::string> marks;
    // The spell's face is left out, because it has no head or body to find at these points.
    const char* characters[] = {"knight_face", "scout_face", "archer_face",
                                "mage_face",   "giant_face", "dragon_face"};
    for (const char* asset : characters) {
        SCOPED_TRACE(asset);
        const engine::Texture picture = decoded(asset);
        // Also what the sampling below relies on: at 48 pixels a step of 0.02 is 0.96 of a pixel,
        // so hardly a detail of the mark falls between two samples.
        ASSERT_GE(picture.Width(), 48) << "large enough to read";
        const engine::Color ground = at(picture, 0.12f, 0.3f);
        const engine::Color head = at(picture, 0.5f, 0.3f);
        const engine::Color body = at(picture, 0.5f, 0.55f);
        EXPECT_NE(head, ground);
        EXPECT_NE(body, ground);
        EXPECT_GT(lightness(head), lightness(body)) << "a head over a body";
        // Same height as the body sample but near the left edge: ground here means that the body
        // does not fill the whole width.
        EXPECT_EQ(at(picture, 0.12f, 0.55f), ground) << "the body stands free";
        // The mark: which pixels of the chest are not the body's colour.
        std::string mark;
        // The loops take the same steps for each face, so position n of one string is the same
        // spot as position n of another. The strings record shape and not colour: two marks of one
        // shape in different colours would count as equal.
        for (float y = 0.58f; y < 0.8f; y += 0.02f)
            for (float x = 0.36f; x < 0.64f; x += 0.02f)
                mark += at(picture, x, y) == body ? '.' : '#';
        EXPECT_NE(mark.find('#'), std::string::npos) << "a mark on the chest";
        marks.insert(mark);
    }
    // The set drops repeats, so two classes with the same mark would leave five entries for six
    // characters.
    EXPECT_EQ(marks.size(), std::size(characters)) << "each hand class its own mark";

    const engine::Texture spell = decoded("freeze_face");
    // The first point lies at the centre, where a figure has its body; the second lies down and to
    // the right of it, still on the disc.
    EXPECT_GT(lightness(at(spell, 0.5f, 0.55f)), lightness(at(spell, 0.72f, 0.62f)))
        << "a light burst on the spell's disc";
    // Without this the light burst could be sitting on plain background, and the lightness check
    // would pass all the same.
    EXPECT_NE(at(spell, 0.72f, 0.62f), at(spell, 0.04f, 0.5f)) << "a disc on the ground";
}

}  // namespace
}  // namespace mavrel
