/*
 * Turns the rows of a text table into clips, each a list with one pose per frame. Rows are taken
 * in order: a pose row is flattened to plain settings and kept under its name, while a clip row is
 * cut into timed steps whose poses are then blended into frames. Names are looked up as a row is
 * read, so a pose, or a clip to be reversed, has to stand above the row that uses it. Included
 * tables share the same names.
 */
#include "baker/art/poses.h"

#include "baker/art/timeline.h"
#include "baker/error.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace veyla::baker {

namespace {

// A word that holds one of these is a setting, such as "arm=10"; a word without is the name of a
// pose. The first mark ends the part's name.
constexpr std::string_view SETTING_MARKS = "=@*:%^";
constexpr std::string_view TIMING_MARKS = ">~|";
constexpr char EASED = '~';
constexpr char HOLD = '|';

using Words = std::vector<std::string>;

/// A pose of a clip and the timing that follows it.
struct Step {
    Pose pose;
    char timing = HOLD;
    int frames = 1;
};

Point Blend(Point from, Point to, double t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// A part that only one side names is blended with the default PartPose. Order and variant are not
// blended: they stay those of `from` until the next step begins.
Pose Blend(Pose from, Pose to, double t) {
    for (const auto& named : to)
        from.try_emplace(named.first);
    for (auto& [name, part] : from) {
        // This may insert a default part, which is why `to` is a copy.
        const PartPose& target = to[name];
        part.move = Blend(part.move, target.move, t);
        part.turn = std::lerp(part.turn, target.turn, t);
        part.scale = Blend(part.scale, target.scale, t);
        part.opacity = std::lerp(part.opacity, target.opacity, t);
    }
    return from;
}

// The last step leads back to the first, so that a clip can loop. Within a step t stops short of
// 1, because the next step opens with the pose it leads to: "a >4 b" gives a at 0, 0.25, 0.5 and
// 0.75 of the way, then b for one frame.
std::vector<Pose> FramesOf(const std::vector<Step>& steps) {
    std::vector<Pose> frames;
    for (size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        const Pose& next = steps[(index + 1) % steps.size()].pose;
        for (int frame = 0; frame < step.frames; ++frame) {
            const double t = step.timing == HOLD ? 0 : static_cast<double>(frame) / step.frames;
            frames.push_back(Blend(step.pose, next, step.timing == EASED ? Ease(t) : t));
        }
    }
    return frames;
}

class Table {
public:
    Table(Workspace& workspace, const Skeleton& skeleton) : workspace(workspace), skeleton(skeleton) {}

    /// Each file is read once.
    void Include(const std::string& file) {
        // The name goes in before the file is read, so tables that include each other do not
        // recurse without end.
        if (!files.insert(file).second)
            return;
        for (const Row& row : SplitRows(workspace.Read(file))) {
            try {
                Add(row);
            } catch (const BakeError& error) {
                throw PlacedError(file, row.line, error);
            }
        }
    }

    std::vector<Clip> clips;

private:
    void Add(const Row& row) {
        Words words;
        for (const Words& line : row.lines)
            words.insert(words.end(), line.begin(), line.end());
        if (words.size() == 2 && words[0] == "include")
            return Include("art/" + words[1]);
        if (words.size() < 2 || (words[0] != "pose" && words[0] != "clip"))
            Fail("a row starts with \"pose NAME\" or \"clip NAME\"");

        const std::string name = ParseName(words[1]);
        const auto rest = std::span<const std::string>(words).subspan(2);
        if (words[0] == "pose" ? poses.contains(name) : FindClip(name) != nullptr)
            Fail("there is already a {} \"{}\"", words[0], name);
        if (words[0] == "pose")
            AddPose(name, rest);
        else if (rest.size() == 2 && rest[0] == "reverse")
            clips.push_back({name, Reversed(rest[1])});
        else
            clips.push_back({name, FramesOf(StepsOf(rest))});
    }

    void AddPose(const std::string& name, std::span<const std::string> words) {
        Words settings = Expand(words);
        Evaluate(settings); // So that a slip is reported on this row, not on the rows that use it.
        // Settings are kept rather than the evaluated pose, since a PartPose cannot tell a default
        // from a value that was set, and combining poses would then reset properties that a row
        // never named.
        poses[name] = std::move(settings);
    }

    const Clip* FindClip(const std::string& name) const {
        const auto clip = std::ranges::find(clips, name, &Clip::name);
        return clip == clips.end() ? nullptr : &*clip;
    }

    std::vector<Pose> Reversed(const std::string& name) const {
        const Clip* clip = FindClip(name);
        if (!clip)
            Fail("unknown clip \"{}\"", name);
        return {clip->frames.rbegin(), clip->frames.rend()};
    }

    // Words gather into a pose until a timing closes it. "a |3 ~4 b" becomes a held for 3 frames,
    // a eased towards b over 4, and b for 1.
    std::vector<Step> StepsOf(std::span<const std::string> words) const {
        std::vector<Step> steps;
        Words pose;
        for (const std::string& word : words) {
            if (TIMING_MARKS.find(word[0]) == std::string_view::npos) {
                pose.push_back(word);
                continue;
            }
            // Two timings in a row hold a pose and then move on from it.
            Pose start = pose.empty() && !steps.empty() ? steps.back().pose : Evaluate(Expand(pose));
            steps.push_back({std::move(start), word[0], ParseCount(word.substr(1))});
            pose.clear();
        }
        // A pose with no timing is held for one frame, and a clip with no words still gets one
        // frame, with an empty pose.
        if (!pose.empty() || steps.empty())
            steps.push_back({Evaluate(Expand(pose))});
        return steps;
    }

    /// Replaces the names of poses by their settings.
    Words Expand(std::span<const std::string> words) const {
        Words settings;
        for (const std::string& word : words) {
            if (word.find_first_of(SETTING_MARKS) != std::string::npos)
                settings.push_back(word);
            else if (const auto pose = poses.find(word); pose != poses.end())
                settings.insert(settings.end(), pose->second.begin(), pose->second.end());
            else
                Fail("unknown pose \"{}\"", word);
        }
        return settings;
    }

    // Settings apply from left to right and set one property each, so "arm=10 arm=20" leaves a
    // turn of 20 and keeps an earlier move of the arm.
    Pose Evaluate(const Words& settings) const {
        Pose pose;
        for (const std::string& setting : settings) {
            const size_t mark = setting.find_first_of(SETTING_MARKS);
            const std::string name = setting.substr(0, mark);
            if (!skeleton.contains(name))
                Fail("unknown part \"{}\"", name);
            Apply(name, setting[mark], setting.substr(mark + 1), pose[name]);
        }
        return pose;
    }

    // The last two branches take ':', the one mark not tested for. Evaluate has already found the
    // part, so `at` does not throw.
    void Apply(const std::string& name, char mark, const std::string& value, PartPose& part) const {
        if (mark == '=')
            part.turn = ParseNumber(value);
        else if (mark == '@')
            part.move = ParsePoint(value);
        else if (mark == '*')
            part.scale = ParseScale(value);
        else if (mark == '%')
            part.opacity = ParseNumber(value);
        else if (mark == '^')
            part.order = ParseNumber(value);
        else if (value == HIDDEN_VARIANT || value == SHOWN_VARIANT || skeleton.at(name).contains(value))
            part.variant = value;
        else
            Fail("part \"{}\" has no variant \"{}\"", name, value);
    }

    Workspace& workspace;
    const Skeleton& skeleton;
    std::set<std::string> files;
    std::map<std::string, Words> poses;
};

} // namespace

std::vector<Clip> ReadClips(Workspace& workspace, const std::string& file, const Skeleton& skeleton) {
    Table table(workspace, skeleton);
    table.Include(file);
    return std::move(table.clips);
}

} // namespace veyla::baker
