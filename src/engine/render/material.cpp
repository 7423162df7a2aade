/*
 * Keeps a material's shader values as a short list searched by name.
 */
#include "engine/render/material.h"

namespace veyla {

void Material::Set(std::string_view name, Vec4 value) {
    for (Property& property : properties) {
        if (property.name == name) {
            property.value = value;
            return;
        }
    }
    // Reached only if no entry has this name, so names stay unique and Get finds the latest value.
    properties.push_back({std::string(name), value});
}

std::optional<Vec4> Material::Get(std::string_view name) const {
    for (const Property& property : properties) {
        if (property.name == name) {
            return property.value;
        }
    }
    return std::nullopt;
}

} // namespace veyla
