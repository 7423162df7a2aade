/*
 * Turns pixel maps, boxes, colour bands and dither tiles into patches of SVG path data, to be
 * drawn in the order returned. Attributes are parsed into numbers and colours, and small helpers
 * write the outlines as path text. Paints are passed on as text and not resolved here; between two
 * bands the paint is written as "first/second:percent". Hollow shapes are two outlines that turn
 * the same way, so they rely on an even-odd fill.
 */
#include "baker/art/shapes.h"

#include "baker/error.h"
#include "baker/words.h"

#include <array>
#include <cmath>

namespace veyla::baker {

namespace {

constexpr char EMPTY_PIXEL = '.';
// Holds each number from 0 to 15 once, so a threshold of n picks exactly n pixels of the tile.
constexpr std::array DITHER_ORDER = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
constexpr std::array BAND_DITHER_PERCENTS = {25, 50, 75};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// A paint that reaches from the end of the stripe before it to `end`, on a scale of 0 to 1.
struct Stripe {
    std::string paint;
    double end = 0;
};

Rect ParseRect(const std::string& text) {
    const std::vector<double> numbers = ParseNumbers(text);
    if (numbers.size() != 4)
        Fail("\"{}\" is not a rectangle \"x y w h\"", text);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string RectPath(double x, double y, double width, double height) {
    return fmt::format("M{} {}h{}v{}h{}z", x, y, width, height, -width);
}

// `share` scales the ellipse about the centre of the rectangle; at 1 it touches the sides. It
// takes two half arcs, because an SVG arc that ends where it starts is not drawn.
std::string EllipsePath(const Rect& rect, double share) {
    const double rx = rect.width / 2 * share;
    const double ry = rect.height / 2 * share;
    return fmt::format("M{0} {1}a{2} {3} 0 1 0 {4} 0a{2} {3} 0 1 0 {5} 0z", rect.x + rect.width / 2 - rx,
                       rect.y + rect.height / 2, rx, ry, 2 * rx, -2 * rx);
}

std::vector<std::string> Mirrored(std::vector<std::string> rows, const std::string& mirror) {
    if (mirror.empty())
        return rows;
    if (mirror != "even" && mirror != "odd")
        Fail("mirror is \"even\" or \"odd\", not \"{}\"", mirror);
    size_t width = 0;
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    // Rows are padded to the widest first, so that the axis falls in the same column for all of
    // them. "ab" becomes "abba" when even and "aba" when odd, where the middle column is not
    // doubled.
    for (std::string& row : rows) {
        row.resize(width, EMPTY_PIXEL);
        row += std::string(row.rbegin() + (mirror == "odd" ? 1 : 0), row.rend());
    }
    return rows;
}

// Gives each colour an equal band and centres a dithered zone, `dither` bands wide, on each
// border. Two colours at 0.5 end their stripes at 0.375, 0.458, 0.542, 0.625 and 1. There must be
// at least one colour.
std::vector<Stripe> StripesOf(const std::vector<std::string>& colors, double dither) {
    std::vector<Stripe> stripes;
    const double band = 1.0 / static_cast<double>(colors.size());
    for (size_t index = 0; index + 1 < colors.size(); ++index) {
        double end = band * (static_cast<double>(index + 1) - dither / 2);
        stripes.push_back({colors[index], end});
        for (const int percent : BAND_DITHER_PERCENTS) {
            end += band * dither / BAND_DITHER_PERCENTS.size();
            stripes.push_back({fmt::format("{}/{}:{}", colors[index], colors[index + 1], percent), end});
        }
    }
    stripes.push_back({colors.back(), 1});
    return stripes;
}

std::string StripePath(const Rect& rect, const std::string& toward, double start, double end) {
    // At a start of 0 the inner ellipse shrinks to a point, so the first ring is a full disc.
    if (toward == "out") {
        // The last ring reaches the corners.
        return EllipsePath(rect, start) +
               (end < 1 ? EllipsePath(rect, end) : RectPath(rect.x, rect.y, rect.width, rect.height));
    }
    if (toward != "down" && toward != "right")
        Fail("toward is \"down\", \"right\" or \"out\", not \"{}\"", toward);
    const double length = toward == "down" ? rect.height : rect.width;
    // Both ends are rounded, not the size, so neighbouring stripes meet on the same pixel with no
    // gap or overlap. On a length of 10, ends of 0.375 and 0.458 fall on 4 and 5.
    const double from = std::round(start * length);
    const double size = std::round(end * length) - from;
    return toward == "down" ? RectPath(rect.x, rect.y + from, rect.width, size)
                            : RectPath(rect.x + from, rect.y, size, rect.height);
}

} // namespace

std::vector<Patch> PixelMapPatches(const Attributes& attributes, const std::string& rows,
                                   const std::map<char, std::string>& legend) {
    const double left = ParseNumber(attributes.Get("x", "0"));
    double y = ParseNumber(attributes.Get("y", "0"));
    std::map<char, std::string> paths;
    for (const std::string& row : Mirrored(Split(rows), attributes.Get("mirror"))) {
        // Each run of one letter becomes a single rectangle: "..aab" has runs at 0 to 2, 2 to 4
        // and 4 to 5. The search finds nothing at the end of a row, and the minimum then stops the
        // run there.
        for (size_t start = 0, end = 0; start < row.size(); start = end) {
            end = std::min(row.size(), row.find_first_not_of(row[start], start));
            if (row[start] != EMPTY_PIXEL)
                paths[row[start]] +=
                    RectPath(left + static_cast<double>(start), y, static_cast<double>(end - start), 1);
        }
        ++y;
    }

    std::vector<Patch> patches;
    for (const auto& [letter, path] : paths) {
        // A letter that is used needs an entry; entries that no pixel uses are ignored.
        if (!legend.contains(letter))
            Fail("\"{}\" is not in the legend", letter);
        patches.push_back({legend.at(letter), path});
    }
    return patches;
}

std::vector<Patch> BoxPatches(const Attributes& attributes) {
    std::vector<Patch> patches;
    const auto add = [&](const char* paint, const std::string& path) {
        if (attributes.contains(paint))
            patches.push_back({attributes.Get(paint), path});
    };
    const std::string rects = attributes.Get("rect");
    for (const std::string& text : Split(Trim(rects), ";")) {
        auto [x, y, width, height] = ParseRect(text);
        if (attributes.contains("edge")) {
            // The edge is a frame one pixel wide, and the box then shrinks to fit inside it: 10 by
            // 6 at 0, 0 becomes 8 by 4 at 1, 1.
            add("edge", RectPath(x, y, width, height) + RectPath(x + 1, y + 1, width - 2, height - 2));
            x += 1, y += 1, width -= 2, height -= 2;
        }
        patches.push_back({"", RectPath(x, y, width, height)});
        add("light", RectPath(x, y, width, 1) + RectPath(x, y + 1, 1, height - 1));
        // Light and shade share the top right and bottom left corners; shade comes later and wins
        // them.
        add("shade", RectPath(x, y + height - 1, width, 1) + RectPath(x + width - 1, y, 1, height - 1));
    }
    if (patches.empty())
        Fail("a box needs a rect");
    return patches;
}

std::vector<Patch> BandPatches(const Attributes& attributes) {
    const Rect rect = ParseRect(attributes.Get("rect"));
    const std::vector<std::string> colors = Split(attributes.Get("colors"));
    const double dither = ParseNumber(attributes.Get("dither", "0.5"));
    if (colors.empty() || dither < 0 || dither > 1)
        Fail("bands need colors, and a dither from 0 to 1");

    std::vector<Patch> patches;
    double start = 0;
    for (const Stripe& stripe : StripesOf(colors, dither)) {
        // A stripe without size is dropped, as happens to the dithered ones when `dither` is 0.
        if (stripe.end > start)
            patches.push_back({stripe.paint, StripePath(rect, attributes.Get("toward", "down"), start, stripe.end)});
        start = stripe.end;
    }
    return patches;
}

std::vector<Patch> DitherPatches(const std::string& first, const std::string& second, double percent) {
    std::vector<Patch> patches{{first, ""}, {second, ""}};
    // The share is rounded to sixteenths: 25 percent gives 4, so the pixels numbered 0 to 3 take
    // the second colour. At 0 or 100 one of the two paths stays empty.
    const double threshold = std::round(percent / 100 * DITHER_ORDER.size());
    for (int y = 0; y < DITHER_SIZE; ++y) {
        for (int x = 0; x < DITHER_SIZE; ++x)
            patches[DITHER_ORDER[y * DITHER_SIZE + x] < threshold ? 1 : 0].path += RectPath(x, y, 1, 1);
    }
    return patches;
}

} // namespace veyla::baker
