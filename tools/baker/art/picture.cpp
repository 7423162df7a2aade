/*
 * Turns one source into sprites with their frames. An SVG is first planned: PlansOf lists its
 * sprites with size, pivot, border and poses, and Draw then composes, rasterises, outlines and
 * trims the wanted frames of each plan. A PNG is not drawn, but LoadPng looks for an SVG plan of
 * the same name to learn how to cut it into frames.
 */
#include "baker/art/picture.h"

#include "baker/art/composer.h"

#include <algorithm>

namespace veyla::baker {

namespace {

constexpr std::string_view ART_FOLDER = "art/";

/// A sprite that is not drawn yet.
struct Plan {
    Sprite sprite;
    pugi::xml_node element;
    std::uint32_t outline = 0;
    /// One for each frame.
    std::vector<Pose> poses;
};

std::string NameOf(const std::string& source) {
    // The folder is cut by its length alone, so the source has to lie under it.
    return StemOf(source).substr(ART_FOLDER.size());
}

std::array<int, 4> ParseBorder(const std::string& text, int width, int height) {
    std::vector<double> sides = ParseNumbers(text);
    if (sides.size() == 1)
        sides = std::vector<double>(4, sides[0]);
    // The count is tested first, because the other tests read all four sides. Opposite sides may
    // meet but not overlap.
    if (sides.size() != 4 || std::ranges::min(sides) < 0 || sides[0] + sides[2] > width || sides[1] + sides[3] > height)
        Fail("\"{}\" is not a border \"l,t,r,b\" that fits the sprite", text);
    std::array<int, 4> border{};
    std::ranges::transform(sides, border.begin(), [](double side) { return static_cast<int>(side); });
    return border;
}

Plan PlanOf(const Drawing& drawing, pugi::xml_node element, const std::string& name) {
    const auto setting = [&](const char* attribute, const std::string& fallback) -> std::string {
        // The element's own attribute wins, then the root's, then the fallback, so a sheet can set
        // defaults for its sprites.
        return element.attribute(attribute).as_string(drawing.Root().attribute(attribute).as_string(fallback.c_str()));
    };
    try {
        Plan plan;
        plan.element = element;
        plan.outline = drawing.Colors().Pixel(setting("outline", "none"));
        // These are default poses; PlansOf replaces them for a clip, whose own length then counts
        // instead.
        plan.poses.resize(ParseCount(setting("frames", "1")));
        Sprite& sprite = plan.sprite;
        sprite.name = element == drawing.Root() ? name : name + '/' + ParseName(element.attribute("id").value());
        if (setting("width", "").empty() || setting("height", "").empty())
            Fail("a sprite needs a width and a height");
        sprite.width = ParseCount(setting("width", ""));
        sprite.height = ParseCount(setting("height", ""));
        sprite.pivot = ParsePoint(setting("pivot", fmt::format("{},{}", sprite.width / 2.0, sprite.height / 2.0)));
        sprite.border = ParseBorder(setting("border", "0"), sprite.width, sprite.height);
        return plan;
    } catch (const BakeError& error) {
        throw drawing.Place(element, error);
    }
}

std::vector<Plan> PlansOf(Workspace& workspace, const Drawing& drawing, const std::string& source) {
    std::vector<Plan> plans;
    const std::string name = NameOf(source);
    const std::string tablePath = StemOf(source) + ".poses";
    if (workspace.TryRead(tablePath)) {
        for (Clip& clip : ReadClips(workspace, tablePath, drawing.Parts())) {
            // A clip poses the whole figure, so its size and other settings come from the root.
            Plan& plan = plans.emplace_back(PlanOf(drawing, drawing.Root(), name + '/' + clip.name));
            plan.poses = std::move(clip.frames);
        }
    }
    std::set<std::string> ids;
    for (const pugi::xml_node element : drawing.Root().children("sprite")) {
        if (!ids.insert(element.attribute("id").value()).second)
            throw drawing.Place(element, BakeError("another sprite has this id"));
        plans.push_back(PlanOf(drawing, element, name));
    }
    // The picture is one sprite under its own name only when it has neither clips nor sprite
    // elements.
    if (plans.empty())
        plans.push_back(PlanOf(drawing, drawing.Root(), name));
    return plans;
}

Frame FrameOf(const Sprite& sprite, const Image& image) {
    // A border is measured from the sprite's full edges, which trimming would move.
    const bool isSliced = sprite.border != std::array<int, 4>{};
    const Area area = isSliced ? Area{0, 0, image.width, image.height} : image.Bounds();
    return {image.Cropped(area), area};
}

Sprite Draw(const Drawing& drawing, const Plan& plan, const FrameFilter& wanted) {
    Sprite sprite = plan.sprite;
    // Clips hold poses and come back to them, so many a frame has been drawn before.
    std::map<std::string, std::size_t> drawn;
    for (int frame = 0; frame < std::ssize(plan.poses); ++frame) {
        if (!wanted(sprite.name, frame))
            continue;
        std::string svg =
            Compose(drawing, {plan.element, sprite.width, sprite.height, sprite.pivot, frame, plan.poses[frame]});
        // The key is the SVG text and the value is the index that the new frame will get, so that
        // frame has to be appended before the next lookup. Unwanted frames leave no gap: asking
        // for 0 and 3 gives indices 0 and 1.
        const auto [known, isNew] = drawn.try_emplace(std::move(svg), sprite.frames.size());
        if (!isNew) {
            sprite.frames.push_back(sprite.frames[known->second]);
            continue;
        }
        Image image = Rasterise(known->first, sprite.width, sprite.height);
        // The outline comes before the trim in FrameOf, as it can widen the visible area by a
        // pixel on each side.
        if (plan.outline)
            image.Outline(plan.outline);
        sprite.frames.push_back(FrameOf(sprite, image));
    }
    return sprite;
}

/// The sprite of that name in an SVG of its own, or in a sheet or a figure.
std::optional<Sprite> FindReplaced(Workspace& workspace, const std::string& png) {
    // For art/hero/walk.png this tries art/hero/walk.svg, then art/hero.svg, where a clip or
    // sprite called walk is also named hero/walk.
    for (const std::string& source : {StemOf(png) + ".svg", fs::path(png).parent_path().string() + ".svg"}) {
        if (!workspace.TryRead(source))
            continue;
        const Drawing drawing(workspace, source);
        for (const Plan& plan : PlansOf(workspace, drawing, source)) {
            if (plan.sprite.name == NameOf(png))
                return plan.sprite;
        }
    }
    return std::nullopt;
}

/// A strip of frames keeps the pivot and the border of the sprite that it replaces; any other size is one frame.
Sprite LoadPng(Workspace& workspace, const std::string& source) {
    const Image strip = DecodePng(workspace.Read(source));
    Sprite sprite{NameOf(source), strip.width, strip.height, {strip.width / 2.0, strip.height / 2.0}, {}, {}};
    const std::optional<Sprite> replaced = FindReplaced(workspace, source);
    // Over a sprite of 16 by 16, a strip of 64 by 16 gives four frames, while one of 40 by 16
    // leaves a rest of 8 and stays a single frame 40 wide.
    if (replaced && strip.height == replaced->height && strip.width % replaced->width == 0)
        sprite = *replaced;
    for (int x = 0; x < strip.width; x += sprite.width)
        sprite.frames.push_back(FrameOf(sprite, strip.Cropped({x, 0, sprite.width, sprite.height})));
    return sprite;
}

} // namespace

std::vector<Sprite> DrawPicture(Workspace& workspace, const std::string& source, const FrameFilter& wanted) {
    // A PNG is loaded with all its frames; the filter applies only to drawings.
    if (source.ends_with(".png"))
        return {LoadPng(workspace, source)};
    const Drawing drawing(workspace, source);
    std::vector<Sprite> sprites;
    for (const Plan& plan : PlansOf(workspace, drawing, source))
        sprites.push_back(Draw(drawing, plan, wanted));
    return sprites;
}

} // namespace veyla::baker
