#pragma once

#include "engine/core/component.h"

#include <functional>
#include <vector>

namespace veyla {

/// Copies of one template, kept for reuse. Those not in use wait, inactive, under the pool's object.
class ObjectPool : public Component {
public:
    using Template = std::function<Object&(Object& parent)>;

    explicit ObjectPool(Template build) : build(std::move(build)) {}

    /// An active copy, as the last child of `parent`. A reused one is as its last user left it.
    Object& Take(Object& parent);
    /// Giving a copy back twice does no harm.
    void Return(Object& copy);

private:
    Template build;
    std::vector<Handle<Object>> spare;
};

} // namespace veyla
