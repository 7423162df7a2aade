#pragma once

#include "engine/render/gpu/frame.h"
#include "engine/render/gpu/light_map.h"
#include "engine/render/gpu/painter.h"

#include <memory>
#include <vector>

namespace veyla {

/// Turns frames into pictures, painting only what differs from the frame before. Needs a current GL context.
///
/// A frame is painted in stages, each into a target that is kept: the scene first, then one stage for each effect,
/// which begins with the stage before seen through that effect. The overlay is added to the last.
class Compositor {
public:
    Compositor(int width, int height);
    ~Compositor();

    /// False when the picture is the same as before.
    bool Paint(const Frame& frame);
    /// The picture last painted.
    const RenderTarget& Picture() const;
    /// How the picture has changed since this was last asked.
    PictureChanges TakeChanges();

private:
    struct Stage;

    /// Beyond this many boxes, those not yet taken are merged into one.
    static constexpr std::size_t MOST_CHANGES_KEPT = 16;

    void Plan(const Frame& frame);
    void AddLayer(Stage& stage, const Quad& quad);
    void AddEffect(Stage& stage, const FrameEffect& effect, const Stage& source);
    void PaintBox(const Stage& stage, const PixelBox& damage, const Stage* source);
    void Move(Stage& stage);
    void NoteChanges(const std::vector<PixelBox>& boxes);
    void NoteMove(glm::ivec2 by);

    PixelBox screen;
    QuadBuffer buffer;
    LightMap lightMap;
    Painter painter;
    std::vector<std::unique_ptr<Stage>> stages;
    std::size_t stageCountShown = 0;
    /// Where the world's origin lies on the screen.
    glm::ivec2 anchor{0};
    PictureChanges unshown;
};

} // namespace veyla
