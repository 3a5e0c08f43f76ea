#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace mavrel {

// The battle's per-tick state log, kept as compact records and turned into
// text only when a chunk leaves (or a reader asks): formatting every line of
// every tick cost most of a tick, and the text of a long battle ran to
// megabytes.
//
// A line is "tick" followed by a fixed part that depends only on the unit or
// spell (",card,l<lane>," or ",card,name,l<lane>") and, for units, the
// numbers "distance,health,score". The fixed parts are kept once each, as
// keys; a record holds its key and its numbers.
class BattleStateLog {
    struct Record;

public:
    using Key = std::uint32_t;
    static constexpr Key kNoKey = 0xFFFFFFFFu;

    // The key of a unit's fixed part ",card,l<lane>,".
    Key UnitKey(const std::string& cardId, int lane);
    // The key of a spell's whole line after its tick: ",card,name,l<lane>".
    Key SpellKey(const std::string& cardId, const std::string& name, std::int32_t lane);

    // Starts the entry of `tick`, replacing any it had.
    void Begin(std::int64_t tick, bool isRejoin);
    void AddSpell(Key key);
    void AddUnit(Key key, std::int64_t distance, std::int32_t health, std::int32_t score) {
        if (distance >= 0 && distance <= std::int64_t{0xFFFFFFFFu}) {
            open_->lines.push_back(
                Record(key, health, score, static_cast<std::uint32_t>(distance)));
        } else {
            AddWideUnit(key, distance, health, score);
        }
    }
    // Unit lines added to the open entry in one go: room for `most` lines is
    // made at once, so adding a line is a store through a local pointer
    // instead of a capacity check through the entry (the tick's hot loop).
    // The lines not used are given back when the batch ends.
    class UnitBatch {
    public:
        UnitBatch(BattleStateLog& log, std::size_t most);
        ~UnitBatch();
        UnitBatch(const UnitBatch&) = delete;
        UnitBatch& operator=(const UnitBatch&) = delete;
        void Add(Key key, std::int64_t distance, std::int32_t health, std::int32_t score) {
            if (distance >= 0 && distance <= std::int64_t{0xFFFFFFFFu}) {
                *next_++ = Record(key, health, score, static_cast<std::uint32_t>(distance));
            } else {
                *next_++ = log_.WideRecord(key, distance, health, score);
            }
        }

    private:
        BattleStateLog& log_;
        Record* next_;
    };

    // Ends the entry begun last: kept when it has something, else removed.
    // True when it was kept.
    bool End();

    // The number of entries the battle has made, those dropped included.
    std::int64_t EntryCount() const { return dropped_ + std::int64_t(ticks_.size()); }
    // Forgets the entries of ticks up to `tick` (already uploaded and beyond
    // any roll-back).
    void DropUpTo(std::int64_t tick);

    // The text of the entries in (after, upTo], in tick order.
    std::string Text(std::int64_t after, std::int64_t upTo) const;
    // The same text into `out`, replacing what it held (its buffer is re-used).
    void AppendText(std::string& out, std::int64_t after, std::int64_t upTo) const;
    // Whether an entry is kept for a tick in (after, upTo].
    bool HasEntries(std::int64_t after, std::int64_t upTo) const {
        const auto it = ticks_.upper_bound(after);
        return it != ticks_.end() && it->first <= upTo;
    }
    // The text of one kept entry; empty when there is none.
    std::string TickText(std::int64_t tick) const;
    // Every kept entry as text, by tick. Built when asked, rebuilt only after
    // a change (which ends the life of what an earlier call handed out).
    const std::map<std::int64_t, std::string>& AsText() const;
    // The kept entries' ticks, ascending.
    std::vector<std::int64_t> Ticks(std::int64_t from) const;

    // Heap bytes the kept records take (the key table aside).
    std::size_t RecordBytes() const;

private:
    // A unit line's numbers; a spell line has none.
    struct Record {
        // Left unset when made in bulk: a batch's room is written over at once.
        Record() {}
        Record(Key k, std::int32_t h, std::int32_t s, std::uint32_t d)
            : key(k), health(h), score(s), distance(d) {}
        Key key;
        std::int32_t health;
        std::int32_t score;
        std::uint32_t distance;
    };
    struct Entry {
        bool rejoin = false;
        std::vector<Record> lines;
    };
    static constexpr Key kSpellBit = 0x80000000u;
    // The distance does not fit the record and is part of the key's text.
    static constexpr Key kWideBit = 0x40000000u;
    static constexpr Key kIndexMask = 0x3FFFFFFFu;

    Key Intern(std::string text, Key flags);
    void AddWideUnit(Key key, std::int64_t distance, std::int32_t health, std::int32_t score);
    Record WideRecord(Key key, std::int64_t distance, std::int32_t health, std::int32_t score);
    // Prints the entry into `out` from offset `at` on and returns where its
    // text ends; `out` may hold more after that, which the caller cuts off.
    std::size_t Append(std::string& out, std::size_t at, std::int64_t tick,
                       const Entry& entry) const;

    // The keys' texts, back to back, followed by kPad zero bytes so that a
    // key is copied in whole 16-byte blocks.
    struct KeyText {
        std::uint32_t offset;
        std::uint32_t size;
    };
    static constexpr std::size_t kPad = 16;
    std::string KeyString(Key key) const;
    std::vector<KeyText> keys_;
    // Per key, the last line printed after its tick and the numbers it
    // shows: most units stand still and keep their health and score from
    // tick to tick, so most lines copy their text instead of printing it.
    struct Line {
        // The record printed, compared whole; no record has kNoKey.
        Record shown{kNoKey, 0, 0, 0};
        std::uint8_t size = 0;
        char text[47];
    };
    static_assert(sizeof(Record) == 16 && sizeof(Line) == 64);
    // Prints a record's line after its tick at `p` and keeps it in `line`;
    // returns the end of the line.
    char* PrintLine(char* p, char* end, const Record& r, Line& line) const;
    mutable std::vector<Line> lines_;
    std::string arena_ = std::string(kPad, '\0');
    std::size_t longestKey_ = 0;
    std::unordered_map<std::string, Key> keyIndex_;
    std::map<std::int64_t, Entry> ticks_;
    // Record vectors of dropped entries, re-used so a long battle stops
    // allocating.
    std::vector<std::vector<Record>> spare_;
    Entry* open_ = nullptr;
    std::size_t lastLines_ = 0;
    std::int64_t openTick_ = 0;
    std::int64_t dropped_ = 0;

    mutable std::map<std::int64_t, std::string> text_;
    mutable bool textStale_ = false;
};

}  // namespace mavrel
