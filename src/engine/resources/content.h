#pragma once

#include "engine/core/service.h"
#include "engine/resources/json.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace veyla {

/// Finds the game's resources in an ordered list of folders; the first folder that has a name wins.
///
/// A name is a relative path with forward slashes and its extension, such as "StoryScripts/Chapter1.json".
/// Names that are absolute or hold ".." are never found, so one taken from a script or a save is safe to pass.
class Content : public Service<Content> {
public:
    explicit Content(std::vector<std::string> folders);

    static const std::vector<std::string>& Folders();

    /// The path of the file, for libraries that open files themselves. A miss is not logged.
    static std::optional<std::string> Find(std::string_view name);
    /// The paths of the file in every folder that has it, the winning one first.
    static std::vector<std::string> FindAll(std::string_view name);
    static bool Exists(std::string_view name);
    /// The bytes of the file. A miss is not logged.
    static std::optional<std::string> Read(std::string_view name);
    /// The names ("folder/file.ext") of the files directly in `folder` that end in `suffix`, gathered from all
    /// content folders, sorted and without repeats.
    static std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});
    /// Like `List`, including the files of all folders below.
    static std::vector<std::string> ListTree(std::string_view folder, std::string_view suffix = {});

    /// Parses a JSON file anew. A missing or bad one is logged as an error and gives null.
    static Json ReadJson(std::string_view name);
    /// Like `ReadJson`, but parsed once and kept until the game ends.
    static const Json& Table(std::string_view name);

    /// The record that `read` makes of a JSON file, made once for each name and type and kept until the game ends:
    ///
    ///     const Levels& levels = Content::Load("data/levels.json", ReadLevels);
    template <typename Reader>
    static const auto& Load(std::string_view name, Reader read) {
        using Record = std::decay_t<std::invoke_result_t<Reader&, const Json&>>;
        std::shared_ptr<const void>& slot = RecordSlot(name, typeid(Record));
        if (!slot) {
            slot = std::make_shared<const Record>(read(Table(name)));
        }
        return *static_cast<const Record*>(slot.get());
    }

private:
    static std::shared_ptr<const void>& RecordSlot(std::string_view name, std::type_index type);

    std::vector<std::string> folders;
    std::map<std::string, Json, std::less<>> tables;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> records;
};

} // namespace veyla
