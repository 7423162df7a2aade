/*
 * Draws the frames of one picture side by side on a labelled sheet and writes it as a PNG. The
 * sprites are split into cells, one per frame, the cells are laid out in rows for a zoom, and the
 * enlarged frames are blended onto a backdrop rasterised from SVG. Cells point into the list of
 * sprites, which therefore has to outlive them unchanged. Each layout overwrites the cells'
 * places, so the last one before drawing must use the zoom that is drawn.
 */
#include "baker/art/preview.h"

#include "baker/art/picture.h"
#include "baker/error.h"

#include <algorithm>

namespace veyla::baker {

namespace {

constexpr int SHEET_WIDTH = 1960;
constexpr int SHEET_HEIGHT = 1500;
constexpr int MAX_ZOOM = 8;
constexpr int MARGIN = 6;
constexpr int LABEL_HEIGHT = 16;
// An estimate that keeps room for a label; the text itself is not measured.
constexpr int LETTER_WIDTH = 7;

struct Cell {
    const Frame* frame = nullptr;
    /// The part of the sprite that any of its frames uses.
    Area shown;
    std::string label;
    Area onSheet;
};

std::string ShortName(const std::string& name) {
    return fs::path(name).filename().string();
}

// Climbs to the nearest folder that holds art/palette.json. The root has no relative path, which
// ends the climb, so an absolute path is expected.
fs::path ContentFolderOf(const fs::path& picture) {
    for (fs::path folder = picture.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "art/palette.json"))
            return folder;
    }
    Fail("{} is not under a content folder's art/", picture.string());
}

// The bounds start inside out, so the first frame with content sets all four. Taking one area for
// the whole sprite keeps its frames aligned with each other. A sprite with nothing drawn gets a
// single pixel, so that its cells still have a size.
Area UsedArea(const Sprite& sprite) {
    int left = sprite.width;
    int top = sprite.height;
    int right = 0;
    int bottom = 0;
    for (const Frame& frame : sprite.frames) {
        if (frame.area.width == 0)
            continue;
        left = std::min(left, frame.area.x);
        top = std::min(top, frame.area.y);
        right = std::max(right, frame.area.x + frame.area.width);
        bottom = std::max(bottom, frame.area.y + frame.area.height);
    }
    return right == 0 ? Area{0, 0, 1, 1} : Area{left, top, right - left, bottom - top};
}

std::vector<Cell> CellsOf(const std::vector<Sprite>& sprites, int every) {
    std::vector<Cell> cells;
    for (const Sprite& sprite : sprites) {
        const Area shown = UsedArea(sprite);
        for (int index = 0; index < std::ssize(sprite.frames); ++index) {
            // This counts on the list holding just the wanted frames: with `every` at 4, index 3
            // is labelled 12.
            const std::string label = index == 0 ? ShortName(sprite.name) : std::to_string(index * every);
            cells.push_back({&sprite.frames[index], shown, label, {}});
        }
    }
    return cells;
}

/// Lays the cells in rows, and gives the sheet's size.
Area Arrange(std::vector<Cell>& cells, int zoom) {
    Area sheet;
    int x = MARGIN;
    int y = 0;
    for (Cell& cell : cells) {
        const int room = std::max(cell.shown.width * zoom, static_cast<int>(cell.label.size()) * LETTER_WIDTH);
        // The new row starts below the tallest cell so far. A cell too wide for the sheet is still
        // placed, at the start of a row.
        if (x + room > SHEET_WIDTH) {
            x = MARGIN;
            y = sheet.height;
        }
        cell.onSheet = {x, y + LABEL_HEIGHT, cell.shown.width * zoom, cell.shown.height * zoom};
        x += room + MARGIN;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, cell.onSheet.y + cell.onSheet.height + MARGIN);
    }
    return sheet;
}

// The width may exceed the limit by one margin, since Arrange counts the gap after the last cell
// of a row. Zoom 1 is returned untested, so the sheet may then be larger than the limits.
int FittingZoom(std::vector<Cell>& cells) {
    for (int zoom = MAX_ZOOM; zoom > 1; --zoom) {
        const Area sheet = Arrange(cells, zoom);
        if (sheet.width <= SHEET_WIDTH + MARGIN && sheet.height <= SHEET_HEIGHT)
            return zoom;
    }
    return 1;
}

Image Backdrop(const std::vector<Cell>& cells, Area sheet) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-size="12">)"
                                  R"(<rect width="{0}" height="{1}" fill="#202028"/>)",
                                  sheet.width, sheet.height);
    for (const Cell& cell : cells) {
        const Area& at = cell.onSheet;
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#565a68"/>)", at.x, at.y, at.width,
                           at.height);
        svg += fmt::format(R"(<text x="{}" y="{}" dy="-3" font-family="Noto Sans CJK SC" fill="#fff">{}</text>)", at.x,
                           at.y, cell.label);
    }
    return Rasterise(svg + "</svg>", sheet.width, sheet.height);
}

// Adds the part of `bottom` that shows through, channel by channel. This suits premultiplied
// colours, where no sum passes 0xff: an alpha of 0x80 over 0xff lets 0x7f through and gives 0xff.
std::uint32_t Over(std::uint32_t top, std::uint32_t bottom) {
    const std::uint32_t through = 0xff - (top >> 24);
    for (int shift = 0; shift < 32; shift += 8)
        top += ((bottom >> shift & 0xff) * through / 0xff) << shift;
    return top;
}

void Enlarge(const Cell& cell, int zoom, Image& sheet) {
    const Frame& frame = *cell.frame;
    // The frame's own offset is kept inside the cell: with a zoom of 4, an area at x 10 in a shown
    // area from x 6 starts 16 pixels in.
    const int left = cell.onSheet.x + (frame.area.x - cell.shown.x) * zoom;
    const int top = cell.onSheet.y + (frame.area.y - cell.shown.y) * zoom;
    for (int y = 0; y < frame.image.height * zoom; ++y) {
        for (int x = 0; x < frame.image.width * zoom; ++x) {
            std::uint32_t& pixel = sheet.At(left + x, top + y);
            pixel = Over(frame.image.At(x / zoom, y / zoom), pixel);
        }
    }
}

} // namespace

void WritePreview(const fs::path& picture, const fs::path& png, const PreviewSettings& settings) {
    const fs::path path = fs::canonical(picture);
    const fs::path content = ContentFolderOf(path);
    Workspace workspace(content, {});
    // Frames are chosen before anything is drawn. `every` is a divisor here and must not be 0.
    const auto wanted = [&](const std::string& name, int frame) {
        return frame % settings.every == 0 &&
               (settings.only.empty() || std::ranges::count(settings.only, ShortName(name)) > 0);
    };
    const std::vector<Sprite> sprites = DrawPicture(workspace, path.lexically_relative(content).string(), wanted);
    std::vector<Cell> cells = CellsOf(sprites, settings.every);
    if (cells.empty())
        Fail("{} has no such sprites", picture.string());

    const int zoom = settings.zoom > 0 ? settings.zoom : FittingZoom(cells);
    // Needed even after FittingZoom, which leaves the places for zoom 2 when it falls back to 1.
    const Area size = Arrange(cells, zoom);
    Image sheet = Backdrop(cells, size);
    for (const Cell& cell : cells)
        Enlarge(cell, zoom, sheet);
    WriteFile(png, EncodePng(std::move(sheet)));
}

} // namespace veyla::baker
