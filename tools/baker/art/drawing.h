#pragma once

#include "baker/art/palette.h"
#include "baker/art/poses.h"
#include "baker/error.h"
#include "baker/workspace.h"

#include <pugixml.hpp>

#include <list>

namespace veyla::baker {

/// A picture's source, with the files that it includes and the palette.
class Drawing {
public:
    Drawing(Workspace& workspace, const std::string& path);

    pugi::xml_node Root() const { return files.front().document.document_element(); }
    const Palette& Colors() const { return palette; }
    const Skeleton& Parts() const { return skeleton; }
    /// Throws when there is no such element.
    pugi::xml_node Find(const std::string& id) const;
    /// The error with the file and the line of the element.
    PlacedError Place(pugi::xml_node element, const BakeError& error) const;

private:
    struct File {
        std::string path;
        std::string text;
        pugi::xml_document document;

        int LineAt(std::ptrdiff_t offset) const;
    };

    void Load(Workspace& workspace, const std::string& path);

    Palette palette;
    std::list<File> files;
    std::map<std::string, pugi::xml_node> elements;
    Skeleton skeleton{{WHOLE_FIGURE, {}}};
};

} // namespace veyla::baker
