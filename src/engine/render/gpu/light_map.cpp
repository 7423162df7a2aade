#include "engine/render/gpu/light_map.h"

#include "engine/render/gpu/quad_buffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace veyla {
namespace {

/// One light, with lengths in cells. Brightness rises ever more slowly with intensity, so that a light of 100 is
/// a wide glare and not a white hole; it is then cut into bands whose edges are dithered.
constexpr std::string_view LIGHT_SHADER = R"(
uniform vec4 positionAndRange;
uniform vec4 colorAndIntensity;
uniform vec4 directionAndCone;
uniform vec2 firstCell;

const float PEAK = 1.6;
const float INTENSITY_AT_HALF_PEAK = 1.5;
const float BANDS = 8.0;
const float DITHERED_SHARE = 0.45;
const float SOFT_SHARE_OF_CONE = 0.8;

float Dither2(vec2 cell) { return fract(cell.x * 0.5 + cell.y * cell.y * 0.75); }
float Dither4(vec2 cell) { return Dither2(floor(cell * 0.5)) * 0.25 + Dither2(cell); }

void main() {
    vec3 ray = vec3(gl_FragCoord.xy, 0.0) - positionAndRange.xyz;
    float away = max(length(ray), 0.001);
    float nearness = max(1.0 - away / positionAndRange.w, 0.0);
    float cone = directionAndCone.w;
    float inCone = (dot(ray, directionAndCone.xyz) / away - cone) / ((1.0 - cone) * SOFT_SHARE_OF_CONE);
    float reach = nearness * (cone > -1.0 ? clamp(inCone, 0.0, 1.0) : 1.0);
    float energy = colorAndIntensity.a * reach * reach;
    float brightness = PEAK * energy / (energy + INTENSITY_AT_HALF_PEAK);
    float dither = (Dither4(mod(floor(gl_FragCoord.xy) + firstCell, 4.0)) - 0.5) * DITHERED_SHARE;
    fragColor = vec4(colorAndIntensity.rgb * floor(brightness * BANDS + 0.5 + dither) / BANDS, 1.0);
})";

/// The bounds of the circle that the light's range cuts from the plane of the sprites, with a margin.
PixelBox Reach(const FrameLight& light, float margin, const PixelBox& limits) {
    const float squared = light.range * light.range - light.position.z * light.position.z;
    if (squared <= 0) {
        return {};
    }
    const float radius = std::sqrt(squared) + margin;
    const PixelBox within = BoxAround(light.confines.min - margin, light.confines.max + margin, limits);
    return BoxAround(Vec2(light.position) - radius, Vec2(light.position) + radius, within);
}

} // namespace

LightMap::LightMap(int screenWidth, int screenHeight)
    : screen{0, 0, screenWidth, screenHeight}, tiles(screenWidth, screenHeight),
      squareLooks(tiles.IndexOf(0, tiles.Rows())) {}

void LightMap::Plan(const Frame& frame, glm::ivec2 anchor, QuadBuffer& buffer) {
    tiles.Begin(anchor);
    Signature planned = Signature().Add(frame.lightGrid).Add(frame.ambientLight);
    for (const FrameLight& light : frame.lights) {
        planned.Add(light);
    }
    if (planned != painted || !target) {
        painted = planned;
        const bool isNewTarget = FitTarget(frame.lightGrid);
        const PixelBox whole{0, 0, target->Width(), target->Height()};
        const bool isSameGrid = std::memcmp(&frame.lightGrid, &paintedGrid, sizeof(LightGrid)) == 0 &&
                                frame.ambientLight == paintedAmbient && !isNewTarget;
        const std::vector<PixelBox> changed = isSameGrid ? ChangedCells(frame) : std::vector{whole};
        paintedGrid = frame.lightGrid;
        paintedAmbient = frame.ambientLight;
        paintedLights = frame.lights;
        Paint(frame, changed, buffer);
        for (const PixelBox& cells : changed) {
            ReadBack(cells);
        }
        NoteLooks(isSameGrid && anchor == lookedAnchor ? changed : std::vector<PixelBox>{}, anchor);
    } else if (anchor != lookedAnchor) {
        NoteLooks({}, anchor);
    }
    lookedAnchor = anchor;
    tiles.AddEach(squareLooks);
}

