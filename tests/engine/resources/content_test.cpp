/*
 * Checks how files are found across content folders, how tables and translated terms are built on
 * them, and how preferences reach the disk. The calls are static and work on the Content, Terms or
 * Preferences object that the test has alive, so that object must be created first. Files are
 * written to temporary folders, often after the Content object exists, since it looks for them
 * only when asked.
 */
#include "engine/resources/content.h"
#include "engine/resources/preferences.h"
#include "engine/resources/terms.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

#include <filesystem>

namespace veyla {
namespace {

class ContentTest : public testing::Test {
protected:
    LoggedErrors errors;
    // Must stay above the content, whose folders are taken from it. The mod's folder is named
    // first and therefore wins over the game's.
    TempFolder root;
    Content content{{root.PathOf("mod"), root.PathOf("game/")}};
};

TEST_F(ContentTest, TheFirstFolderWinsAndListsAreMerged) {
    root.Write("mod/data/a.json", "1");
    root.Write("game/data/a.json", "2");
    root.Write("game/data/b.json", "3");
    root.Write("game/data/notes.txt", "");
    root.Write("game/data/deep/c.json", "4");

    EXPECT_EQ(Content::Read("data/a.json"), "1");
    EXPECT_EQ(Content::Read("data/b.json"), "3");
    // The file found in both folders is listed once, while the text file and the one a folder
    // deeper are left out.
    EXPECT_EQ(Content::List("data", ".json"), (std::vector<std::string>{"data/a.json", "data/b.json"}));
    EXPECT_EQ(Content::ListTree("data", ".json").back(), "data/deep/c.json");
    EXPECT_FALSE(Content::Exists("data"));
}

TEST_F(ContentTest, NothingOutsideTheFoldersIsFound) {
    root.Write("secret.txt", "x");
    root.Write("game/data/a.json", "1");

    // The secret file does exist at the first three places, so they must be refused rather than
    // merely not found. The last name has a null inside: cut off there, as C functions would, it
    // would name a.json, which exists.
    for (const std::string& name : {std::string("../secret.txt"), std::string("data/../../secret.txt"),
                                    root.PathOf("secret.txt"), std::string("data/a.json\0.png", 16)}) {
        EXPECT_FALSE(Content::Read(name)) << name;
    }
    EXPECT_TRUE(Content::List("..").empty());
}

TEST_F(ContentTest, ATableIsReadOnceAndAMissingOneReportedOnce) {
    root.Write("game/levels.json", "[4, 5]");
    int reads = 0;
    // Counts its own calls. The second Load() must hand out the result it kept, without running
    // this again.
    const auto read = [&reads](const Json& table) { return ++reads, table.Ints(); };

    Content::Load("levels.json", read);
    EXPECT_EQ(Content::Load("levels.json", read), (std::vector{4, 5}));
    EXPECT_EQ(reads, 1);

    Content::Table("missing.json");
    EXPECT_TRUE(Content::Table("missing.json").IsNull());
    EXPECT_EQ(errors.Take("missing.json"), 1U);
}

TEST_F(ContentTest, TermsOverrideOneByOneAndFallBackToEnglish) {
    root.Write("game/terms/en/ui.json", R"({"yes": "Yes", "no": "No", "back": "Back"})");
    root.Write("game/terms/es/ui.json", R"({"yes": "Sí", "no": "No.", "back": ""})");
    // Overrides a single term: "no" comes from the mod, while "yes" still comes from the game's
    // Spanish file. The blank "back" there counts as untranslated and gives the English word.
    root.Write("mod/terms/es/ui.json", R"({"no": "Nunca"})");
    Terms terms;
    int changes = 0;
    Terms::LanguageChanged().Connect(&terms, [&changes] { ++changes; });
    EXPECT_EQ(Terms::Translate("yes"), "Yes");

    Terms::SetLanguage("es");
    // Setting the language that is already set must not announce a change.
    Terms::SetLanguage("es");

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Terms::Translate("yes"), "Sí");
    EXPECT_EQ(Terms::Translate("no"), "Nunca");
    EXPECT_EQ(Terms::Translate("back"), "Back");
    EXPECT_EQ(Terms::Translate("Is anyone there?"), "");
    EXPECT_EQ(Terms::TranslateOrKeep("Is anyone there?"), "Is anyone there?");
}

TEST(Terms, KnowsTheLanguageOfALocale) {
    // The encoding after the dot and the variant after the at sign are dropped. Chinese alone
    // keeps a distinction, as both TW and Hant lead to zh-tw.
    const std::map<std::string, std::string> cases{{"", "en"},
                                                   {"C.UTF-8", "en"},
                                                   {"ja_JP.UTF-8", "ja"},
                                                   {"zh_CN", "zh"},
                                                   {"zh_TW.UTF-8", "zh-tw"},
                                                   {"zh-Hant-HK", "zh-tw"},
                                                   {"ca_ES@valencia", "ca"}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Terms::LanguageOfLocale(locale), language) << locale;
    }
}

TEST(Preferences, AreWrittenAtPauseAndQuit) {
    const LoggedErrors errors;
    const TempFolder folder;
    {
        Engine engine({.dataFolder = folder.Path()});
        Preferences::SetInt("verified", 1);
        // Setting a value changes only the memory; the pause is what writes the file.
        EXPECT_FALSE(folder.Read("preferences.json"));
        engine.SetPaused(true);
        EXPECT_TRUE(folder.Read("preferences.json"));
        // Set after the pause, so only the engine's end, at the close of this block, can save it.
        Preferences::SetString("name", "薇拉");
    }
    const Preferences reloaded(folder.Path());
    EXPECT_EQ(Preferences::GetInt("verified"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "薇拉");
    // The stored value is text, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
}

TEST(Preferences, KeepEveryDamagedFileAndRetryAFailedFlush) {
    LoggedErrors errors;
    const TempFolder folder;
    // This name is already taken, so the newly damaged file must be put aside under the next one,
    // damaged2, and the older copy kept.
    folder.Write("preferences.json.damaged", "older");
    folder.Write("preferences.json", "{\"verified\": ");
    const Preferences store(folder.Path());
    EXPECT_EQ(errors.Take("preferences.json"), 1U);
    EXPECT_EQ(folder.Read("preferences.json.damaged"), "older");
    EXPECT_EQ(folder.Read("preferences.json.damaged2"), "{\"verified\": ");

    // A directory in the place of the temporary file makes the write fail before the real file is
    // touched.
    std::filesystem::create_directory(folder.PathOf("preferences.json.new"));
    Preferences::SetInt("Gold", 3);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(errors.Take("Could not write"), 1U);

    std::filesystem::remove(folder.PathOf("preferences.json.new"));
    // Nothing was set since the failure, so the store must have remembered that Gold is still
    // unsaved.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(folder.Read("preferences.json"), "{\n  \"Gold\": 3\n}\n");
}

} // namespace
} // namespace veyla
