/*
 * Turns a list of battle reports into one byte string and back. Encode appends the fields through
 * the Put helpers; Decode walks the input with a Reader, which drops what it has read from the
 * front of its view and signals failure by returning false. The bytes carry no field names, so
 * ReadRecord has to take the fields in the order in which Encode writes them. The first failure
 * makes Decode discard what it has read so far and return nullopt.
 */
#include "core/BattleReportCodec.h"

#include <cstring>

namespace mavrel {

namespace {

// Writes the low byte first whatever the machine's own byte order: 258 gives the bytes 2, 1, 0, 0.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutBytes(std::string& out, std::string_view bytes) {
    PutU32(out, static_cast<std::uint32_t>(bytes.size()));
    out.append(bytes);
}

// std::map walks its keys in sorted order, so equal maps give equal bytes. A negative count goes
// out as its two's complement pattern, -1 as four 0xff bytes, and Reader::I32 restores it.
void PutMap(std::string& out, const std::map<std::string, std::int32_t>& map) {
    PutU32(out, static_cast<std::uint32_t>(map.size()));
    for (const auto& [key, count] : map) {
        PutBytes(out, key);
        PutU32(out, static_cast<std::uint32_t>(count));
    }
}

// Holds only a view, so the input has to outlive the reader. Do not read on after a false: Text,
// for one, has already consumed the length when it refuses it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool U8(std::uint8_t& v) {
        if (rest_.empty())
            return false;
        v = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (rest_.size() < 4)
            return false;
        v = 0;
        // The cast to uint8_t comes first because char may be signed, and a byte such as 0x80
        // would then be sign-extended over the higher bytes.
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t{static_cast<std::uint8_t>(rest_[i])} << (8 * i);
        rest_.remove_prefix(4);
        return true;
    }
    bool I32(std::int32_t& v) {
        std::uint32_t u = 0;
        if (!U32(u))
            return false;
        std::memcpy(&v, &u, sizeof v);
        return true;
    }
    bool Text(std::string& v) {
        std::uint32_t n = 0;
        if (!U32(n) || n > rest_.size())
            return false;
        v.assign(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return true;
    }
    bool Picture(std::optional<std::vector<std::uint8_t>>& v) {
        std::uint8_t present = 0;
        if (!U8(present) || present > 1)
            return false;
        if (present == 0) {
            v.reset();
            return true;
        }
        // A present picture of zero bytes comes back as an empty vector, which stays distinct from
        // no picture.
        std::string bytes;
        if (!Text(bytes))
            return false;
        v.emplace(bytes.begin(), bytes.end());
        return true;
    }
    bool Map(std::map<std::string, std::int32_t>& v) {
        std::uint32_t n = 0;
        // Each entry takes at least 8 bytes: a count no file could hold is refused early.
        if (!U32(n) || n > rest_.size() / 8)
            return false;
        // The map has to be empty on entry, as a key already in it would count as a duplicate.
        for (std::uint32_t i = 0; i < n; ++i) {
            std::string key;
            std::int32_t count = 0;
            // A key twice is no list this codec wrote: refuse it rather than
            // let one count silently win.
            if (!Text(key) || !I32(count) || !v.emplace(std::move(key), count).second)
                return false;
        }
        return true;
    }
    bool Magic(std::string_view magic) {
        if (!rest_.starts_with(magic))
            return false;
        rest_.remove_prefix(magic.size());
        return true;
    }
    std::size_t Left() const { return rest_.size(); }

private:
    std::string_view rest_;
};

// The && chain runs left to right and stops at the first failure, so its order is the read order;
// a field moved here has to move in Encode as well.
bool ReadRecord(Reader& in, ResultSaveStruct& r) {
    return in.Text(r.unique_BattleID) && in.Text(r.oppPlayerId) && in.Text(r.oppName) &&
           in.Text(r.trophyChange) && in.Text(r.resultText) && in.Picture(r.oppImage) &&
           in.Map(r.myStats) && in.Map(r.oppStats) && in.Text(r.myScore) && in.Text(r.oppScore) &&
           in.Text(r.oppTrophy) && in.Text(r.myTrophy) && in.I32(r.resultCount);
}

// The smallest record: eleven empty texts, no picture, two empty maps, the count.
constexpr std::size_t kMinRecordSize = 11 * 4 + 1 + 2 * 4 + 4;

}  // namespace

std::string BattleReportCodec::Encode(const std::vector<ResultSaveStruct>& reports) {
    // An empty list takes nine bytes: four of magic, one of version and four for the count 0.
    std::string out(kMagic);
    out.push_back(static_cast<char>(kVersion));
    PutU32(out, static_cast<std::uint32_t>(reports.size()));
    for (const auto& r : reports) {
        PutBytes(out, r.unique_BattleID);
        PutBytes(out, r.oppPlayerId);
        PutBytes(out, r.oppName);
        PutBytes(out, r.trophyChange);
        PutBytes(out, r.resultText);
        out.push_back(r.oppImage ? 1 : 0);
        if (r.oppImage) {
            PutBytes(out, std::string_view(reinterpret_cast<const char*>(r.oppImage->data()),
                                           r.oppImage->size()));
        }
        PutMap(out, r.myStats);
        PutMap(out, r.oppStats);
        PutBytes(out, r.myScore);
        PutBytes(out, r.oppScore);
        PutBytes(out, r.oppTrophy);
        PutBytes(out, r.myTrophy);
        PutU32(out, static_cast<std::uint32_t>(r.resultCount));
    }
    return out;
}

std::optional<std::vector<ResultSaveStruct>> BattleReportCodec::Decode(std::string_view bytes) {
    Reader in(bytes);
    std::uint8_t version = 0;
    std::uint32_t count = 0;
    if (!in.Magic(kMagic) || !in.U8(version) || version != kVersion || !in.U32(count)) {
        return std::nullopt;
    }
    if (count > in.Left() / kMinRecordSize)
        return std::nullopt;
    std::vector<ResultSaveStruct> reports(count);
    for (auto& r : reports) {
        if (!ReadRecord(in, r))
            return std::nullopt;
    }
    if (in.Left() != 0)
        return std::nullopt;
    // A count of 0 with nothing after it gives an empty vector, which callers can tell from
    // nullopt.
    return reports;
}

}  // namespace mavrel
