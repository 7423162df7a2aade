/*
 * Bakes the sources of a content folder into the baked folder and redoes just what is out of date.
 * A manifest keeps, for each source, the version of its kind with the inputs and outputs of its
 * last bake, and a source is skipped while these still hold. The others become jobs that run on
 * several threads, each writing to its own job alone. Back on one thread, the results are merged,
 * stale outputs are removed, and the manifest is saved last.
 */
#include "baker/bake.h"

#include "baker/art/atlas.h"
#include "baker/error.h"
#include "baker/sound/effects.h"
#include "baker/sound/music.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <set>
#include <thread>

namespace veyla::baker {

namespace {

constexpr std::string_view MANIFEST = "manifest.json";

struct Kind {
    std::string_view folder;
    std::string_view extension;
    /// A file of the same name with this extension takes the source's place.
    std::string_view replacedBy;
    /// Raise it when a change to the baker changes what this kind bakes to.
    int version;
    // Called from several threads at once, each time with a workspace of its own.
    void (*bake)(Workspace&, const std::string& source);
};

void CopySource(Workspace& workspace, const std::string& source) {
    workspace.Write(source, workspace.Read(source));
}

// The slowest kinds come first, so that the threads finish together.
constexpr std::array KINDS = {
    Kind{"Sound/Music", ".abc", ".ogg", 4, BakeMusic}, Kind{"Sound/Effects", ".sox", "", 2, BakeEffects},
    Kind{"art", ".svg", ".png", 3, BakePicture},       Kind{"art", ".png", "", 2, BakePicture},
    Kind{"Sound", ".ogg", "", 1, CopySource},
};

struct Entry {
    /// 0 after a failure, so that the source is tried again.
    int version = 0;
    Record record;
};

using Manifest = std::map<std::string, Entry>;

struct Job {
    std::string source;
    const Kind* kind = nullptr;
    Entry entry;
    std::string error;
};

// A missing manifest counts as an empty one. With an empty one everything is baked again, and Tidy
// knows of no old outputs to remove.
Manifest LoadManifest(const fs::path& baked) {
    Manifest manifest;
    try {
        const nlohmann::json json = nlohmann::json::parse(ReadFile(baked / MANIFEST).value_or("{}"));
        for (const auto& item : json.items()) {
            Entry& entry = manifest[item.key()];
            item.value().at("version").get_to(entry.version);
            item.value().at("inputs").get_to(entry.record.inputs);
            item.value().at("outputs").get_to(entry.record.outputs);
        }
    } catch (const nlohmann::json::exception&) {
        return {}; // A bake was cut short while it wrote this: everything is baked again.
    }
    return manifest;
}

void SaveManifest(const fs::path& baked, const Manifest& manifest) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [source, entry] : manifest)
        json[source] = {{"version", entry.version}, {"inputs", entry.record.inputs}, {"outputs", entry.record.outputs}};
    WriteFile(baked / MANIFEST, json.dump());
}

std::set<std::string> FindSources(const fs::path& content, const Kind& kind) {
    std::set<std::string> sources;
    if (!fs::is_directory(content / kind.folder))
        return sources;
    for (const fs::path& path : fs::recursive_directory_iterator(content / kind.folder)) {
        // Files whose names start with an underscore are not sources of their own.
        if (path.extension() != kind.extension || path.filename().string().starts_with('_'))
            continue;
        // The replacing file is picked up by its own kind: with theme.ogg beside theme.abc in
        // Sound/Music, the music is not baked, and the "Sound" kind, which searches subfolders
        // too, copies the .ogg.
        if (kind.replacedBy.empty() || !fs::exists(fs::path(path).replace_extension(kind.replacedBy)))
            sources.insert(path.lexically_relative(content).string());
    }
    return sources;
}

/// Tells whether a record still describes the folders, reading each shared input once.
class Freshness {
public:
    Freshness(fs::path content, fs::path baked) : content(std::move(content)), baked(std::move(baked)) {}

