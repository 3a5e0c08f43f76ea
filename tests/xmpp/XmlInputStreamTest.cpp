/*
 * Checks a byte stream that one side fills with Write and the other drains with Read, first on one
 * thread and then across two. A read waits while nothing is queued and returns 0 once the stream
 * is closed and drained, or when the thread given to the stream is stopped.
 */
#include "xmpp/threads/FunctionHandler.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/xml/MyInputStream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace mavrel {
namespace {

// Reads to offset 2, behind two filler characters, so bytes stored at the wrong place would let a
// '#' into the result.
std::string ReadSome(MyInputStream& s, std::size_t count) {
    std::string out(count + 2, '#');
    const std::size_t n = s.Read(out.data(), 2, count);
    return out.substr(2, n);
}

TEST(XmlInputStreamTest, ChunksComeBackInOrderSplitWhereTheReaderAsks) {
    MyInputStream s;
    const std::string text = "ab\xC3\xA9z12345";
    s.Write(text.data(), 0, 3);  // cuts the two bytes of e-acute apart
    // The arguments are an offset and a count: bytes 3 to 7 go in, so the final "45" of the ten
    // bytes is never queued.
    s.Write(text.data(), 3, 5);
    EXPECT_EQ(s.Length(), 8);
    EXPECT_EQ(ReadSome(s, 4), "ab\xC3\xA9");  // the first chunk and one byte of the next
    EXPECT_EQ(s.Length(), 4);
    EXPECT_EQ(ReadSome(s, 100), "z123");
    EXPECT_EQ(s.Length(), 0);

    EXPECT_EQ(s.Seek(42, MyInputStream::SeekOrigin::Begin), 42);
    EXPECT_EQ(s.Position(), 42);
    EXPECT_TRUE(s.CanRead() && s.CanSeek() && s.CanWrite());
    EXPECT_THROW(s.Flush(), std::logic_error);
    EXPECT_THROW(s.SetLength(1), std::logic_error);

    s.Write("tail", 0, 4);
    s.Close();
    s.Write("dropped", 0, 7);
    EXPECT_EQ(ReadSome(s, 100), "tail");  // what was queued before the close is read
    EXPECT_EQ(ReadSome(s, 100), "");
}

TEST(XmlInputStreamTest, AReaderWaitsForBytesAndEndsWhenClosed) {
    MyInputStream s;
    std::string got;
    std::atomic<bool> ended{false};
    std::thread reader([&] {
        // Three bytes of room against writes of four keep reads and writes from lining up.
        char buf[3];
        while (std::size_t n = s.Read(buf, 0, sizeof buf)) {
            got.append(buf, n);
        }
        ended = true;
    });
    const std::string text = "<stream><iq id='1'/>";
    for (std::size_t at = 0; at < text.size(); at += 4) {
        s.Write(text.data(), at, std::min<std::size_t>(4, text.size() - at));
        std::this_thread::yield();
    }
    EXPECT_FALSE(ended.load());
    s.Close();
    reader.join();
    EXPECT_EQ(got, text);
}

TEST(XmlInputStreamTest, StoppingTheReadersThreadEndsABlockedRead) {
    TalkThread parser("Parser Thread");
    MyInputStream s(&parser);
    std::atomic<int> result{-1};
    std::atomic<bool> entered{false};
    parser.Start();
    FunctionHandler read([&] {
        entered = true;
        char buf[8];
        result = static_cast<int>(s.Read(buf, 0, sizeof buf));
    });
    parser.Post(&read);
    // Waits until the handler is running, so that Stop meets the read and not a message still in
    // the queue.
    while (!entered.load()) {
        std::this_thread::yield();
    }
    parser.Stop();  // returns only once the read has given up
    EXPECT_EQ(result.load(), 0);
}

}  // namespace
}  // namespace mavrel
