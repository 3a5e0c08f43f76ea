#include "xmpp/net/ByteOrder.h"
#include "xmpp/transports/ByteArray.h"
#include "xmpp/transports/ByteBuffer.h"
#include "xmpp/transports/Helpers.h"
#include "xmpp/transports/PacketBuffer.h"
#include "xmpp/transports/RateTracker.h"

#include <gtest/gtest.h>

#include <cstring>

namespace mavrel {
namespace {

TEST(ByteBufferTest, ReadsInEitherByteOrder) {
    const std::uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04};
    ByteBuffer net(bytes, 4, NetworkByteOrder::ORDER_NETWORK);
    ByteBuffer host(bytes, 4, NetworkByteOrder::ORDER_HOST);
    std::uint16_t a = 0, b = 0;
    ASSERT_TRUE(net.ReadUInt16(a));
    ASSERT_TRUE(host.ReadUInt16(b));
    EXPECT_EQ(a, 258);
    EXPECT_EQ(b, 513);
    std::uint32_t c = 0;
    ByteBuffer net32(bytes, 4);
    ASSERT_TRUE(net32.ReadUInt32(c));
    EXPECT_EQ(c, 0x01020304u);
}

TEST(ByteOrderTest, NetworkOrderPutsTheMostSignificantByteFirst) {
    const std::uint8_t wire[4] = {0x12, 0x34, 0x56, 0x78};
    std::uint16_t in16 = 0;
    std::uint32_t in32 = 0;
    std::memcpy(&in16, wire, 2);
    std::memcpy(&in32, wire, 4);
    EXPECT_EQ(ByteOrder::NetworkToHost16(in16), 0x1234);
    EXPECT_EQ(ByteOrder::NetworkToHost32(in32), 0x12345678u);
    const std::uint32_t out = ByteOrder::HostToNetwork32(0x12345678u);
    EXPECT_EQ(std::memcmp(&out, wire, 4), 0);
    const std::uint16_t out16 = ByteOrder::HostToNetwork16(0x1234);
    EXPECT_EQ(std::memcmp(&out16, wire, 2), 0);
    const std::uint16_t one = 1;
    std::uint8_t first = 0;
    std::memcpy(&first, &one, 1);
    EXPECT_EQ(ByteOrder::IsHostBigEndian(), first == 0);
}

TEST(ByteBufferTest, ShortReadsFailAndKeepThePosition) {
    const std::uint8_t bytes[] = {0x05, 0x41, 0x42};
    ByteBuffer buf(bytes, 3);
    std::uint8_t v = 0;
    ASSERT_TRUE(buf.ReadUInt8(v));
    std::uint32_t w = 0;
    std::string s;
    EXPECT_FALSE(buf.ReadUInt32(w));
    EXPECT_FALSE(buf.ReadString(s, 3));
    EXPECT_EQ(buf.Position(), 1u);
    ASSERT_TRUE(buf.ReadString(s, 2));
    EXPECT_EQ(s, "AB");
    EXPECT_EQ(buf.Length(), 0u);
}

TEST(ByteBufferTest, WorksAsAFifo) {
    ByteBuffer buf;
    buf.WriteString("abcde");
    buf.Shift(3);
    EXPECT_EQ(buf.available(), 2u);
    EXPECT_EQ(buf.Data(), (std::vector<std::uint8_t>{'d', 'e'}));
    buf.WriteString("fg");
    std::uint8_t out[8];
    ASSERT_EQ(buf.TakeFront(out, 3), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 3), "def");
    EXPECT_EQ(buf.available(), 1u);
}

TEST(PacketBufferTest, AppendsGrowsAndComparesByValue) {
    const std::uint8_t a[] = {1, 2, 3, 4};
    PacketBuffer p(a, 3);
    p.AppendData(a, 2);
    ASSERT_EQ(p.Length(), 5u);
    EXPECT_EQ(std::vector<std::uint8_t>(p.Data(), p.Data() + 5),
              (std::vector<std::uint8_t>{1, 2, 3, 1, 2}));
    EXPECT_FALSE(PacketBuffer(a, 3) == PacketBuffer(a, 4));
    EXPECT_TRUE(PacketBuffer(a, 3) == PacketBuffer(a, 3, 100));
    PacketBuffer target;
    p.TransferTo(target);
    EXPECT_EQ(target.Length(), 5u);
    EXPECT_EQ(p.Length(), 0u);
}

TEST(ByteArrayTest, PrintsAndComparesByValue) {
    ByteArray b({0x0A, 0xFF});
    EXPECT_EQ(b.ToString(), "TransactionID0A-FF");
    EXPECT_TRUE(b == ByteArray({0x0A, 0xFF}));
    EXPECT_FALSE(b == ByteArray({0x0A}));
    EXPECT_EQ(b[5], 0);
}

TEST(ByteArrayPoolTest, KeepsTenOfOneLengthZeroed) {
    ByteArrayPool pool;
    pool.SetArrayLength(4);
    for (int i = 0; i < 12; ++i)
        pool.Push(std::vector<std::uint8_t>(4, 7));
    EXPECT_EQ(pool.Count(), 10u);
    EXPECT_EQ(pool.Pop(4), std::vector<std::uint8_t>(4, 0));
    // Another length empties the pool and becomes its length.
    EXPECT_EQ(pool.Pop(8).size(), 8u);
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(pool.ArrayLength(), 8);
}

TEST(HelpersTest, DrawsFromTheSeedAndTestsBase64) {
    Helpers::SetRandomSeed(1);
    EXPECT_EQ(Helpers::GetRandom(), 41);
    EXPECT_EQ(Helpers::CreateRandomString(12).size(), 12u);
    EXPECT_TRUE(Helpers::IsBase64Encoded(Helpers::CreateRandomString(40)));
    EXPECT_FALSE(Helpers::IsBase64Encoded("ab=="));
    EXPECT_NE(Helpers::CreateRandomNonZeroId(), 0u);
    const auto bytes = Helpers::CreateRandomBytes(6);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[5], 0);
}

class FakeTickTracker : public RateTracker {
public:
    std::uint32_t now = 10'000;

protected:
    std::uint32_t CurrentTime() const override { return now; }
};

TEST(RateTrackerTest, CountsWholeSecondsAndMovesTheReference) {
    FakeTickTracker t;
    EXPECT_EQ(t.units_second(), 0u);  // takes the reference
    t.Update(5000);
    t.now += 2500;
    EXPECT_EQ(t.units_second(), 2000u);
    // The reference moved to 12000 ms and 4000 units: a second later 2000
    // units lie after it; less than a further second changes nothing.
    t.Update(1000);
    t.now += 500;
    EXPECT_EQ(t.units_second(), 2000u);
    t.now += 999;
    EXPECT_EQ(t.units_second(), 2000u);
}

}  // namespace
}  // namespace mavrel
