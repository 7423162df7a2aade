#pragma once

#include "engine/core/component.h"
#include "engine/core/service.h"

#include <optional>
#include <vector>

namespace veyla {

/// The axes, as indices of a Vec2.
inline constexpr int HORIZONTAL = 0;
inline constexpr int VERTICAL = 1;

/// Runs the layout groups and content fitters whose content has changed, at the end of each frame or on demand.
/// Widths are settled before heights, so wrapped text gets the height that it needs.
class Layout : public Service<Layout> {
public:
    /// Settles all that has changed.
    static void UpdateNow();
    /// Lays out an object and all below it, changed or not, and even if it has never been active.
    static void Rebuild(Object& object);
    /// The size that an object asks for: its layout element's, else its group's, else its text's, else the size it has.
    static float PreferredSize(const Object& object, int axis);
    /// Sets an object's size on one axis, keeping its anchors.
    static void Resize(Object& object, int axis, float size);
    /// Says that what an object asks for, or how it arranges its children, may have changed.
    static void MarkChanged(Object& object);

private:
    std::vector<Handle<Object>> changed;
};

struct LayoutElementSettings {
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// The parent's group leaves the object alone.
    bool ignoreLayout = false;
};

/// Overrides what its object asks of layouts.
class LayoutElement : public Component {
public:
    explicit LayoutElement(const LayoutElementSettings& settings = {}) : settings(settings) {}

    std::optional<float> Preferred(int axis) const;
    void SetPreferredHeight(std::optional<float> height);
    bool IgnoresLayout() const { return settings.ignoreLayout; }

private:
    void OnEnable() override { Layout::MarkChanged(GetObject()); }
    void OnDisable() override { Layout::MarkChanged(GetObject()); }

    LayoutElementSettings settings;
};

struct ContentFitterSettings {
    bool width = false;
    bool height = false;
    /// Added to the preferred size.
    Vec2 margin{0, 0};
};

/// Keeps its object at the size that it prefers, growing around the pivot.
class ContentFitter : public Component {
public:
    explicit ContentFitter(const ContentFitterSettings& settings) : settings(settings) {}

    void Fit(int axis);

private:
    void OnEnable() override { Layout::MarkChanged(GetObject()); }
    void OnResized() override { Layout::MarkChanged(GetObject()); }

    ContentFitterSettings settings;
};

} // namespace veyla
