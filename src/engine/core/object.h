#pragma once

#include "engine/core/handle.h"
#include "engine/core/layer.h"
#include "engine/core/placement.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyla {

class Component;

/// A node of the scene: a place in the tree, a rectangle in space, and the components that give it behaviour.
///
/// Sprites and canvas elements share this one tree. Y is up and positive angles turn counter-clockwise. A destroyed
/// object's memory stays until the frame ends, so a reference taken in this frame is safe; keep a Handle for longer.
class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }

    // Life

    bool IsActiveSelf() const { return activeSelf; }
    /// Whether this and all its ancestors are active.
    bool IsActive() const { return active; }
    /// Creation, enable and disable calls run before this returns. Deactivating stops the routines of the subtree.
    void SetActive(bool value);
    /// Destroys the subtree when the frame ends.
    void Destroy();
    void DestroyNow();
    /// Takes the object out of its scene, so that scene loads leave it alone.
    void KeepAcrossScenes();

    // Tree

    Object& AddChild(std::string childName, const Placement& placement = {});
    /// Null for the roots only.
    Object* Parent() const { return parent; }
    /// Keeps the local placement, and becomes the last child.
    void SetParent(Object& newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// A descendant by its path, "Panel/Label", active or not.
    Handle<Object> Find(std::string_view path) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    /// Visits this and its descendants, parents first. The visitor must not change the tree.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit) {
        visit(*this);
        for (const auto& child : children)
            child->ForEachInTree(visit);
    }

    // Components

    /// On an active object the component is created at once, or when the enclosing World::Assemble ends.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        return all;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetAbove<T>();
    }

    /// Every `T` on this object and below it, active or not, parents first.
    template <class T>
    std::vector<T*> GetAllBelow() {
        std::vector<T*> all;
        ForEachInTree([&](const Object& object) {
            for (const auto& component : object.components)
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        });
        return all;
    }

    // Space

    /// From the parent's pivot to this pivot, in the parent's units.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    /// Degrees in [0, 360), exactly as set.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    /// The sum of the rotations down to here.
    float WorldRotation() const;
    /// A negative x mirrors the subtree.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 newScale);
    /// The product of the scales down to here.
    Vec2 WorldScale() const;
    /// Distance behind the parent. It places lights and decides what the pointer picks; it does not order drawing.
    float Depth() const { return depth; }
    void SetDepth(float newDepth) { depth = newDepth; }
    float WorldDepth() const;
    const Affine& ToWorld() const;
    Affine ToLocal() const { return ToWorld().Inverse(); }

    // Rectangle

    void Place(const Placement& placement);
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor newAnchor);
    /// The point of its own rectangle, in fractions, that the position refers to.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// What is added to the size that the anchor spans.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { SetSizeDelta(newSize - AnchorSpan()); }
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

private:
    friend class Component;
    friend class World;

    explicit Object(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void TellComponents(void (Component::*notice)());
    void TellParent();

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshRect(bool pivotMoved = false);
    void MarkMoved();

    std::string name;
    std::string tag;
    Layer layer = Layer::DEFAULT;
    bool activeSelf = true;
    bool active = true;
    bool dying = false;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    Anchor anchor;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{0, 0};
    Vec2 size{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    float depth = 0;
    mutable Affine toWorld;
    mutable bool moved = true;
};

} // namespace veyla
