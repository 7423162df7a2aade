/*
 * Checks how ParseOptions joins the command line, the settings file and the defaults for two kinds
 * of program, and how PrepareFolders checks and locks folders. The fixture points the XDG folders
 * into a temporary one, so the tests depend on neither the settings nor the saves of whoever runs
 * them. Mistakes are expected as an OptionError whose message names the offending word.
 */
#include "app/options.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace veyla::app {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class OptionsTest : public testing::Test {
protected:
    OptionsTest() {
        // `home` is declared further down but already exists here, since members are built before
        // the constructor's body runs. The last argument, 1, replaces a value that is already set;
        // with 0 the user's own folder would stay in force.
        setenv("XDG_CONFIG_HOME", home.PathOf("config").c_str(), 1);
        setenv("XDG_DATA_HOME", home.PathOf("data").c_str(), 1);
    }

    static Options Parse(ProgramKind program, std::vector<const char*> arguments) {
        // Stands in for the program's name, which comes first in a real argument list.
        arguments.insert(arguments.begin(), "veyla");
        return ParseOptions(program, static_cast<int>(arguments.size()), arguments.data()).value();
    }

    TempFolder home;
};

TEST_F(OptionsTest, OnlyTheGameAsksTheNetworkForTheTimeByDefault) {
    EXPECT_EQ(Parse(ProgramKind::GAME, {}).timeServer, "pool.ntp.org");
    // The word "none" switches the server off and is read as an empty text, the same state that
    // the walk player starts in.
    EXPECT_EQ(Parse(ProgramKind::GAME, {"--time-server", "none"}).timeServer, "");
    // The walk player insists on a file argument, so tests that are not about the file pass "-"
    // for it.
    EXPECT_EQ(Parse(ProgramKind::WALK_PLAYER, {"-"}).timeServer, "");
    EXPECT_EQ(Parse(ProgramKind::GAME, {}).dataDir, home.PathOf("data/veyla"));
}

TEST_F(OptionsTest, AWalksOptionsAreRead) {
    const Options options =
        Parse(ProgramKind::WALK_PLAYER, {"--size", "1920x1080", "--platform", "xbox", "--seed", "7", "--now",
                                         "2030-01-02T10:00:00Z", "--content", "a", "--content", "b", "first.walk"});
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(1920, 1080));
    EXPECT_EQ(options.platform, PlatformChoice::XBOX);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.now, std::chrono::sys_days(2030y / 1 / 2) + 10h);
    // `--content` may be repeated: the folders add up, in the order given, instead of the last one
    // winning.
    EXPECT_EQ(options.contentDirs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(options.walkFile, "first.walk");
}

TEST_F(OptionsTest, TheCommandLineWinsOverTheSettingsFile) {
    home.Write("config/veyla/settings.ini", "size = 640x360\nfullscreen = true\nlog-level = info\n");
    // Only the size is given in both places, so 800 replaces the file's 640, while fullscreen and
    // the log level still come from the file.
    const Options options = Parse(ProgramKind::GAME, {"--size", "800x450"});
    EXPECT_EQ(options.width, 800);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.logLevel, LogLevel::INFO);

    // The same file lies in the same place, yet the walk player keeps its default width of 1280.
    // It reads settings only when `--settings` names them, which then gives 640.
    EXPECT_EQ(Parse(ProgramKind::WALK_PLAYER, {"-"}).width, 1280);
    const std::string file = home.PathOf("config/veyla/settings.ini");
    EXPECT_EQ(Parse(ProgramKind::WALK_PLAYER, {"--settings", file.c_str(), "-"}).width, 640);
}

TEST_F(OptionsTest, AMistakeGivesOneLineThatNamesIt) {
    home.Write("typo.ini", "sise = 640x360\n");
    const std::string typo = home.PathOf("typo.ini");
    // Each case pairs arguments with a word that the message must contain: the option, or the bad
    // value, file or key. Some values are well formed and still refused: "nan" is a number to many
    // parsers, 10x10 is a proper size, and 2430-01-02 is a real date, while 30 February is not.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"--colour"}, "--colour"},
        {{"--size", "1280"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"--dpi", "many"}, "--dpi"},
        {{"--dpi", "nan"}, "--dpi"},
        {{"--platform", "toaster"}, "toaster"},
        {{"--seed", "x"}, "--seed"},
        {{"--log-level", "loud"}, "loud"},
        {{"--time-server", "host:0"}, "--time-server"},
        {{"--web-server", "file:///etc"}, "--web-server"},
        {{"--now", "2030-02-30T10:00:00Z"}, "--now"},
        {{"--now", "2430-01-02T10:00:00Z"}, "--now"},
        {{"--settings", "/no/such.ini"}, "/no/such.ini"},
        {{"--settings", typo.c_str()}, "sise"},
    };
    // Each case is copied, because the list is const and "-" is inserted into the arguments. With
    // the file given, a missing file cannot be the error that is caught.
    for (auto mistake : cases) {
        mistake.first.insert(mistake.first.begin(), "-");
        EXPECT_THAT([&] { Parse(ProgramKind::WALK_PLAYER, mistake.first); },
                    ThrowsMessage<OptionError>(AllOf(HasSubstr(mistake.second), Not(HasSubstr("\n")))));
    }
    // With two mistakes at once, the unknown option is reported and not the missing file, which
    // has its own check below.
    EXPECT_THAT([] { Parse(ProgramKind::WALK_PLAYER, {"--colour"}); },
                ThrowsMessage<OptionError>(HasSubstr("--colour")));
    EXPECT_THAT([] { Parse(ProgramKind::WALK_PLAYER, {}); }, ThrowsMessage<OptionError>(HasSubstr("FILE")));
}

TEST_F(OptionsTest, UnusableFoldersAreRefused) {
    home.Write("file", "");
    // Neither "new" nor "saves" exists yet, so missing parents must be created. The next two paths
    // fail because a plain file stands at the folder's place, or at its parent's.
    EXPECT_NO_THROW(DataFolderLock held = PrepareFolders({.dataDir = home.PathOf("new/saves")}));
    EXPECT_THROW(DataFolderLock held = PrepareFolders({.dataDir = home.PathOf("file")}), OptionError);
    EXPECT_THROW(DataFolderLock held = PrepareFolders({.dataDir = home.PathOf("file/saves")}), OptionError);
    // The data folder is usable here, so the refusal can only come from the absent content folder.
    EXPECT_THROW(DataFolderLock held = PrepareFolders({.dataDir = home.Path(), .contentDirs = {home.PathOf("absent")}}),
                 OptionError);
}

TEST_F(OptionsTest, OnlyOneCopyOfTheGameHoldsADataFolderAtATime) {
    const Options options{.dataDir = home.PathOf("saves")};
    {
        // The lock lasts as long as this object. It needs a name, as a temporary would release the
        // folder at the end of the statement.
        const DataFolderLock held = PrepareFolders(options);
        // The refusal holds within one process too, not just between two running programs.
        EXPECT_THAT([&] { DataFolderLock second = PrepareFolders(options); },
                    ThrowsMessage<OptionError>(HasSubstr("is in use by another copy of the game")));
        // The lock belongs to a folder, so another folder can be held while the first still is.
        EXPECT_NO_THROW(DataFolderLock other = PrepareFolders({.dataDir = home.PathOf("other")}));
    }
    // The first lock ended with the block above, so the same folder can be taken again.
    EXPECT_NO_THROW(DataFolderLock again = PrepareFolders(options));
}

} // namespace
} // namespace veyla::app
