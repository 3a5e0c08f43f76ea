#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace mavrel {

// A namespace plus a local name. Constant names are interned in one
// process-wide table so equal names share one immutable parts record;
// equality still compares the strings, so interned and non-interned names
// with the same parts are equal.
class QName {
public:
    struct Data {
        Data(std::string_view ns, std::string_view local, bool lasting)
            : namespace_(ns), localPart_(local), lasting_(lasting) {}
        const std::string& NameSpace() const { return namespace_; }
        const std::string& LocalPort() const { return localPart_; }
        bool Equals(const Data& o) const {
            return localPart_ == o.localPart_ && namespace_ == o.namespace_;
        }

        const std::string namespace_;
        const std::string localPart_;
        // Interned and kept records live for the whole run and are never
        // counted, so copying such a name costs no atomic operation.
        const bool lasting_;
        mutable std::atomic<std::int32_t> refs_{1};
    };

    // Empty namespace and local part, in a fresh record.
    QName();
    // add: intern (Add); otherwise look up only (AllocateOrFind).
    QName(bool add, std::string_view ns, std::string_view local);
    // Looks up only.
    QName(std::string_view ns, std::string_view local);
    // Splits at the last ":" into namespace and local part; looks up only.
    explicit QName(std::string_view mergedOrLocal);
    QName(const QName& other) noexcept : bits_(other.bits_) { Retain(); }
    // The source is left holding the empty name.
    QName(QName&& other) noexcept : bits_(std::exchange(other.bits_, EmptyBits())) {}
    QName& operator=(const QName& other) noexcept;
    QName& operator=(QName&& other) noexcept;
    ~QName() { Release(); }

    // The interned record for the parts, added when missing.
    static QName Add(std::string_view ns, std::string_view local);
    // The interned record when there is one, else a new record not stored.
    static QName AllocateOrFind(std::string_view ns, std::string_view local);
    // For names read from a stream: as AllocateOrFind, except that a name
    // that is not interned gets a record kept for the rest of the run, shared
    // by every reader and never counted, while the kept records stay within
    // kMaxKeptNames and kMaxKeptBytes; past them, a new record as above. The
    // intern table is left as it is: AllocateOrFind never gives a kept record.
    static QName FindOrKeep(std::string_view ns, std::string_view local);
    static constexpr std::size_t kMaxKeptNames = 4096;
    static constexpr std::size_t kMaxKeptBytes = 256 * 1024;
    static std::size_t KeptCount();
    static std::int32_t QName_Hash(std::string_view ns, std::string_view local);
    // Number of interned names (names are never removed).
    static std::size_t InternedCount();

    const std::string& Namespace() const { return Record()->namespace_; }
    const std::string& LocalPart() const { return Record()->localPart_; }
    std::string Merged() const;
    bool Equals(const QName& other) const;
    int CompareTo(const QName& other) const;
    bool operator==(const QName& other) const { return Equals(other); }
    // True when both share one parts record (interned names do).
    bool SharesRecordWith(const QName& other) const { return bits_ == other.bits_; }

private:
    // The record's address with its lowest bit set for a lasting record:
    // copying and dropping a name then never reads the record itself, which
    // parsed trees do for every node.
    static constexpr std::uintptr_t kLasting = 1;
    static_assert(alignof(Data) >= 2, "the lowest bit of a record's address is free");
    static std::uintptr_t BitsOf(const Data* data) noexcept {
        return reinterpret_cast<std::uintptr_t>(data) | (data->lasting_ ? kLasting : 0);
    }
    const Data* Record() const noexcept { return reinterpret_cast<const Data*>(bits_ & ~kLasting); }

    // Takes over one count of the record.
    explicit QName(const Data* data) noexcept : bits_(BitsOf(data)) {}
    // What a moved-from name holds; inline, as names move on every parsed node.
    static std::uintptr_t EmptyBits() noexcept {
        static const std::uintptr_t empty = BitsOf(MakeEmptyRecord());
        return empty;
    }
    static const Data* MakeEmptyRecord();
    void Retain() const noexcept {
        if ((bits_ & kLasting) == 0) {
            Record()->refs_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void Release() noexcept {
        if ((bits_ & kLasting) == 0 &&
            Record()->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete Record();
        }
    }

    std::uintptr_t bits_;
};

}  // namespace mavrel
