#include "engine/render/gpu/compositor.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace veyla {
namespace {

bool IsUprightRectangle(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a == glm::floor(a) && c == glm::floor(c);
}

bool IsWhole(Vec2 value) {
    constexpr float CLOSE = 1e-3f;
    return glm::all(glm::lessThan(glm::abs(value - glm::round(value)), Vec2(CLOSE)));
}

/// Whether it comes out the same wherever it is moved by whole pixels: no pixel of it may sample where two texels
/// meet, where rounding may go either way, so each texel takes a whole number of pixels from the edge of one.
bool ShowsTheSameMoved(const Quad& quad) {
    if (quad.material || !IsUprightRectangle(quad)) {
        return false;
    }
    if (!quad.texture) {
        return true;
    }
    const Vec2 size(quad.texture->Width(), quad.texture->Height());
    const Vec2 texels = (quad.uvTo - quad.uvFrom) * size;
    return quad.texture->Sampling() == Texture::Filter::NEAREST && IsWhole(quad.uvFrom * size) &&
           IsWhole((quad.corners[2] - quad.corners[0]) / texels);
}

/// As seen from `anchor`, which is where its box is added; what may not come out the same when it is moved is seen
/// from the screen.
Signature LookOf(const Quad& quad, glm::ivec2 anchor) {
    const bool isFill = !quad.texture && !quad.material && IsUprightRectangle(quad);
    std::array<Vec2, 4> corners = quad.corners;
    for (Vec2& corner : corners) {
        // A fill is the same in each of its pixels, so that only the part of a square that it covers counts.
        corner = isFill ? Vec2(0) : corner - Vec2(anchor);
    }
    Signature look;
    if (!ShowsTheSameMoved(quad)) {
        look.Add(anchor);
    }
    look.Add(corners).Add(quad.uvFrom).Add(quad.uvTo).Add(quad.color).Add(quad.shading);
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
        : target(std::make_unique<RenderTarget>(screen.Width(), screen.Height())),
          tiles(screen.Width(), screen.Height()) {}

    std::unique_ptr<RenderTarget> target;
    /// What the picture is moved into when the world moves, made when first needed.
    std::unique_ptr<RenderTarget> moved;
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
        const bool moves = stage->tiles.Moved() != glm::ivec2(0);
        const auto area = [](int sum, const PixelBox& box) { return sum + box.Width() * box.Height(); };
        // Where all is painted again, there is nothing to keep.
        if (moves && std::accumulate(damage.begin(), damage.end(), 0, area) < screen.Width() * screen.Height()) {
            Move(*stage);
        }
        if (moves && stage == stages.back()) {
            NoteMove(stage->tiles.Moved());
        }
        changed = moves || !damage.empty();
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

PictureChanges Compositor::TakeChanges() {
    return std::exchange(unshown, {});
}

void Compositor::NoteChanges(const std::vector<PixelBox>& boxes) {
    std::vector<PixelBox>& noted = unshown.boxes;
    noted.insert(noted.end(), boxes.begin(), boxes.end());
    if (noted.size() > MOST_CHANGES_KEPT) {
        PixelBox all;
        for (const PixelBox& box : noted) {
            all = Union(all, box);
        }
        noted.assign(1, all);
    }
}

/// The changes not yet taken move with the picture.
void Compositor::NoteMove(glm::ivec2 by) {
    unshown.moved += by;
    for (PixelBox& box : unshown.boxes) {
        box = Intersection(screen, {box.left + by.x, box.bottom + by.y, box.right + by.x, box.top + by.y});
    }
    std::erase_if(unshown.boxes, [](const PixelBox& box) { return box.IsEmpty(); });
}

const RenderTarget& Compositor::Picture() const {
    return *stages.back()->target;
}

/// Moves the picture as the world has moved, for only what differs from that to be painted.
void Compositor::Move(Stage& stage) {
    const glm::ivec2 by = stage.tiles.Moved();
    if (!stage.moved) {
        stage.moved = std::make_unique<RenderTarget>(screen.Width(), screen.Height());
    }
    const PixelBox kept =
        Intersection(screen, {screen.left - by.x, screen.bottom - by.y, screen.right - by.x, screen.top - by.y});
    if (!kept.IsEmpty()) {
        stage.target->BindForReading();
        stage.moved->BindForPainting();
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(kept.left, kept.bottom, kept.right, kept.top, kept.left + by.x, kept.bottom + by.y,
                          kept.right + by.x, kept.top + by.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    std::swap(stage.target, stage.moved);
}

void Compositor::Plan(const Frame& frame) {
    stages.resize(frame.effects.size() + 1);
    anchor = glm::ivec2(Round(frame.worldOrigin));
    for (std::unique_ptr<Stage>& stage : stages) {
        if (!stage) {
            stage = std::make_unique<Stage>(screen);
        }
        stage->tiles.Begin(anchor);
        stage->layers.clear();
    }
    const auto isLit = [](const Quad& quad) { return quad.shading == Shading::LIT; };
    if (std::ranges::any_of(frame.scene.Quads(), isLit) || std::ranges::any_of(frame.overlay.Quads(), isLit)) {
        lightMap.Plan(frame, anchor, buffer);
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
    stage.tiles.Add(quad.box, LookOf(quad, anchor), quad.covers, lit ? &lightMap.Tiles() : nullptr);
}

void Compositor::AddEffect(Stage& stage, const FrameEffect& effect, const Stage& source) {
    stage.effectQuad = QuadOver(screen);
    stage.effectQuad.material = effect.material;
    stage.layers.push_back(&stage.effectQuad);
    Signature look = LookOf(stage.effectQuad, anchor);
    if (effect.movesPixels) {
        look.Add(source.tiles.Whole());
    }
    stage.tiles.Add(screen, look, true, &source.tiles);
}

void Compositor::PaintBox(const Stage& stage, const PixelBox& damage, const Stage* source) {
    painter.Begin(*stage.target, damage);
    int layer = 0;
    for (const Quad* quad : stage.layers) {
        for (const PixelBox& part : stage.tiles.Exposed(layer++, Intersection(quad->box, damage))) {
            painter.Paint(*quad, part, source && quad == &stage.effectQuad ? &source->target->Picture() : nullptr);
        }
    }
    painter.End();
}

} // namespace veyla
