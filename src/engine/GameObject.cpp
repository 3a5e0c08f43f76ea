/*
 * Maintains the parent and child links between objects and answers questions by walking them.
 * SetActive and SetParent change the state first and then call Engine::Refresh, so the callbacks
 * run against the finished tree. Scene index and kept-alive flag are read from the root, so a
 * child's own copies count only once it becomes a root.
 */
#include "engine/GameObject.h"

#include "device/Log.h"
#include "engine/Engine.h"

#include <algorithm>

namespace mavrel::engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active_ == active || destroyed_)
        return;
    active_ = active;
    engine_.Refresh(*this);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (destroyed_ || parent == parent_)
        return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
    // cycle would make the loops that climb to the root run forever.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Errorf("{} cannot become a child of its own descendant", name_);
            return;
        }
    }
    // Read before relinking, since all three depend on the ancestors the object has now.
    const Vector3 world = transform_.WorldPosition();
    const int scene = SceneIndex();
    const bool keptAlive = IsKeptAlive();
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        // A new root takes over what its former root answered, otherwise detaching could change
        // its scene or lose its kept-alive state.
        scene_ = scene;
        keepAlive_ = keptAlive;
    }
    if (keepWorldPosition)
        transform_.SetWorldPosition(world);
    engine_.Refresh(*this);
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

int GameObject::SceneIndex() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

bool GameObject::IsKeptAlive() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->keepAlive_;
}

int GameObject::SiblingIndex() const {
    if (!parent_)
        return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // The object is already out of the list, so the index counts the others: in A, B, C, moving A
    // to 2 gives B, C, A, and 3 is clamped to the same place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        // "Panel/Title" gives the part "Panel" and leaves "Title". A trailing slash changes
        // nothing, but a leading one looks for a child with an empty name.
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (GameObject* child : at->children_) {
            if (!child->destroyed_ && child->name_ == part) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
    }
    // An empty path finds nothing rather than this object.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::FindChildWithTag(std::string_view tag) const {
    for (GameObject* child : children_) {
        if (child->destroyed_)
            continue;
        if (child->tag_ == tag)
            return child;
        if (GameObject* deeper = child->FindChildWithTag(tag))
            return deeper;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    engine_.Register(c);
}

}  // namespace mavrel::engine