void LightMap::Paint(const Frame& frame, const std::vector<PixelBox>& changed, QuadBuffer& buffer) {
    target->BindForPainting();
    if (!program) {
        program.emplace("the light shader", LIGHT_SHADER);
    }
    program->Use(Vec2(target->Width(), target->Height()));
    program->Set("firstCell", Vec4(frame.lightGrid.firstCell, 0, 0));
    const Vec3 ambient = frame.ambientLight / BRIGHTEST;
    glClearColor(ambient.r, ambient.g, ambient.b, 1);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_SCISSOR_TEST);
    // Each cell is the ambient light plus every light that reaches it, so a part of the map painted again in the
    // same way comes out exactly as it would in the whole.
    for (const PixelBox& cells : changed) {
        glScissor(cells.left, cells.bottom, cells.Width(), cells.Height());
        glDisable(GL_BLEND);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        for (const FrameLight& light : frame.lights) {
            if (const PixelBox reach = CellsReached(light, frame.lightGrid); !Intersection(reach, cells).IsEmpty()) {
                PaintLight(light, frame.lightGrid, reach, buffer);
            }
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void LightMap::ReadBack(const PixelBox& cells) {
    constexpr int CHANNELS = 4;
    target->BindForReading();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, target->Width());
    const std::size_t first = (static_cast<std::size_t>(cells.bottom) * target->Width() + cells.left) * CHANNELS;
    glReadPixels(cells.left, cells.bottom, cells.Width(), cells.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data() + first);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

PixelBox LightMap::CellsSampledBy(const PixelBox& box) const {
    const LightGrid& grid = paintedGrid;
    const auto cell = [&](float pixel, float origin) {
        return static_cast<int>(std::floor((pixel - origin) / grid.cellSize));
    };
    // Pixels are sampled at their centres; the cell more on each side allows for the rounding of the lookup.
    const PixelBox sampled{cell(box.left + 0.5f, grid.origin.x) - 1, cell(box.bottom + 0.5f, grid.origin.y) - 1,
                           cell(box.right - 0.5f, grid.origin.x) + 2, cell(box.top - 0.5f, grid.origin.y) + 2};
    return Intersection(sampled, {0, 0, target->Width(), target->Height()});
}

/// Looks again at the squares that take light from the `changed` cells, or at all of them if none are given.
void LightMap::NoteLooks(const std::vector<PixelBox>& changed, glm::ivec2 anchor) {
    constexpr int CHANNELS = 4;
    const LightGrid& grid = paintedGrid;
    // Cells keep to the world, so the light of a square can be compared with that of the square that showed the same
    // part of the world before; but where cells are not whole pixels, the lookup may round either way.
    const bool isWhole = grid.cellSize == std::floor(grid.cellSize);
    const glm::ivec2 firstCell(grid.firstCell);
    const auto noteSquare = [&](int column, int row) {
        const PixelBox cells = CellsSampledBy(tiles.PixelsOf(column, row));
        Signature look =
            Signature().Add(grid.cellSize).Add(grid.origin - grid.firstCell * grid.cellSize - Vec2(anchor));
        look.Add(PixelBox{cells.left + firstCell.x, cells.bottom + firstCell.y, cells.right + firstCell.x,
                          cells.top + firstCell.y});
        if (!isWhole) {
            look.Add(grid.origin);
        }
        for (int y = cells.bottom; y < cells.top; ++y) {
            const std::uint8_t* from =
                texels.data() + (static_cast<std::size_t>(y) * target->Width() + cells.left) * CHANNELS;
            for (int x = cells.left; x < cells.right; ++x, from += CHANNELS) {
                std::uint32_t texel = 0;
                std::memcpy(&texel, from, sizeof(texel));
                look.Add(texel);
            }
        }
        squareLooks[tiles.IndexOf(column, row)] = look;
    };
    const auto noteSquaresOver = [&](const PixelBox& pixels) {
        const PixelBox within = Intersection(pixels, screen);
        if (within.IsEmpty()) {
            return;
        }
        for (int row = 0; row < tiles.Rows(); ++row) {
            for (int column = 0; column < tiles.Columns(); ++column) {
                if (!Intersection(tiles.PixelsOf(column, row), within).IsEmpty()) {
                    noteSquare(column, row);
                }
            }
        }
    };
    if (changed.empty()) {
        noteSquaresOver(screen);
        return;
    }
    for (const PixelBox& cells : changed) {
        // A cell more on each side, for the squares whose sampled cells reach one cell beyond their pixels.
        const Vec2 low = grid.origin + Vec2(cells.left - 2, cells.bottom - 2) * grid.cellSize;
        const Vec2 high = grid.origin + Vec2(cells.right + 2, cells.top + 2) * grid.cellSize;
        noteSquaresOver(BoxAround(low, high, screen));
    }
}

/// The cells of the lights that are new, gone or changed since the map was painted, where they are now and where
/// they were.
std::vector<PixelBox> LightMap::ChangedCells(const Frame& frame) const {
    const auto isAmong = [](const FrameLight& light, const std::vector<FrameLight>& others) {
        return std::ranges::any_of(
            others, [&](const FrameLight& other) { return std::memcmp(&light, &other, sizeof(FrameLight)) == 0; });
    };
    std::vector<PixelBox> changed;
    const auto add = [&](const FrameLight& light) {
        const PixelBox reach = CellsReached(light, frame.lightGrid);
        if (reach.IsEmpty()) {
            return;
        }
        if (changed.size() == MOST_CHANGED_BOXES) {
            changed.back() = Union(changed.back(), reach);
        } else {
            changed.push_back(reach);
        }
    };
    for (const FrameLight& light : frame.lights) {
        if (!isAmong(light, paintedLights)) {
            add(light);
        }
    }
    for (const FrameLight& light : paintedLights) {
        if (!isAmong(light, frame.lights)) {
            add(light);
        }
    }
    return changed;
}

bool LightMap::FitTarget(const LightGrid& grid) {
    const auto cellsFor = [&](int pixels) {
        return static_cast<int>(std::ceil(static_cast<float>(pixels) / grid.cellSize)) + 1;
    };
    const int width = cellsFor(screen.Width());
    const int height = cellsFor(screen.Height());
    const bool isNew = !target || target->Width() != width || target->Height() != height;
    if (isNew) {
        target.emplace(width, height);
        texels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    }
    const Vec2 scale = 1.0f / (Vec2(width, height) * grid.cellSize);
    mapping = Vec4(scale, -grid.origin * scale);
    return isNew;
}

FrameLight LightMap::InCells(const FrameLight& light, const LightGrid& grid) {
    FrameLight inCells = light;
    inCells.position = (light.position - Vec3(grid.origin, 0)) / grid.cellSize;
    inCells.range = light.range / grid.cellSize;
    inCells.confines = {Round((light.confines.min - grid.origin) / grid.cellSize),
                        Round((light.confines.max - grid.origin) / grid.cellSize)};
    return inCells;
}

PixelBox LightMap::CellsReached(const FrameLight& light, const LightGrid& grid) const {
    return Reach(InCells(light, grid), 0, {0, 0, target->Width(), target->Height()});
}

void LightMap::PaintLight(const FrameLight& light, const LightGrid& grid, const PixelBox& reach, QuadBuffer& buffer) {
    const FrameLight inCells = InCells(light, grid);
    program->Set("positionAndRange", Vec4(inCells.position, inCells.range));
    program->Set("colorAndIntensity", Vec4(light.color / BRIGHTEST, light.intensity));
    program->Set("directionAndCone", Vec4(light.direction, light.coneCosine));
    buffer.Add(QuadOver(reach));
    buffer.Flush();
}

} // namespace veyla
