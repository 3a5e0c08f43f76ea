#pragma once

#include <memory>

namespace mavrel::engine {

// Every engine object carries a lifetime token that dies with it, so a
// reference held elsewhere can tell that its target was destroyed.
class Lifetime {
public:
    std::weak_ptr<const void> Token() const { return token_; }
    bool IsAlive() const { return token_ != nullptr; }

protected:
    void EndLifetime() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<int>(0);
};

// A non-owning reference to a game object or component that reads as empty
// once the target is destroyed (where a plain pointer would dangle).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {  // NOLINT: implicit by design, like a pointer
        if (target)
            life_ = target->Token();
    }

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace mavrel::engine
