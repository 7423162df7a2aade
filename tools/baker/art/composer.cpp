/*
 * Writes one shot of a drawing as plain SVG text, with the drawing's own elements, poses, colour
 * swaps and animation worked out beforehand. A recursive walk starts at the root: an element is
 * split into its copies, outlined if need be, drawn as a plain node, and then its children or the
 * element it refers to go the same way. Frame, depth and swaps travel down by value, so a branch
 * cannot disturb its siblings. Paints that need a definition are added during the walk to one
 * shared block and reused by key.
 */
#include "baker/art/composer.h"

#include "baker/art/lettering.h"
#include "baker/art/placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace veyla::baker {

namespace {

using Names = std::set<std::string, std::less<>>;
using pugi::xml_node;

// Bounds the nesting of Add, since a `use` that leads back to itself would otherwise recurse
// without end.
constexpr int MAX_DEPTH = 64;
constexpr std::string_view URL_START = "url(#";
// Four sides and no diagonals, so an outline has open corners.
constexpr std::array OUTLINE_OFFSETS = {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}};

/// Drawn only where something refers to them.
const Names DEFINITIONS = {"defs",   "include", "symbol", "pattern",        "clipPath",       "mask",
                           "filter", "marker",  "title",  "linearGradient", "radialGradient", "desc"};
// These are written as a plain "g", whatever they are called in the drawing.
const Names GROUPS = {"svg",      "sprite", "g",      "symbol", "part",  "variant",
                      "flipbook", "use",    "pixels", "box",    "bands", "text"};
const Names SHAPES = {"rect", "circle", "ellipse", "line", "polyline", "polygon", "path", "stop"};
// Values of these go through Paint, so swaps and dithers work in them.
const Names PAINTS = {"fill", "stroke", "stop-color", "flood-color", "color"};
/// Read here, and not passed on.
const Names OWN_ATTRIBUTES = {"id",   "href",   "xmlns",   "transform", "move",  "turn",    "scale", "pivot",
                              "swap", "repeat", "scatter", "show",      "delay", "outline", "legend"};

/// What an element inherits from those round it, `use` included.
struct Scope {
    // The frame may differ from the shot's, as each copy of an element brings its own.
    int frame = 0;
    int depth = 0;
    Swaps swaps;
};

