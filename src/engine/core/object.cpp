/*
 * Keeps the tree of objects and tells components when its shape or activity changes. A parent owns
 * its children, and `Detach` is the step that takes an object out of that ownership, both for a
 * move and for destruction. `active` caches whether the object and its ancestors are all active,
 * so each change of parent, `activeSelf` or `dying` must be followed by `RefreshActivity`. Notices
 * to components come after the state they report, because a component may change the tree in
 * reply.
 */
#include "engine/core/object.h"

#include "engine/core/component.h"
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

namespace veyla {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool value) {
    if (activeSelf == value)
        return;
    // Under an inactive parent this stores the wish alone: `active` stays false and no component
    // is refreshed until the parent becomes active.
    activeSelf = value;
    RefreshActivity();
    TellParent();
}

void Object::Destroy() {
    World::Current().doomedObjects.emplace_back(this);
}

// Marks the whole subtree as dying, deactivates it, retires its components, and then ends the life
// of components and objects. Roots and objects that are already dying are left alone, so a second
// call made from one of those steps does nothing.
void Object::DestroyNow() {
    if (dying || !parent)
        return;
    std::vector<Object*> subtree;
    ForEachInTree([&](Object& object) {
        object.dying = true;
        subtree.push_back(&object);
    });
    RefreshActivity();
    for (Component* component : GetAllBelow<Component>())
        component->Retire();

    // Handles stay good through all the destruction calls, so that these can still reach their neighbours.
    for (Object* object : subtree) {
        for (const auto& component : object->components)
            component->EndLife();
        object->EndLife();
    }
    // The world takes ownership, so pointers to these objects that are still in use further up the
    // call stack stay valid.
    World::Current().deadObjects.push_back(Detach());
}

void Object::KeepAcrossScenes() {
    if (parent != &World::KeptRoot())
        SetParent(World::KeptRoot());
}

Object& Object::AddChild(std::string childName, const Placement& placement) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    // A new child has no components to tell, so its state is copied without a refresh. Parent and
    // state must be set before `Place`, which reads the parent's size.
    child.active = active;
    child.Place(placement);
    child.TellParent();
    return child;
}

void Object::SetParent(Object& newParent) {
    if (dying)
        return;
    // A root has no owner to be taken from, and an object put under itself or its own descendant
    // would form a loop cut off from the tree.
    if (!parent || newParent.IsWithin(*this))
        throw std::logic_error("Cannot put " + name + " under " + newParent.name);
    // During `Detach` the old parent's components are told while this object is in neither list
    // and has no parent. Moving to the same parent makes it the last child.
    newParent.children.push_back(Detach());
    parent = &newParent;
    MarkMoved();
    RefreshRect();
    RefreshActivity();
    TellParent();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> snapshot(children.size());
    std::ranges::transform(children, snapshot.begin(), &std::unique_ptr<Object>::get);
    return snapshot;
}

int Object::SiblingIndex() const {
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent)
        return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // The siblings between the two places shift by one and keep their order: in A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    TellParent();
}

Handle<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return *child;
        // Siblings may share a name, so a child that lacks the rest of the path does not end the
        // search; the next one of that name is tried.
        if (const Handle<Object> found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    // The sequence number enters the rank by which `RefreshActivity` sorts, so it must be set
    // before the component is refreshed.
    added.rank.sequence = World::Current().nextSequence++;
    added.Refresh();
    return added;
}

// Needs a parent. The caller must keep the result, since dropping it would delete the subtree.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    std::exchange(parent, nullptr)->TellComponents(&Component::OnChildrenChanged);
    return self;
}

// The whole subtree has its new state before the first component hears of it.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Components are refreshed by rank across the whole subtree, not object by object.
    std::ranges::sort(affected, {}, &Component::rank);
    for (Component* component : affected)
        component->Refresh();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool nowActive = activeSelf && !dying && (!parent || parent->active);
    // A descendant's state depends on its parent's, so nothing can change below an object that
    // keeps its own. A child switched off by itself thus shields its branch when the parent is
    // activated.
    if (active == nowActive)
        return;
    active = nowActive;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

void Object::TellComponents(void (Component::*notice)()) {
    // By index, since a component may add another.
    for (std::size_t i = 0; i < components.size() && !dying; ++i)
        if (components[i]->stage == Component::Stage::CREATED)
            (components[i].get()->*notice)();
}

void Object::TellParent() {
    if (parent)
        parent->TellComponents(&Component::OnChildrenChanged);
}

} // namespace veyla
