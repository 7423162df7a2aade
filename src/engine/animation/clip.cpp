/*
 * Reads clips from their short text forms and works out a track's value at a given moment.
 * ReadClip leads: it reads the frames and tracks, settles the length from them, and places the
 * cues last, because they are measured against that length. The helpers throw BadWords on text
 * they cannot use, and ReadClip and ReadCues call them inside ReadWords with the JSON value
 * concerned. Moments are counted in frames, not seconds.
 */
#include "engine/animation/clip.h"

#include "engine/animation/words.h"

#include <fmt/core.h>

namespace veyla {

namespace {

using Property = Track::Property;

constexpr EnumName<Property> PROPERTIES[] = {
    {"position", Property::POSITION},
    {"x", Property::X},
    {"y", Property::Y},
    {"scale", Property::SCALE},
    {"rotation", Property::ROTATION},
    {"alpha", Property::ALPHA},
    {"active", Property::ACTIVE},
};

// Keeps a mistyped count from filling the memory: "0*1000000" gives 10,000 copies.
constexpr int MAX_REPEATS = 10'000;

// The first set that has the picture wins; the bare name is tried only after all of them.
std::vector<Sprite> FindSequence(std::string_view name, std::span<const std::string> spriteSets) {
    for (const std::string& set : spriteSets)
        if (const std::string path = fmt::format("{}/{}", set, name); Sprite::Exists(path))
            return Sprite::Frames(path);
    if (!Sprite::Exists(name))
        throw BadWords(fmt::format("there is no picture \"{}\"", name));
    return Sprite::Frames(name);
}

/// "3", "0-5" or "5-0".
std::vector<Sprite> PickFrames(std::string_view range, const std::vector<Sprite>& sequence) {
    const auto [from, to] = SplitAt(range, "-");
    const int first = ReadNumber<int>(from);
    const int last = to.empty() ? first : ReadNumber<int>(to);
    if (last < 0 || std::max(first, last) >= std::ssize(sequence))
        throw BadWords(fmt::format("\"{}\" is outside the picture's {} frames", range, sequence.size()));
    // Both ends are included, hence the + 1. "5-2" copies frames 2 to 5 and then turns them round.
    std::vector<Sprite> picked(sequence.begin() + std::min(first, last), sequence.begin() + std::max(first, last) + 1);
    if (last < first)
        std::ranges::reverse(picked);
    return picked;
}

// A word of only these characters is read as frame numbers, so a picture with such a name cannot
// be named here.
bool IsPick(std::string_view word) {
    return word.find_first_not_of("0123456789-*") == word.npos;
}

std::vector<Sprite> ReadFrames(std::string_view text, std::string_view clip, std::span<const std::string> spriteSets) {
    const std::vector<std::string_view> words = SplitTrimmed(text, " ");
    std::vector<Sprite> frames;
    std::string_view picture = clip;
    // "Walk 0-2 5 Idle*2" gives frames 0, 1, 2 and 5 of Walk, then all of Idle twice. A name
    // followed by a pick only chooses the picture; one with its own count, or with no pick after
    // it, stands for the whole picture. Picks before any name refer to the picture called like the
    // clip.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto [subject, repeats] = SplitAt(words[i], "*");
        if (!IsPick(words[i])) {
            picture = subject;
            if (repeats.empty() && i + 1 < words.size() && IsPick(words[i + 1]))
                continue;
        }
        std::vector<Sprite> part = FindSequence(picture, spriteSets);
        if (IsPick(words[i]))
            part = PickFrames(subject, part);
        for (int left = repeats.empty() ? 1 : std::min(ReadNumber<int>(repeats), MAX_REPEATS); left > 0; --left)
            frames.insert(frames.end(), part.begin(), part.end());
    }
    return frames;
}

/// "10: 4,2", "10~ 4,2" or "10! 4,2".
Track::Key ReadKey(std::string_view text) {
    const std::size_t mark = text.find_first_of(":~!");
    if (mark == text.npos)
        throw BadWords(fmt::format("\"{}\" is not a key", text));
    const auto [x, y] = SplitAt(text.substr(mark + 1), ",");
    // A single number fills both parts, so "10: 2" scales evenly in x and y.
    Track::Key key{ReadNumber<float>(text.substr(0, mark)),
                   {ReadNumber<float>(x), ReadNumber<float>(y.empty() ? x : y)}};
    if (text[mark] != ':')
        key.approach = text[mark] == '~' ? Track::Approach::EASED : Track::Approach::JUMP;
    return key;
}

/// The subject is "Path/To/Child.property", or the bare property.
Track ReadTrack(std::string_view subject, std::string_view keys) {
    // The last dot divides, so object names in the path may contain dots. "Arm/Hand.x" gives the
    // path "Arm/Hand" and the property X.
    const std::size_t dot = subject.rfind('.');
    const std::string_view name = dot == subject.npos ? subject : subject.substr(dot + 1);
    const std::optional<Property> property = ParseEnum<Property>(name, PROPERTIES);
    if (!property)
        throw BadWords(fmt::format("\"{}\" is not a property that can be animated", name));

    Track track{std::string(subject.substr(0, dot == subject.npos ? 0 : dot)), *property};
    for (const std::string_view key : SplitTrimmed(keys, ";"))
        track.keys.push_back(ReadKey(key));
    // ValueAt searches by halves and reads the first key unasked, and ReadClip takes the last key
    // as the track's end. Two keys may share a frame.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::frame))
        throw BadWords("a track needs keys, in the order of time");
    return track;
}

/// A cue that lies outside is moved in, since the story may be waiting for it.
float WithinClip(float frame, const Clip& clip, const Json& source) {
    if (frame < 0 || frame > clip.length)
        source.Report(fmt::format("the moment is outside the {} frames of \"{}\"", clip.length, clip.name));
    return std::clamp(frame, 0.0f, clip.length);
}

void ReadCues(const Json& row, Clip& clip) {
    for (const Json& cue : row["cues"].Items()) {
        const Json& moment = cue[std::size_t{0}];
        // A negative moment counts back from the end: -2 in a clip of 12 frames is frame 10. One
        // of -20 would be -8, which is reported and moved to 0.
        const float frame = moment == Json("end") ? clip.length : moment.Float();
        clip.cues.push_back({WithinClip(frame < 0 ? clip.length + frame : frame, clip, cue), cue[1].String(), cue[2]});
    }
    for (const Json::Member& event : row["events"].Members()) {
        ReadWords(event.value, [&] {
            // Events count frames from 1, unlike cues: "1" is the clip's start and "7" is frame 6.
            const float frame = WithinClip(ReadNumber<float>(event.name) - 1, clip, event.value);
            for (const std::string_view name : SplitTrimmed(event.value.String(), " "))
                clip.cues.push_back({frame, std::string(name)});
        });
    }
    // Stable, so that cues of one frame are sent in the order of the data, those from "cues"
    // before those from "events".
    std::ranges::stable_sort(clip.cues, {}, &Cue::frame);
}

} // namespace

