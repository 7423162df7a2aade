/*
 * Loads a picture and the files it includes, and indexes their elements by id, so that later
 * lookups see one drawing. The constructor does all the reading; from then on the handles in the
 * index point into the documents that the file list owns. Place turns such a handle back into a
 * file and a line.
 */
#include "baker/art/drawing.h"

#include <algorithm>

namespace veyla::baker {

Drawing::Drawing(Workspace& workspace, const std::string& path) : palette(workspace.Read("art/palette.json")) {
    Load(workspace, path);
}

pugi::xml_node Drawing::Find(const std::string& id) const {
    const auto element = elements.find(id);
    if (element == elements.end())
        Fail("nothing has the id \"{}\"", id);
    return element->second;
}

PlacedError Drawing::Place(pugi::xml_node element, const BakeError& error) const {
    // A node's root is its document, which tells the files apart, so the element has to come from
    // this drawing.
    const auto file = std::ranges::find_if(files, [&](const File& each) { return each.document == element.root(); });
    return {file->path, file->LineAt(element.offset_debug()), error};
}

int Drawing::File::LineAt(std::ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

void Drawing::Load(Workspace& workspace, const std::string& path) {
    // A file is listed before its includes load, so files that include each other stop here
    // instead of recursing forever.
    if (std::ranges::find(files, path, &File::path) != files.end())
        return;
    File& file = files.emplace_back();
    file.path = path;
    file.text = workspace.Read(path);
    if (const pugi::xml_parse_result result = file.document.load_string(file.text.c_str()); !result)
        throw PlacedError(path, file.LineAt(result.offset), BakeError(result.description()));

    // The first element with an id keeps it, so a file's ids win over those of its includes.
    for (const pugi::xpath_node& found : file.document.select_nodes("//*[@id and not(self::variant)]"))
        elements.emplace(found.node().attribute("id").value(), found.node());
    for (const pugi::xpath_node& found : file.document.select_nodes("//part")) {
        std::set<std::string>& variants = skeleton[found.node().attribute("id").value()];
        for (const pugi::xml_node variant : found.node().children("variant"))
            variants.insert(variant.attribute("id").value());
    }
    for (const pugi::xpath_node& found : file.document.select_nodes("//include"))
        Load(workspace, std::string("art/") + found.node().attribute("href").value());
}

} // namespace veyla::baker
