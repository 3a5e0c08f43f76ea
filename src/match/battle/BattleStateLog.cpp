#include "match/battle/BattleStateLog.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace mavrel {

namespace {

void AppendNumber(std::string& out, std::int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

}  // namespace

BattleStateLog::Key BattleStateLog::Intern(std::string text, Key flags) {
    const auto it = keyIndex_.find(text);
    if (it != keyIndex_.end()) {
        return it->second;
    }
    const Key key = static_cast<Key>(keys_.size()) | flags;
    longestKey_ = std::max(longestKey_, text.size());
    arena_.resize(arena_.size() - kPad);
    keys_.push_back(KeyText{static_cast<std::uint32_t>(arena_.size()),
                            static_cast<std::uint32_t>(text.size())});
    arena_ += text;
    arena_.append(kPad, '\0');
    keyIndex_.emplace(std::move(text), key);
    return key;
}

std::string BattleStateLog::KeyString(Key key) const {
    const KeyText& k = keys_[key & kIndexMask];
    return arena_.substr(k.offset, k.size);
}

BattleStateLog::Key BattleStateLog::UnitKey(const std::string& cardId, int lane) {
    std::string text = ",";
    text += cardId;
    text += ",l";
    AppendNumber(text, lane);
    text += ',';
    // A unit key and a spell key never share a text: a spell's text ends in
    // its lane, a unit's in a comma.
    return Intern(std::move(text), 0);
}

BattleStateLog::Key BattleStateLog::SpellKey(const std::string& cardId, const std::string& name,
                                             std::int32_t lane) {
    std::string text = ",";
    text += cardId;
    text += ',';
    text += name;
    text += ",l";
    AppendNumber(text, lane);
    return Intern(std::move(text), kSpellBit);
}

void BattleStateLog::Begin(std::int64_t tick, bool isRejoin) {
    auto [it, added] = ticks_.try_emplace(tick);
    Entry& entry = it->second;
    if (added && !spare_.empty()) {
        entry.lines = std::move(spare_.back());
        spare_.pop_back();
    }
    entry.lines.clear();
    // Room for as many lines as the last entry had, at once: an entry grown
    // line by line re-allocates several times a tick.
    entry.lines.reserve(lastLines_);
    entry.rejoin = isRejoin;
    open_ = &entry;
    openTick_ = tick;
    textStale_ = true;
}

void BattleStateLog::AddSpell(Key key) {
    open_->lines.push_back(Record(key, 0, 0, 0));
}

void BattleStateLog::AddWideUnit(Key key, std::int64_t distance, std::int32_t health,
                                 std::int32_t score) {
    open_->lines.push_back(WideRecord(key, distance, health, score));
}

BattleStateLog::Record BattleStateLog::WideRecord(Key key, std::int64_t distance,
                                                  std::int32_t health, std::int32_t score) {
    // Only a table that places a unit absurdly far gets here: the distance
    // goes into a key of its own.
    std::string text = KeyString(key);
    AppendNumber(text, distance);
    text += ',';
    return Record(Intern(std::move(text), kWideBit), health, score, 0);
}

BattleStateLog::UnitBatch::UnitBatch(BattleStateLog& log, std::size_t most) : log_(log) {
    std::vector<Record>& lines = log_.open_->lines;
    const std::size_t used = lines.size();
    lines.resize(used + most);
    next_ = lines.data() + used;
}

BattleStateLog::UnitBatch::~UnitBatch() {
    std::vector<Record>& lines = log_.open_->lines;
    lines.resize(static_cast<std::size_t>(next_ - lines.data()));
}

bool BattleStateLog::End() {
    Entry* entry = open_;
    open_ = nullptr;
    if (entry == nullptr) {
        return false;
    }
    lastLines_ = entry->lines.size();
    if (entry->lines.empty() && !entry->rejoin) {
        auto it = ticks_.find(openTick_);
        spare_.push_back(std::move(it->second.lines));
        ticks_.erase(it);
        return false;
    }
    return true;
}

void BattleStateLog::DropUpTo(std::int64_t tick) {
    while (!ticks_.empty() && ticks_.begin()->first <= tick) {
        auto it = ticks_.begin();
        if (spare_.size() < 64) {
            spare_.push_back(std::move(it->second.lines));
        }
        ticks_.erase(it);
        ++dropped_;
        textStale_ = true;
    }
}

std::size_t BattleStateLog::Append(std::string& out, std::size_t at, std::int64_t tick,
                                   const Entry& entry) const {
    // Printed in place into room for the longest lines, the tick and the
    // lines copied in fixed blocks: a chunk holds a line for every unit at
    // every tick, so this is the log's hot path.
    constexpr std::size_t kTickRoom = 24;
    constexpr std::size_t kNumbers = 3 * 11 + 3;
    char tickText[kTickRoom] = {};
    const std::size_t tickLen = static_cast<std::size_t>(
        std::to_chars(tickText, tickText + sizeof tickText, tick).ptr - tickText);
    const std::size_t keyRoom = (longestKey_ + kPad - 1) / kPad * kPad;
    // A line's blocks may run past its end into the next line's room; the
    // last line's run past the end of the entry falls into its spare room.
    const std::size_t lineRoom = tickLen + std::max(sizeof(Line::text), keyRoom + kNumbers);
    // Only room beyond what `out` already holds is made (and zero-filled):
    // text printed over an earlier chunk's needs none.
    const std::size_t room = at + 2 * kTickRoom + 8 + entry.lines.size() * lineRoom;
    if (out.size() < room) {
        out.resize(room);
    }
    char* p = out.data() + at;
    char* const end = out.data() + out.size();
    if (entry.rejoin) {
        p = std::copy(tickText, tickText + tickLen, p);
        static constexpr char kRejoin[] = ",rejoin\n";
        p = std::copy(kRejoin, kRejoin + sizeof kRejoin - 1, p);
    }
    // Held in locals: the text is written through a char pointer, which
    // could alias any member, so members would be read again every line.
    lines_.resize(keys_.size());
    Line* const lines = lines_.data();
    const Record* const last = entry.lines.data() + entry.lines.size();
    for (const Record* rp = entry.lines.data(); rp != last; ++rp) {
        std::memcpy(p, tickText, kTickRoom);
        p += tickLen;
        Line& line = lines[rp->key & kIndexMask];
        // One compare of the whole record; the printing of a changed line is
        // out of this loop, so the loop keeps its values in registers.
        if (std::memcmp(&line.shown, rp, sizeof(Record)) == 0) {
            std::memcpy(p, line.text, sizeof line.text);
            p += line.size;
        } else {
            p = PrintLine(p, end, *rp, line);
        }
    }
    return static_cast<std::size_t>(p - out.data());
}

[[gnu::noinline]] char* BattleStateLog::PrintLine(char* p, char* end, const Record& r,
                                                  Line& line) const {
    char* const start = p;
    const KeyText& key = keys_[r.key & kIndexMask];
    const char* const text = arena_.data() + key.offset;
    for (std::size_t i = 0; i < key.size; i += kPad) {
        std::memcpy(p + i, text + i, kPad);
    }
    p += key.size;
    if ((r.key & kSpellBit) == 0) {
        if ((r.key & kWideBit) == 0) {
            p = std::to_chars(p, end, r.distance).ptr;
            *p++ = ',';
        }
        p = std::to_chars(p, end, r.health).ptr;
        *p++ = ',';
        p = std::to_chars(p, end, r.score).ptr;
    }
    *p++ = '\n';
    const auto size = static_cast<std::size_t>(p - start);
    if (size <= sizeof line.text) {
        // A fixed length, not a call: the line's room runs at least this far.
        std::memcpy(line.text, start, sizeof line.text);
        line.size = static_cast<std::uint8_t>(size);
        line.shown = r;
    } else {
        line.shown.key = kNoKey;  // too long to keep: printed every time
    }
    return p;
}

std::string BattleStateLog::Text(std::int64_t after, std::int64_t upTo) const {
    std::string out;
    AppendText(out, after, upTo);
    return out;
}

void BattleStateLog::AppendText(std::string& out, std::int64_t after, std::int64_t upTo) const {
    // Printed over what `out` held, cut to length at the end: clearing it
    // first would have every chunk's room zero-filled again.
    std::size_t at = 0;
    for (auto it = ticks_.upper_bound(after); it != ticks_.end() && it->first <= upTo; ++it) {
        at = Append(out, at, it->first, it->second);
    }
    out.resize(at);
}

std::string BattleStateLog::TickText(std::int64_t tick) const {
    std::string out;
    const auto it = ticks_.find(tick);
    if (it != ticks_.end()) {
        out.resize(Append(out, 0, tick, it->second));
    }
    return out;
}

const std::map<std::int64_t, std::string>& BattleStateLog::AsText() const {
    if (textStale_) {
        text_.clear();
        for (const auto& [tick, entry] : ticks_) {
            std::string line;
            line.resize(Append(line, 0, tick, entry));
            text_.emplace_hint(text_.end(), tick, std::move(line));
        }
        textStale_ = false;
    }
    return text_;
}

std::vector<std::int64_t> BattleStateLog::Ticks(std::int64_t from) const {
    std::vector<std::int64_t> out;
    for (auto it = ticks_.lower_bound(from); it != ticks_.end(); ++it) {
        out.push_back(it->first);
    }
    return out;
}

std::size_t BattleStateLog::RecordBytes() const {
    std::size_t bytes = 0;
    for (const auto& [tick, entry] : ticks_) {
        bytes += sizeof(entry) + 4 * sizeof(void*) + entry.lines.capacity() * sizeof(Record);
    }
    return bytes;
}

}  // namespace mavrel
