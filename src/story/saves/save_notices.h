#pragma once

#include <string>
#include <string_view>

namespace veyla::story {

/// What the player must be told about the saved game: that saving fails now, and what was lost when a damaged save
/// was read. The chat shows it; the log has the details.
class SaveNotices {
public:
    /// Each is a term of content/terms/<lang>/saves.json.
    static constexpr std::string_view SAVING_FAILS = "Saves/[SAVING_FAILS]";
    /// Something of the save could not be read, and the game goes on without it.
    static constexpr std::string_view PART_LOST = "Saves/[PART_LOST]";
    /// The story's position was lost, and it goes on from the start of a chapter that was kept.
    static constexpr std::string_view POSITION_REBUILT = "Saves/[POSITION_REBUILT]";
    /// Nothing of the story could be recovered. The old files are kept aside.
    static constexpr std::string_view STORY_LOST = "Saves/[STORY_LOST]";

    /// Keeps the gravest loss reported since the last Dismiss.
    static void ReportLoss(std::string_view term);
    /// Follows every save point: shown from the first that fails until one succeeds.
    static void SetSavingFails(bool fails);
    /// The loss has been seen.
    static void DismissLoss();

    static bool IsSavingFailing() { return savingFails; }
    /// Empty when nothing was lost.
    static const std::string& Loss() { return loss; }
    /// Changes with every change of the two, for whoever shows them.
    static int Version() { return version; }
    /// As at launch.
    static void Clear();

private:
    static inline bool savingFails = false;
    static inline std::string loss;
    static inline int version = 0;
};

} // namespace veyla::story
