/*
 * Maps layer names to sorting layers, and enters each drawable with the current renderer as it is
 * constructed.
 */
#include "engine/render/drawable.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"

#include <array>

namespace veyla {

SortingLayer SortingLayerNamed(std::string_view name) {
    // Must keep the order of the enumerators, since the index found is cast to the layer:
    // "Environment" is at 2, which is ENVIRONMENT.
    constexpr std::array<std::string_view, 5> NAMES{"Background", "Default", "Environment", "Foreground",
                                                    "UserInterface"};
    const auto* found = std::find(NAMES.begin(), NAMES.end(), name);
    if (found == NAMES.end()) {
        Log::Error("There is no sorting layer called \"{}\"", name);
        return SortingLayer::DEFAULT;
    }
    return static_cast<SortingLayer>(found - NAMES.begin());
}

Drawable::Drawable(SortingLayer layer, int order) : sortingLayer(layer), sortingOrder(order) {
    // The derived part is not constructed yet, so Draw must not be called from here.
    Renderer::Current().drawables.Add(*this);
}

} // namespace veyla