    // Inputs are compared by hash, but outputs just have to exist, so an edited output goes
    // unnoticed.
    bool Holds(const Record& record) {
        return std::ranges::all_of(record.inputs, [&](const auto& in) { return Hash(in.first) == in.second; }) &&
               std::ranges::all_of(record.outputs, [&](const std::string& out) { return fs::exists(baked / out); });
    }

private:
    // The cache has no lock and is never refreshed, so it serves one thread and one pass over the
    // sources, before the jobs run.
    std::uint64_t Hash(const std::string& path) {
        if (!hashes.contains(path))
            hashes[path] = HashOf(ReadFile(content / path));
        return hashes[path];
    }

    fs::path content;
    fs::path baked;
    std::map<std::string, std::uint64_t> hashes;
};

// Turns exceptions into the job's error, because one that left the thread would end the program. A
// PlacedError keeps its message as it is, while others get the source's name in front. The version
// is set after the bake, so a failure leaves it at 0, which no kind uses.
void Run(Job& job, const fs::path& content, const fs::path& baked) {
    Workspace workspace(content, baked);
    try {
        job.kind->bake(workspace, job.source);
        job.entry.version = job.kind->version;
    } catch (const PlacedError& error) {
        job.error = error.what();
    } catch (const std::exception& error) {
        job.error = fmt::format("{}: {}", job.source, error.what());
    }
    // Taken after a failure too, so that outputs already recorded are still known to Tidy and to
    // the next bake.
    job.entry.record = workspace.GetRecord();
}

void RunAll(std::vector<Job>& jobs, const fs::path& content, const fs::path& baked) {
    // Each thread takes the next free index until none is left, so no job runs twice. The counter
    // is declared before the threads and so outlives them; their destructors wait for them, and
    // the jobs are complete on return.
    std::atomic<size_t> next = 0;
    // The hardware count may be reported as 0, hence the minimum of one. Without jobs no thread
    // starts.
    std::vector<std::jthread> threads(std::min<size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (size_t index = next++; index < jobs.size(); index = next++)
                Run(jobs[index], content, baked);
        });
    }
}

/// Removes what no source bakes to any more, and reports what two sources bake to.
void Tidy(const Manifest& before, Manifest& after, const fs::path& baked, BakeReport& report) {
    std::map<std::string, std::string> makers;
    for (auto& [source, entry] : after) {
        for (const std::string& output : entry.record.outputs) {
            const auto [maker, isFirst] = makers.emplace(output, source);
            if (isFirst)
                continue;
            report.errors.push_back(fmt::format("{}: {} is also made by {}", source, output, maker->second));
            // With both versions at 0, both sources are baked again next time, and the clash is
            // reported until it is resolved.
            entry.version = after[maker->second].version = 0;
        }
    }
    for (const auto& [source, entry] : before) {
        for (const std::string& output : entry.record.outputs) {
            // Just files named in the old manifest are removed, so others in the folder stay. An
            // output that has moved to another source has a maker and stays as well.
            if (!makers.contains(output))
                fs::remove(baked / output);
        }
    }
}

} // namespace

BakeReport Bake(const fs::path& content, const fs::path& baked) {
    const Manifest before = LoadManifest(baked);
    Manifest after;
    std::vector<Job> jobs;
    Freshness freshness(content, baked);
    for (const Kind& kind : KINDS) {
        for (const std::string& source : FindSources(content, kind)) {
            const auto known = before.find(source);
            if (known != before.end() && known->second.version == kind.version && freshness.Holds(known->second.record))
                after.insert(*known);
            else
                jobs.push_back({source, &kind, {}, {}});
        }
    }

    RunAll(jobs, content, baked);

    BakeReport report;
    for (const Job& job : jobs) {
        after[job.source] = job.entry;
        if (job.error.empty())
            report.baked.push_back(job.source);
        else
            report.errors.push_back(job.error);
    }
    // This has to come before saving, as it may reset versions.
    Tidy(before, after, baked, report);
    // Without jobs, `after` holds nothing but entries from `before`, so equal sizes mean that
    // nothing changed.
    if (!jobs.empty() || after.size() != before.size())
        SaveManifest(baked, after);
    return report;
}

} // namespace veyla::baker
