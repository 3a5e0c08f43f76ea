#include "xmpp/xml/QName.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>

namespace mavrel {

namespace {

// UTF-16 code units of a UTF-8 text: the character count the hash is defined on.
std::size_t CharCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) {
            n += c >= 0xF0 ? 2 : 1;
        }
    }
    return n;
}

struct Key {
    std::string_view ns;
    std::string_view local;
    bool operator==(const Key& o) const { return local == o.local && ns == o.ns; }
};

// One pass of FNV-1a over both parts; the table's own hash, not the name
// hash the model defines (QName_Hash, computed only when asked for).
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::uint64_t h = 14695981039346656037ull;
        for (unsigned char c : k.ns) {
            h = (h ^ c) * 1099511628211ull;
        }
        h = (h ^ 0xFFu) * 1099511628211ull;  // no byte of UTF-8 text: parts stay apart
        for (unsigned char c : k.local) {
            h = (h ^ c) * 1099511628211ull;
        }
        return static_cast<std::size_t>(h);
    }
};

// A growable map behind a lock: any number of names, from any thread.
class InternTable {
public:
    const QName::Data* Find(std::string_view ns, std::string_view local) {
        std::shared_lock lock(mutex_);
        auto it = map_.find(Key{ns, local});
        return it == map_.end() ? nullptr : it->second;
    }
    const QName::Data* Add(std::string_view ns, std::string_view local) {
        if (auto found = Find(ns, local)) {
            return found;
        }
        std::unique_lock lock(mutex_);
        auto it = map_.find(Key{ns, local});
        if (it != map_.end()) {
            return it->second;
        }
        const auto* data = new QName::Data(ns, local, true);  // lives for the whole run
        map_.emplace(Key{data->namespace_, data->localPart_}, data);
        size_.store(map_.size(), std::memory_order_release);
        return data;
    }
    // Without the lock: parsers read it once per chunk to notice new names.
    std::size_t Size() const { return size_.load(std::memory_order_acquire); }

private:
    std::shared_mutex mutex_;
    std::atomic<std::size_t> size_{0};
    std::unordered_map<Key, const QName::Data*, KeyHash> map_;
};

// Records of names read from streams, kept so that parsed trees copy and
// release their names without counting; bounded, as a peer chooses the names.
class KeptNames {
public:
    const QName::Data* FindOrKeep(std::string_view ns, std::string_view local) {
        std::lock_guard lock(mutex_);
        auto it = map_.find(Key{ns, local});
        if (it != map_.end()) {
            return it->second;
        }
        const std::size_t bytes = ns.size() + local.size();
        if (map_.size() >= QName::kMaxKeptNames || bytes_ + bytes > QName::kMaxKeptBytes) {
            return nullptr;
        }
        const auto* data = new QName::Data(ns, local, true);  // lives for the whole run
        map_.emplace(Key{data->namespace_, data->localPart_}, data);
        bytes_ += bytes;
        return data;
    }

    std::size_t Count() {
        std::lock_guard lock(mutex_);
        return map_.size();
    }

private:
    std::mutex mutex_;
    std::size_t bytes_ = 0;
    std::unordered_map<Key, const QName::Data*, KeyHash> map_;
};

KeptNames& Kept() {
    static KeptNames* kept = new KeptNames();  // never destroyed, like the table
    return *kept;
}

InternTable& Table() {
    // Never destroyed: constant names are used during static destruction too.
    static InternTable* table = new InternTable();
    return *table;
}

}  // namespace

QName::QName() : QName(new Data("", "", false)) {}

QName& QName::operator=(const QName& other) noexcept {
    if (bits_ != other.bits_) {
        other.Retain();
        Release();
        bits_ = other.bits_;
    }
    return *this;
}

QName& QName::operator=(QName&& other) noexcept {
    if (this != &other) {
        Release();
        bits_ = std::exchange(other.bits_, EmptyBits());
    }
    return *this;
}

const QName::Data* QName::MakeEmptyRecord() {
    return new Data("", "", true);  // never counted, never freed
}

QName::QName(bool add, std::string_view ns, std::string_view local)
    : QName(add ? Add(ns, local) : AllocateOrFind(ns, local)) {}

QName::QName(std::string_view ns, std::string_view local) : QName(AllocateOrFind(ns, local)) {}

QName::QName(std::string_view mergedOrLocal) : bits_(EmptyBits()) {
    const auto colon = mergedOrLocal.rfind(':');
    if (colon == std::string_view::npos) {
        *this = AllocateOrFind("", mergedOrLocal);
    } else {
        *this = AllocateOrFind(mergedOrLocal.substr(0, colon), mergedOrLocal.substr(colon + 1));
    }
}

QName QName::Add(std::string_view ns, std::string_view local) {
    return QName(Table().Add(ns, local));
}

QName QName::AllocateOrFind(std::string_view ns, std::string_view local) {
    if (const Data* found = Table().Find(ns, local)) {
        return QName(found);
    }
    return QName(new Data(ns, local, false));
}

QName QName::FindOrKeep(std::string_view ns, std::string_view local) {
    if (const Data* found = Table().Find(ns, local)) {
        return QName(found);
    }
    if (const Data* kept = Kept().FindOrKeep(ns, local)) {
        return QName(kept);
    }
    return QName(new Data(ns, local, false));
}

std::size_t QName::KeptCount() {
    return Kept().Count();
}

std::int32_t QName::QName_Hash(std::string_view ns, std::string_view local) {
    // Unsigned arithmetic gives the signed 32-bit wrap-around without overflow.
    std::uint32_t h = static_cast<std::uint32_t>(CharCount(ns)) * 101u;
    const std::size_t n = std::min(CharCount(local), local.size());
    for (std::size_t i = 0; i < n; ++i) {
        h = h * 19u + static_cast<unsigned char>(local[i]);
    }
    return static_cast<std::int32_t>(h);
}

std::size_t QName::InternedCount() {
    return Table().Size();
}

std::string QName::Merged() const {
    if (Namespace().empty()) {
        return LocalPart();
    }
    std::string m = Namespace();
    m += ':';
    m += LocalPart();
    return m;
}

bool QName::Equals(const QName& other) const {
    return bits_ == other.bits_ || Record()->Equals(*other.Record());
}

int QName::CompareTo(const QName& other) const {
    if (Equals(other)) {
        return 0;
    }
    if (int c = LocalPart().compare(other.LocalPart()); c != 0) {
        return c < 0 ? -1 : 1;
    }
    return Namespace().compare(other.Namespace()) < 0 ? -1 : 1;
}

}  // namespace mavrel
