/*
 * Works out where and when an element is drawn at a frame. CopiesOf gives an offset and a local
 * frame for each visible copy, AttributesAt gives the attribute values at a frame, and TransformOf
 * turns a part's pose into an SVG transform. Even scatter draws from a seeded generator, so the
 * same input gives the same result.
 */
#include "baker/art/placement.h"

#include "baker/art/timeline.h"
#include "baker/error.h"

#include <cmath>
#include <random>

namespace veyla::baker {

namespace {

constexpr std::string_view KEY_PREFIX = "key-";

/// Their digits belong to names, so keys do not blend them.
const std::set<std::string, std::less<>> NAMING_ATTRIBUTES = {"fill",    "stroke", "stop-color", "href",   "swap",
                                                              "outline", "colors", "light",      "shade",  "edge",
                                                              "legend",  "mask",   "clip-path",  "variant"};

/// Applies each "n x,y" of a list to all the offsets so far.
template <typename Step>
std::vector<Point> Multiply(std::vector<Point> offsets, const std::string& list, Step step) {
    const std::vector<std::string> words = Split(list, LIST_SEPARATORS);
    if (words.size() % 3 != 0)
        Fail("\"{}\" is not \"count x,y\"", list);
    // Each entry multiplies what came before: "3 4,0 2 0,5" first gives x 0, 4 and 8, then that
    // row at y 0 and 5, six offsets in all. An empty list changes nothing.
    for (size_t at = 0; at < words.size(); at += 3) {
        const int count = ParseCount(words[at]);
        const Point size{ParseNumber(words[at + 1]), ParseNumber(words[at + 2])};
        std::vector<Point> multiplied;
        for (int index = 0; index < count; ++index) {
            // One step serves the whole group, so scatter moves a repeated pattern as a unit.
            const Point by = step(index, size);
            for (const Point offset : offsets)
                multiplied.push_back({offset.x + by.x, offset.y + by.y});
        }
        offsets = std::move(multiplied);
    }
    return offsets;
}

std::vector<Point> OffsetsOf(pugi::xml_node element) {
    const auto stepped = [](int index, Point step) { return Point{step.x * index, step.y * index}; };
    std::vector<Point> offsets = Multiply({Point{}}, element.attribute("repeat").value(), stepped);
    if (!element.attribute("scatter"))
        return offsets;

    std::mt19937 random(element.attribute("seed").as_uint(1));
    // The standard fixes this generator's numbers, while those of its distributions may differ
    // between libraries. A size of 8 gives whole offsets from 0 to 7, and 8 only at the
    // generator's maximum.
    const auto within = [&](double size) { return std::trunc(size * static_cast<double>(random()) / random.max()); };
    const auto scattered = [&](int, Point size) { return Point{within(size.x), within(size.y)}; };
    return Multiply(offsets, element.attribute("scatter").value(), scattered);
}

} // namespace

std::vector<Copy> CopiesOf(pugi::xml_node element, int frame) {
    const int cycle = element.attribute("cycle") ? ParseCount(element.attribute("cycle").value()) : 0;
    // The second modulo lifts negative times: with a cycle of 4, time -1 becomes 3.
    const auto cycled = [cycle](int time) { return cycle ? (time % cycle + cycle) % cycle : time; };
    const double stagger = ParseNumber(element.attribute("stagger").as_string("0"));
    const int delay = static_cast<int>(ParseNumber(element.attribute("delay").as_string("0")));
    const pugi::xml_attribute show = element.attribute("show");

    std::vector<Copy> copies;
    int index = 0;
    for (const Point offset : OffsetsOf(element)) {
        // Later copies lag behind: a stagger of 1.5 holds them back by 0, 1, 3 and 4 frames.
        // Hidden copies count too, so the others keep their lag.
        const int time = frame - static_cast<int>(stagger * index++);
        // The delay plays no part in this test; it shifts only the frame handed to the copy.
        if (!show || IsInRanges(show.value(), cycled(time)))
            copies.push_back({offset, cycled(time - delay)});
    }
    return copies;
}

Attributes AttributesAt(pugi::xml_node element, int frame) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        std::string name = attribute.name();
        if (name.starts_with(KEY_PREFIX)) {
            name.erase(0, KEY_PREFIX.size());
            // Assignment here and emplace below let the key win over a plain attribute of the same
            // name, whichever comes first.
            attributes[name] = ValueAt(attribute.value(), frame, !NAMING_ATTRIBUTES.contains(name));
        } else {
            attributes.emplace(name, attribute.value());
        }
    }
    return attributes;
}

std::string TransformOf(const PartPose& pose, Point pivot) {
    std::string transform;
    if (pose.move.x != 0 || pose.move.y != 0)
        transform += fmt::format("translate({} {}) ", std::round(pose.move.x), std::round(pose.move.y));
    if (pose.turn != 0 || pose.scale.x != 1 || pose.scale.y != 1) {
        // SVG applies the list from the right, so the pivot stays in place. With pivot 8,8 and
        // scale 2, the point 10,8 goes to 2,0, then 4,0, then 12,8.
        transform += fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {}) ", pivot.x, pivot.y,
                                 pose.turn, pose.scale.x, pose.scale.y, -pivot.x, -pivot.y);
    }
    return transform;
}

} // namespace veyla::baker
