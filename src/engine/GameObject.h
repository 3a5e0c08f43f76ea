#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel::engine {

class Component;
class Engine;

// A node of the scene: name, tag, its own active flag, a parent and ordered
// children, a transform and components. Made and destroyed through Engine.
class GameObject : public Lifetime {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    // Appends this object as the parent's last child (nullptr: a root).
    // With keepWorldPosition the world position stays where it was.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    GameObject& Root();
    const std::vector<GameObject*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Engine& GetEngine() const { return engine_; }
    int SceneIndex() const;
    bool IsDestroyed() const { return destroyed_; }
    // Destroy was asked; it takes effect at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_ && !destroyed_; }
    bool IsKeptAlive() const;

    // A path of child names ("Panel/Title"); inactive children count.
    GameObject* FindChild(std::string_view path) const;
    // First descendant (depth first) with the tag; inactive ones count.
    GameObject* FindChildWithTag(std::string_view tag) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;

    GameObject(Engine& engine, std::string name);
    void Attach(std::unique_ptr<Component> component);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool keepAlive_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    int scene_ = -1;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

}  // namespace mavrel::engine

#include "engine/Component.h"

namespace mavrel::engine {

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_)
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (c->destroyed_)
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            found.push_back(t);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
        if (T* own = GetComponent<T>())
            return own;
    }
    T* found = nullptr;
    // Depth first: a child's subtree is searched before its next sibling.
    for (GameObject* child : children_) {
        if (!includeInactive && !child->activeInHierarchy_)
            continue;
        if ((found = child->GetComponentInChildren<T>(includeInactive)))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (includeInactive || activeInHierarchy_)
        found = GetComponents<T>();
    for (GameObject* child : children_) {
        if (!includeInactive && !child->activeInHierarchy_)
            continue;
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>())
            return t;
    }
    return nullptr;
}

}  // namespace mavrel::engine