// Before the first key its value holds, and after the last key that one's. Between keys at frame 0
// with value 0 and frame 10 with value 4, frame 2.5 gives 1 when even and 0.625 when eased.
Vec2 Track::ValueAt(float frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || next->approach == Approach::JUMP || property == Property::ACTIVE)
        return last.value;
    // The next key lies strictly after the frame and the last one does not, so the divisor is
    // above 0 even where two keys share a frame.
    const float share = (frame - last.frame) / (next->frame - last.frame);
    return Lerp(last.value, next->value,
                next->approach == Approach::EASED ? glm::smoothstep(0.0f, 1.0f, share) : share);
}

Clip Clip::Of(std::string_view sprite, float framesPerSecond, bool loop) {
    Clip clip{.name = std::string(sprite), .frames = Sprite::Frames(sprite), .framesPerSecond = framesPerSecond};
    clip.length = static_cast<float>(clip.frames.size());
    clip.loop = loop;
    return clip;
}

float ReadFramesPerSecond(const Json& value, float fallback) {
    const float rate = value.Float(fallback);
    // Not-a-number fails both comparisons and so is reported too. Clip::Seconds divides by the
    // rate, which is why 0 is refused.
    if (rate > 0 && rate <= Clip::MOST_FRAMES_PER_SECOND)
        return rate;
    value.Report(fmt::format("the frames a second must be above 0 and at most {}", Clip::MOST_FRAMES_PER_SECOND));
    return fallback;
}

Clip ReadClip(std::string_view name, const Json& row, std::span<const std::string> spriteSets) {
    Clip clip{.name = std::string(name), .loop = row["loop"].Bool()};
    clip.framesPerSecond = ReadFramesPerSecond(row["fps"], clip.framesPerSecond);

    const Json& frames = row["frames"];
    // A row without "frames" uses the clip's name as the text; a fault is then reported on the
    // row, as there is no value of its own to point to.
    ReadWords(frames.IsNull() ? row : frames, [&] { clip.frames = ReadFrames(frames.String(name), name, spriteSets); });
    clip.length = static_cast<float>(clip.frames.size());
    for (const Json::Member& track : row["tracks"].Members())
        ReadWords(track.value, [&] { clip.tracks.push_back(ReadTrack(track.name, track.value.String())); });
    // With 6 pictures and a track whose last key is at 10, the length is 10. A "length" in the row
    // overrides that, even with a shorter one, and a negative one becomes 0.
    for (const Track& track : clip.tracks)
        clip.length = std::max(clip.length, track.keys.back().frame);
    clip.length = std::max(0.0f, row["length"].Float(clip.length));

    ReadCues(row, clip);
    return clip;
}

} // namespace veyla
