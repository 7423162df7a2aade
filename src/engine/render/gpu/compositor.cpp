#include "engine/render/gpu/compositor.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace veyla {
namespace {

Signature LookOf(const Quad& quad) {
    Signature look;
    look.Add(quad.corners).Add(quad.uvFrom).Add(quad.uvTo).Add(quad.box).Add(quad.color).Add(quad.shading);
    if (quad.texture) {
        look.Add(quad.texture->Id()).Add(quad.texture->Revision());
    }
    if (quad.material) {
        const std::hash<std::string> hash;
        look.Add(hash(quad.material->Shader()));
        for (const Material::Property& property : quad.material->Properties()) {
            look.Add(hash(property.name)).Add(property.value);
        }
    }
    return look;
}

} // namespace

struct Compositor::Stage {
    explicit Stage(const PixelBox& screen)
        : target(screen.Width(), screen.Height()), tiles(screen.Width(), screen.Height()) {}

    RenderTarget target;
    TileMap tiles;
    /// The quad of each layer of `tiles`.
    std::vector<const Quad*> layers;
    Quad effectQuad;
};

Compositor::Compositor(int width, int height)
    : screen{0, 0, width, height}, lightMap(width, height), painter(buffer, lightMap) {}

Compositor::~Compositor() = default;

bool Compositor::Paint(const Frame& frame) {
    Plan(frame);
    bool changed = false;
    const Stage* source = nullptr;
    for (const std::unique_ptr<Stage>& stage : stages) {
        const std::vector<PixelBox> damage = stage->tiles.Damage();
        changed = !damage.empty();
        for (const PixelBox& box : damage) {
            PaintBox(*stage, box, source);
        }
        if (stage == stages.back()) {
            NoteChanges(damage);
        }
        source = stage.get();
    }
    if (stages.size() != stageCountShown) {
        NoteChanges({screen});
    }
    changed = changed || stages.size() != stageCountShown;
    stageCountShown = stages.size();
    if (changed) {
        painter.EndFrame();
    }
    return changed;
}

std::vector<PixelBox> Compositor::TakeChanges() {
    return std::exchange(unshown, {});
}

void Compositor::NoteChanges(const std::vector<PixelBox>& boxes) {
    unshown.insert(unshown.end(), boxes.begin(), boxes.end());
    if (unshown.size() > MOST_CHANGES_KEPT) {
        PixelBox all;
        for (const PixelBox& box : unshown) {
            all = Union(all, box);
        }
        unshown.assign(1, all);
    }
}

const RenderTarget& Compositor::Picture() const {
    return stages.back()->target;
}

void Compositor::Plan(const Frame& frame) {
    stages.resize(frame.effects.size() + 1);
    for (std::unique_ptr<Stage>& stage : stages) {
        if (!stage) {
            stage = std::make_unique<Stage>(screen);
        }
        stage->tiles.Begin();
        stage->layers.clear();
    }
    const auto isLit = [](const Quad& quad) { return quad.shading == Shading::LIT; };
    if (std::ranges::any_of(frame.scene.Quads(), isLit) || std::ranges::any_of(frame.overlay.Quads(), isLit)) {
        lightMap.Plan(frame, buffer);
    }
    for (const Quad& quad : frame.scene.Quads()) {
        AddLayer(*stages.front(), quad);
    }
    for (std::size_t index = 0; index < frame.effects.size(); ++index) {
        AddEffect(*stages[index + 1], frame.effects[index], *stages[index]);
    }
    for (const Quad& quad : frame.overlay.Quads()) {
        AddLayer(*stages.back(), quad);
    }
}

void Compositor::AddLayer(Stage& stage, const Quad& quad) {
    const bool lit = quad.shading == Shading::LIT;
    stage.layers.push_back(&quad);
    stage.tiles.Add(quad.box, LookOf(quad), quad.covers, lit ? &lightMap.Tiles() : nullptr);
}

void Compositor::AddEffect(Stage& stage, const FrameEffect& effect, const Stage& source) {
    stage.effectQuad = QuadOver(screen);
    stage.effectQuad.material = effect.material;
    stage.layers.push_back(&stage.effectQuad);
    Signature look = LookOf(stage.effectQuad);
    if (effect.movesPixels) {
        look.Add(source.tiles.Whole());
    }
    stage.tiles.Add(screen, look, true, &source.tiles);
}

void Compositor::PaintBox(const Stage& stage, const PixelBox& damage, const Stage* source) {
    painter.Begin(stage.target, damage);
    int layer = 0;
    for (const Quad* quad : stage.layers) {
        for (const PixelBox& part : stage.tiles.Exposed(layer++, Intersection(quad->box, damage))) {
            painter.Paint(*quad, part, source && quad == &stage.effectQuad ? &source->target.Picture() : nullptr);
        }
    }
    painter.End();
}

} // namespace veyla