// Overwrites an attribute that is already there, which lets a later step replace a value passed on
// earlier, as Place does with the opacity.
void Set(xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

std::vector<xml_node> ElementsIn(xml_node parent) {
    std::vector<xml_node> elements;
    std::ranges::copy_if(parent.children(), std::back_inserter(elements),
                         [](xml_node child) { return child.type() == pugi::node_element; });
    return elements;
}

// The colours by letter for a pixel map. The element's own entries come first, then those of its
// ancestors outwards, and emplace keeps the first, so the nearest wins: "a:red" within "a:blue
// b:green" gives a red and b green.
std::map<char, std::string> LegendOf(xml_node element, const Attributes& attributes) {
    std::string entries = attributes.Get("legend");
    for (xml_node outer = element.parent(); outer; outer = outer.parent())
        entries += std::string(" ") + outer.attribute("legend").value();
    std::map<char, std::string> legend;
    for (const std::string& entry : Split(entries)) {
        // The letter is a single byte, and at least one character of colour must follow the colon.
        if (entry.size() < 3 || entry[1] != ':')
            Fail("\"{}\" is not a legend entry \"letter:colour\"", entry);
        legend.emplace(entry[0], entry.substr(2));
    }
    return legend;
}

// Lettering becomes paths here, so the SVG renderer cannot hand these attributes down. The nearest
// value wins. The ancestors are those in the source, so a text drawn through `use` takes nothing
// from the `use`.
Attributes Inherited(xml_node element, Attributes attributes) {
    for (xml_node outer = element.parent(); outer; outer = outer.parent()) {
        for (const char* name : {"font-family", "font-size", "font-weight", "letter-spacing", "text-anchor", "lang"}) {
            if (outer.attribute(name))
                attributes.emplace(name, outer.attribute(name).value());
        }
    }
    return attributes;
}

// A child element is an error rather than being skipped. Each piece of text ends with a line
// break.
std::string TextOf(xml_node element) {
    if (!ElementsIn(element).empty())
        Fail("<{}> holds only text", element.name());
    std::string text;
    for (const xml_node child : element.children())
        text += std::string(child.value()) + '\n';
    return text;
}

// Good for one Run, because the output and the ids pile up in it. It keeps references, so the
// drawing and the shot must outlive it.
class Composer {
public:
    Composer(const Drawing& drawing, const Shot& shot) : drawing(drawing), shot(shot) {}

    std::string Run() {
        xml_node svg = output.append_child("svg");
        Set(svg, "xmlns", "http://www.w3.org/2000/svg");
        Set(svg, "width", std::to_string(shot.width));
        Set(svg, "height", std::to_string(shot.height));
        // Asks the renderer for hard edges in place of smoothed ones.
        Set(svg, "shape-rendering", "crispEdges");
        // Must exist before the walk below, in which Paint adds definitions to it.
        definitions = svg.append_child("defs");
        Add(drawing.Root(), svg, {shot.frame, 0, {}});

        std::ostringstream text;
        output.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    void Add(xml_node element, xml_node parent, Scope scope) {
        try {
            // The scope is this call's own copy, so depth counts nesting and not the number of
            // elements.
            if (++scope.depth > MAX_DEPTH)
                Fail("this refers to itself");
            // The copies are worked out once, from the frame that came in, so changing scope.frame
            // in the loop does not affect the copies still to come.
            for (const Copy& copy : CopiesOf(element, scope.frame)) {
                scope.frame = copy.frame;
                AddCopy(element, parent, scope, copy.offset);
            }
        } catch (const BakeError& error) {
            // Enclosing calls catch the error in turn, so it passes through Place at each level on
            // its way out.
            throw drawing.Place(element, error);
        }
    }

    void AddCopy(xml_node element, xml_node parent, Scope scope, Point offset) {
        const Attributes attributes = AttributesAt(element, scope.frame);
        // The outline of a whole sprite is added to its pixels afterwards.
        const bool isWhole = element == shot.sprite || element == drawing.Root();
        // The silhouette is the element drawn four times, each one unit off, with its colours
        // swapped for the outline's. It goes in before the element itself and so lies beneath it.
        // Calling Draw rather than AddCopy keeps the element from outlining itself again.
        if (const std::string outline = attributes.Get("outline", "none"); outline != "none" && !isWhole) {
            Scope silhouette = scope;
            silhouette.swaps.push_back("*:" + outline);
            xml_node group = parent.append_child("g");
            // For shapes with no fill of their own, which a swap would not reach.
            Set(group, "fill", Paint(outline, scope));
            for (const Point by : OUTLINE_OFFSETS)
                Draw(element, attributes, group, silhouette, {offset.x + by.x, offset.y + by.y});
        }
        Draw(element, attributes, parent, std::move(scope), offset);
    }

    void Draw(xml_node element, const Attributes& attributes, xml_node parent, Scope scope, Point offset) {
        const std::string name = element.name();
        if (!GROUPS.contains(name) && !SHAPES.contains(name) && !DEFINITIONS.contains(name) && !name.starts_with("fe"))
            Fail("unknown element <{}>", name);
        // Added before any paint is resolved, so a swap holds for the element itself as well as
        // for what is in it.
        if (attributes.contains("swap"))
            scope.swaps.push_back(attributes.Get("swap"));

        xml_node drawn = parent.append_child(GROUPS.contains(name) ? "g" : name.c_str());
        if (name == "clipPath") {
            // librsvg smooths the edge of a clip within a translucent group, so a white mask takes its place.
            drawn.set_name("mask");
            // A mask lets through what is white. The fill serves shapes that name no colour, and
            // the swap, which replaces those gathered so far, turns the named ones white.
            Set(drawn, "fill", "#fff");
            scope.swaps = {"*:white"};
        }
        // Has to come before Place, which may overwrite the opacity that is passed on here. Place
        // in turn comes before the contents, so nothing is drawn into a node that is then removed.
        PassOn(attributes, drawn, scope);
        if (!Place(element, attributes, drawn, offset))
            parent.remove_child(drawn);
        else if (name == "use")
            Add(drawing.Find(IdOf(attributes.Get("href"))), drawn, scope);
        else if (name == "pixels")
            AddPatches(PixelMapPatches(attributes, TextOf(element), LegendOf(element, attributes)), drawn, scope);
        else if (name == "text")
            AddPatches({LetteringPatch(Inherited(element, attributes), TextOf(element))}, drawn, scope);
        else if (name == "box")
            AddPatches(BoxPatches(attributes), drawn, scope);
        else if (name == "bands")
            AddPatches(BandPatches(attributes), drawn, scope);
        else
            AddChildren(ChildrenShown(element, attributes, scope.frame), drawn, scope);
    }

    void PassOn(const Attributes& attributes, xml_node drawn, const Scope& scope) {
        for (const auto& [name, value] : attributes) {
            // References are rewritten in whatever attribute they stand, because definitions get
            // new ids in the output. A clip path has become a mask, so the attribute that refers
            // to it changes its name too.
            if (PAINTS.contains(name) || value.starts_with(URL_START))
                Set(drawn, name == "clip-path" ? "mask" : name.c_str(), Paint(value, scope));
            else if (!OWN_ATTRIBUTES.contains(name))
                Set(drawn, name.c_str(), value);
        }
    }

    /// Sets the transform and the pose's opacity. False when that leaves nothing to see.
    bool Place(xml_node element, const Attributes& attributes, xml_node drawn, Point offset) const {
        // The root turns and scales about the shot's pivot, other elements about their own.
        const bool isRoot = element == drawing.Root();
        const Point pivot = isRoot ? shot.pivot : ParsePoint(attributes.Get("pivot", "0,0"));
        const PartPose posed = PoseOf(element);
        PartPose own;
        own.move = ParsePoint(attributes.Get("move", "0,0"));
        own.turn = ParseNumber(attributes.Get("turn", "0"));
        own.scale = ParseScale(attributes.Get("scale", "1"));
        PartPose copied;
        copied.move = offset;

        // SVG applies the rightmost transform first: the pose, then the element's own move, turn
        // and scale, then its "transform", and last the copy's offset. The offset is thus not
        // turned or scaled with the element, which keeps an outline one unit wide at this level.
        std::string transform = TransformOf(copied, {}) + attributes.Get("transform") + ' ' + TransformOf(own, pivot) +
                                TransformOf(posed, pivot);
        // Innermost of all, as SVG has it for the x and y of a `use`.
        if (element.name() == std::string_view("use"))
            transform += fmt::format("translate({} {})", attributes.Get("x", "0"), attributes.Get("y", "0"));
        if (const std::string_view trimmed = Trim(transform); !trimmed.empty())
            Set(drawn, "transform", std::string(trimmed));

        // The two multiply: 0.5 on the element and 0.5 in the pose give 0.25. Without a pose's
        // opacity, the value that PassOn wrote stands.
        const double opacity = ParseNumber(attributes.Get("opacity", "1")) * posed.opacity;
        if (posed.opacity != 1)
            Set(drawn, "opacity", fmt::to_string(opacity));
        // A scale of 0 on either axis hides the element. A negative one only mirrors it, so the
        // test is for zero.
        return opacity > 0 && own.scale.x * own.scale.y * posed.scale.x * posed.scale.y != 0;
    }

    // Only the root and parts can be posed. Others, and parts that the pose does not mention, get
    // a default pose.
    PartPose PoseOf(xml_node element) const {
        const bool isRoot = element == drawing.Root();
        if (!isRoot && element.name() != std::string_view("part"))
            return {};
        const auto posed = shot.pose.find(isRoot ? WHOLE_FIGURE : element.attribute("id").value());
        return posed == shot.pose.end() ? PartPose() : posed->second;
    }

    std::vector<xml_node> ChildrenShown(xml_node element, const Attributes& attributes, int frame) const {
        // With a sprite chosen, the root contributes that one alone.
        if (element == drawing.Root() && shot.sprite != element)
            return {shot.sprite};
        if (element.name() == std::string_view("flipbook")) {
            const std::vector<xml_node> pages = ElementsIn(element);
            if (pages.empty())
                return {};
            // With a hold of 3 and 4 pages, frame 7 shows page 2 (counted from 0) and frame 12 is
            // back at page 0. A frame below 0 stays on the first page; unclamped, it could give an
            // index that means nothing.
            return {pages[std::max(0, frame) / ParseCount(attributes.Get("hold", "1")) % pages.size()]};
        }

        // The pose decides first, then the attribute, and failing both the first variant is shown.
        // A hidden variant takes away all the children, not just the variants.
        std::string variant = PoseOf(element).variant;
        if (variant.empty())
            variant = attributes.Get("variant", SHOWN_VARIANT);
        if (variant == HIDDEN_VARIANT)
            return {};
        if (variant == SHOWN_VARIANT)
            variant = element.child("variant").attribute("id").value();

        std::vector<xml_node> children = ElementsIn(element);
        // Children that are not variants stay whichever variant is chosen. Definitions are left
        // out here and drawn when something refers to them.
        std::erase_if(children, [&](xml_node child) {
            const std::string_view name = child.name();
            return DEFINITIONS.contains(name) || (name == "variant" && variant != child.attribute("id").value());
        });
        // Later children cover earlier ones, so the pose's order decides what lies in front. The
        // sort is stable: parts of equal order keep the order of the drawing.
        if (!shot.pose.empty())
            std::ranges::stable_sort(children, {}, [this](xml_node child) { return PoseOf(child).order; });
        return children;
    }

    void AddChildren(const std::vector<xml_node>& children, xml_node parent, const Scope& scope) {
        for (const xml_node child : children)
            Add(child, parent, scope);
    }

    // The even-odd rule lets a contour inside another cut a hole. A patch without paint gets no
    // fill of its own and inherits the one round it.
    void AddPatches(const std::vector<Patch>& patches, xml_node parent, const Scope& scope) {
        Set(parent, "fill-rule", "evenodd");
        for (const Patch& patch : patches) {
            xml_node path = parent.append_child("path");
            Set(path, "d", patch.path);
            if (!patch.paint.empty())
                Set(path, "fill", Paint(patch.paint, scope));
        }
    }

    static std::string IdOf(const std::string& href) {
        if (!href.starts_with('#'))
            Fail("href \"{}\" does not start with \"#\"", href);
        return href.substr(1);
    }

    /// A colour, a dither or a reference as plain SVG. What it needs is defined once for each set of swaps and frame.
    std::string Paint(const std::string& paint, const Scope& scope) {
        // A reference may hold a "/" in its id, so it is told apart before the search for a
        // dither.
        const bool isReference = paint.starts_with(URL_START) && paint.ends_with(')');
        if (paint == "currentColor")
            return paint;
        if (!isReference && paint.find('/') == std::string::npos)
            return drawing.Colors().Resolve(paint, scope.swaps);

        // A reference may look different from frame to frame, while a dither depends on its words
        // and the swaps alone, so its frame is always 0 and the frames share it.
        const auto key = std::make_tuple(paint, scope.swaps, isReference ? scope.frame : 0);
        // The id is taken before the definition is drawn, so paints met on the way get other ids,
        // and a definition that leads back to the same key finds it known. The map's iterator
        // stays valid through those insertions.
        const auto [known, isNew] = ids.emplace(key, fmt::format("d{}", ids.size()));
        if (isNew)
            Set(isReference ? Define(Referent(paint), scope) : DefineDither(paint, scope), "id", known->second);
        return fmt::format("url(#{})", known->second);
    }

    // Cuts "url(#sky)" down to "sky".
    xml_node Referent(const std::string& url) const {
        return drawing.Find(url.substr(URL_START.size(), url.size() - URL_START.size() - 1));
    }

    xml_node Define(xml_node element, const Scope& scope) {
        // Bands become a tile the size of their rect. A pattern's content counts from the tile's
        // corner, so for "10 20 30 5" the tile lies at 10, 20 and the content is moved back by as
        // much.
        if (element.name() == std::string_view("bands")) {
            const std::vector<double> rect = ParseNumbers(AttributesAt(element, scope.frame).Get("rect"));
            if (rect.size() != 4)
                Fail("the bands have no rect \"x y w h\"");
            xml_node pattern = DefinePattern({rect[0], rect[1]}, {rect[2], rect[3]});
            xml_node content = pattern.append_child("g");
            Set(content, "transform", fmt::format("translate({} {})", -rect[0], -rect[1]));
            Add(element, content, scope);
            return pattern;
        }
        // Drawn by the same walk as visible elements, inside a holder, as Add returns no node. The
        // first node in it is the one that gets the id.
        const xml_node holder = definitions.append_child("g");
        Add(element, holder, scope);
        const xml_node defined = holder.first_child();
        // SVG would otherwise read the tile's size as a share of the painted shape's box.
        if (defined.name() == std::string_view("pattern") && !defined.attribute("patternUnits"))
            Set(defined, "patternUnits", "userSpaceOnUse");
        return defined;
    }

    xml_node DefineDither(const std::string& paint, const Scope& scope) {
        // "red/blue:25" gives three words; "red/blue" gives two and is mixed at 50 percent. The
        // patches are painted in the same scope, so swaps reach both colours.
        const std::vector<std::string> words = Split(paint, "/:");
        if (words.size() != 2 && words.size() != 3)
            Fail("\"{}\" is not a dither \"a/b\" or \"a/b:percent\"", paint);
        const xml_node pattern = DefinePattern({}, {DITHER_SIZE, DITHER_SIZE});
        AddPatches(DitherPatches(words[0], words[1], words.size() == 3 ? ParseNumber(words[2]) : 50), pattern, scope);
        return pattern;
    }

    // The tiles are laid in user space, so shapes that share a coordinate system share one grid
    // and their patterns meet without a break.
    xml_node DefinePattern(Point origin, Point size) {
        const xml_node pattern = definitions.append_child("pattern");
        Set(pattern, "patternUnits", "userSpaceOnUse");
        Set(pattern, "x", fmt::to_string(origin.x));
        Set(pattern, "y", fmt::to_string(origin.y));
        Set(pattern, "width", fmt::to_string(size.x));
        Set(pattern, "height", fmt::to_string(size.y));
        return pattern;
    }

    const Drawing& drawing;
    const Shot& shot;
    pugi::xml_document output;
    xml_node definitions;
    // From a paint, its swaps and its frame to the id of its definition: d0, d1 and so on.
    std::map<std::tuple<std::string, Swaps, int>, std::string> ids;
};

} // namespace

// A new Composer for each shot, so the ids start again at d0 and nothing carries over.
std::string Compose(const Drawing& drawing, const Shot& shot) {
    return Composer(drawing, shot).Run();
}

} // namespace veyla::baker
