/*
 * Builds one scene that mixes lit sprites, lamps, text, a mask and a text field, so that a single
 * picture exercises them together. The room and its lights hang under one scaled object, the
 * interface under a canvas in screen space with the same scale. The camera is added last and its
 * object returned, so that a caller can hang effects on it.
 */
#pragma once

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_field.h"

#include <fmt/core.h>

namespace veyla {

/// A little of everything that can be drawn: `room` under lamps, wrapped English and Chinese, a masked list and a
/// text field. Gives the camera's object, for effects.
inline Object& BuildSamplerScene(Object& scene, Sprite room) {
    constexpr Color LAMP = Color::Hex(0xffd9a0);
    constexpr Color MOON = Color::Hex(0x6080ff);
    constexpr Color PANEL = Color::Hex(0x1a1524);
    const float scale = Camera::UsualArtPixelSize();

    Object& house = scene.AddChild("House", {.scale = Vec2(scale)});
    house.Add<SpriteRenderer>(SpriteSettings{.sprite = room, .shading = Shading::LIT});
    const auto addLight = [&](Vec2 position, LightSettings settings) -> Light& {
        // A child's position grows with the house but the range is a plain number, so it is scaled
        // here. At a scale of 2, a light at 38 stands at 76 and a range of 150 becomes 300. The
        // settings are a copy, so the caller's stay as they were.
        settings.range *= scale;
        return house.AddChild("Light", {.position = position}).Add<Light>(settings);
    };
    // The only random number in the scene, and so the place where the seed shows in the picture.
    IntensityTo(addLight({38, 25}, {.range = 150, .color = LAMP}), Random::Range(2.0f, 3.0f), 0.2f);
    addLight({-125, -20}, {.range = 80, .intensity = 3, .color = LAMP});
    addLight({-22, 30}, {.range = 70, .intensity = 2, .color = MOON});
    addLight({130, 60}, {.range = 150, .intensity = 8, .color = MOON, .spotAngle = 40, .tilt = 90});

    Object& canvas = AddCanvas(scene, "Canvas", {.space = DrawSpace::SCREEN, .scaleFactor = scale}).GetObject();
    AddText(canvas, "English", {.anchor = Anchor::TOP_LEFT, .position = {6, -2}, .size = {90, 20}},
            {.text = "Is anyone there? The lamp came on by itself, and I did not like it."});
    // Without a single space in the sentence, lines can only break between characters.
    AddText(canvas, "Chinese", {.anchor = Anchor::TOP, .position = {0, -2}, .size = {70, 20}},
            {.text = "有人在吗？灯自己亮了，我一点也不喜欢这样。"});
    Object& list = AddImage(canvas, "List", {.anchor = Anchor::BOTTOM_LEFT, .position = {6, 4}, .size = {60, 24}},
                            {.color = PANEL})
                       .GetObject();
    list.Add<Mask>();
    // Six rows, each 8 below the last, cannot fit into a list 24 high, so the mask has something
    // to cut.
    for (int row = 0; row < 6; ++row) {
        AddText(list, "Row", {.anchor = Anchor::TOP, .position = {0, 4 - 8 * row}, .size = {56, 8}},
                {.text = fmt::format("Key number {}", row)});
    }
    AddTextField(canvas, "Name", {.anchor = Anchor::BOTTOM, .position = {0, 4}, .size = {80, 10}},
                 {.background = {.color = PANEL}, .placeholder = "Your name"});
    return scene.AddChild("Camera").Add<Camera>().GetObject();
}

} // namespace veyla
