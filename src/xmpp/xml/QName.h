#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mavrel {

// A namespace plus a local name. Constant names are interned in one
// process-wide table so equal names share one immutable parts record;
// equality still compares the strings, so interned and non-interned names
// with the same parts are equal.
class QName {
public:
    struct Data {
        Data(std::string_view ns, std::string_view local) : namespace_(ns), localPart_(local) {}
        const std::string& NameSpace() const { return namespace_; }
        const std::string& LocalPort() const { return localPart_; }
        bool Equals(const Data& o) const {
            return localPart_ == o.localPart_ && namespace_ == o.namespace_;
        }

        const std::string namespace_;
        const std::string localPart_;
    };

    // Empty namespace and local part, in a fresh record.
    QName();
    // add: intern (Add); otherwise look up only (AllocateOrFind).
    QName(bool add, std::string_view ns, std::string_view local);
    // Looks up only.
    QName(std::string_view ns, std::string_view local);
    // Splits at the last ":" into namespace and local part; looks up only.
    explicit QName(std::string_view mergedOrLocal);

    // The interned record for the parts, added when missing.
    static QName Add(std::string_view ns, std::string_view local);
    // The interned record when there is one, else a new record not stored.
    static QName AllocateOrFind(std::string_view ns, std::string_view local);
    static std::int32_t QName_Hash(std::string_view ns, std::string_view local);
    // Number of interned names.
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
    explicit QName(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
};

}  // namespace mavrel
