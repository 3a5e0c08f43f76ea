#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mavrel {

// A chat address: node "@" domain "/" resource. No validation and no case
// folding: parts are split, joined and compared exactly. An address without
// parts (from an empty domain) reads as three empty parts.
class Jid {
public:
    // No parts.
    Jid() = default;
    // Parts when the domain is not empty, else no parts.
    Jid(std::string_view node_name, std::string_view domain_name, std::string_view resource_name);
    explicit Jid(std::string_view Jidstring);
    explicit Jid(const char* Jidstring) : Jid(std::string_view(Jidstring)) {}
    explicit Jid(const std::string& Jidstring) : Jid(std::string_view(Jidstring)) {}

    std::string Str() const;
    std::string ToString() const { return Str(); }
    const std::string& Node() const;
    const std::string& Domain() const;
    const std::string& Resource() const;
    // Replaces the resource of this address only: copies that shared its
    // parts keep theirs. An address without parts gets parts with an empty
    // node and domain, so it stays invalid.
    void SetResource(std::string_view resource_name);
    bool HasParts() const { return data_ != nullptr; }

    bool IsValid() const { return data_ && !data_->domain_name_.empty(); }
    bool IsFull() const { return IsValid() && !data_->resource_name_.empty(); }
    bool IsBare() const { return IsValid() && data_->resource_name_.empty(); }
    bool IsEmpty() const { return Node().empty() && Domain().empty() && Resource().empty(); }

    // A bare address gives itself (sharing its parts).
    Jid BareJid() const;
    bool BareEquals(const Jid& myJid) const;
    bool Equals(const Jid& other) const;
    bool operator==(const Jid& other) const { return Equals(other); }
    bool SharesPartsWith(const Jid& other) const { return data_ == other.data_; }

    static int AsciiToLower(int x) { return x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x; }

private:
    struct Data {
        std::string node_name_;
        std::string domain_name_;
        std::string resource_name_;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace mavrel
