/*
 * Bakes a content folder or, with `--preview`, draws one picture's contact sheet, and turns the
 * outcome into the process's exit code. The command line decides between the two paths, and the
 * extra options of one are refused with the other. Faults that a bake collects come back in its
 * report, while an exception from either path ends the run in `main` with one line on stderr.
 */
#include "baker/art/preview.h"
#include "baker/bake.h"
#include "baker/sound/table.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace veyla::baker;

namespace {

int BakeFolder(const fs::path& content, const fs::path& baked, const std::string& table) {
    const BakeReport report = Bake(content, baked);
    if (!report.baked.empty())
        fmt::print("Sources baked: {}\n", report.baked.size());
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    // The table is measured from the baked files, so it is written only after a bake without
    // errors.
    if (!report.errors.empty())
        return EXIT_FAILURE;
    if (!table.empty())
        WriteFile(table, SoundTable(content, baked));
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    std::string from;
    std::string to;
    std::string table;
    bool preview = false;
    PreviewSettings settings;

    CLI::App app("Bakes the game's pictures and sounds from their sources. See docs/content.md.");
    app.add_option("from", from, "The content folder, or the picture to preview")->required()->check(CLI::ExistingPath);
    app.add_option("to", to, "The baked folder, or the preview's PNG file")->required();
    CLI::Option* previewing = app.add_flag("--preview", preview, "Write an enlarged contact sheet of one picture");
    app.add_option("--only", settings.only, "The sprites or clips to show")->delimiter(',')->needs(previewing);
    app.add_option("--every", settings.every, "Show every Nth frame")->check(CLI::Range(1, 1000))->needs(previewing);
    app.add_option("--zoom", settings.zoom, "Screen pixels to an art pixel")
        ->check(CLI::Range(1, 32))
        ->needs(previewing);
    app.add_option("--sound-table", table, "Then write the measured figures of the baked sound to this Markdown file")
        ->excludes(previewing);
    // Returns from `Run` at once on `--help` or a bad argument, so the code below sees only values
    // that passed the checks.
    CLI11_PARSE(app, argc, argv);

    if (!preview)
        return BakeFolder(from, to, table);
    WritePreview(from, to, settings);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
