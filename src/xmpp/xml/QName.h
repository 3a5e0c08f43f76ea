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
        Data(std::string_view ns, std::string_view local, bool interned)
            : namespace_(ns), localPart_(local), interned_(interned) {}
        const std::string& NameSpace() const { return namespace_; }
        const std::string& LocalPort() const { return localPart_; }
        bool Equals(const Data& o) const {
            return localPart_ == o.localPart_ && namespace_ == o.namespace_;
        }

        const std::string namespace_;
        const std::string localPart_;
        // Interned records live for the whole run and are never counted, so
        // copying a constant name costs no atomic operation.
        const bool interned_;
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
    QName(const QName& other) noexcept : data_(other.data_) { Retain(); }
    // The source is left holding the empty name.
    QName(QName&& other) noexcept : data_(std::exchange(other.data_, EmptyRecord())) {}
    QName& operator=(const QName& other) noexcept;
    QName& operator=(QName&& other) noexcept;
    ~QName() { Release(); }

    // The interned record for the parts, added when missing.
    static QName Add(std::string_view ns, std::string_view local);
    // The interned record when there is one, else a new record not stored.
    static QName AllocateOrFind(std::string_view ns, std::string_view local);
    static std::int32_t QName_Hash(std::string_view ns, std::string_view local);
    // Number of interned names (names are never removed).
    static std::size_t InternedCount();

    const std::string& Namespace() const { return data_->namespace_; }
    const std::string& LocalPart() const { return data_->localPart_; }
    std::string Merged() const;
    bool Equals(const QName& other) const;
    int CompareTo(const QName& other) const;
    bool operator==(const QName& other) const { return Equals(other); }
    // True when both share one parts record (interned names do).
    bool SharesRecordWith(const QName& other) const { return data_ == other.data_; }

private:
    // Takes over one count of the record.
    explicit QName(const Data* data) noexcept : data_(data) {}
    // What a moved-from name holds; inline, as names move on every parsed node.
    static const Data* EmptyRecord() noexcept {
        static const Data* const empty = MakeEmptyRecord();
        return empty;
    }
    static const Data* MakeEmptyRecord();
    void Retain() const noexcept {
        if (!data_->interned_) {
            data_->refs_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void Release() noexcept {
        if (!data_->interned_ && data_->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete data_;
        }
    }

    const Data* data_;
};

}  // namespace mavrel
