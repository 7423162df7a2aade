/*
 * Bakes small content folders several times over and checks what each bake reports: the sources
 * made anew, or the errors. What matters is mostly what one bake remembers for the next, so the
 * tests change a file or two between bakes. BakeCleanly serves where no error may occur, and Bake
 * itself where one must.
 */
#include "baker/baker_test.h"

namespace veyla::baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Baking = BakerTest;

std::string Svg(const std::string& body) {
    return "<svg width='4' height='4'>\n" + body + "</svg>";
}

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    Put("art/_shared.svg", Svg("<box id='b' rect='0 0 1 1'/>"));
    Put("art/a.svg", Svg("<include href='_shared.svg'/><use href='#b'/>"));
    Put("art/b.svg", Svg(""));
    // The shared file is not in the list: it is used through its include and is not baked as a
    // sprite of its own.
    EXPECT_THAT(BakeCleanly(), ElementsAre("art/a.svg", "art/b.svg"));

    // The same bytes are written again, so a newer file time alone must not cause a bake.
    Put("art/b.svg", Svg(""));
    EXPECT_THAT(BakeCleanly(), IsEmpty());
    // Only a.svg includes this file, so b.svg must be left alone.
    Put("art/_shared.svg", Svg("<box id='b' rect='0 0 2 2'/>"));
    EXPECT_THAT(BakeCleanly(), ElementsAre("art/a.svg"));
    // A table of poses counts as an input of the picture with the same name, so adding one bakes
    // b.svg again.
    Put("art/b.poses", "clip idle");
    EXPECT_THAT(BakeCleanly(), ElementsAre("art/b.svg"));
    // A lost output is noticed as well, although its source has not changed.
    fs::remove(baked / "art/b.0.png");
    EXPECT_THAT(BakeCleanly(), ElementsAre("art/b.svg"));

    fs::remove(content / "art/a.svg");
    // Removing a source bakes nothing, but its index and page must go, while those of b.svg stay.
    EXPECT_THAT(BakeCleanly(), IsEmpty());
    EXPECT_FALSE(fs::exists(baked / "art/a.json") || fs::exists(baked / "art/a.0.png"));
    EXPECT_TRUE(fs::exists(baked / "art/b.json"));
}

TEST_F(Baking, ABadSourceIsNamedUntilItIsMended) {
    struct Case {
        std::string path;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"art/bad.svg", Svg("<g>"), "art/bad.svg:2: "},
        {"art/bad.svg", "<svg/>", "art/bad.svg:1: a sprite needs a width"},
        {"art/bad.svg", Svg("<rect fill='red7'/>"), "art/bad.svg:2: unknown colour \"red7\""},
        {"art/bad.svg", Svg("<pixels>x</pixels>"), "art/bad.svg:2: \"x\" is not in the legend"},
        {"art/bad.svg", Svg("<use href='#lost'/>"), "art/bad.svg:2: nothing has the id \"lost\""},
        {"art/bad.svg", Svg("<use id='me' href='#me'/>"), "art/bad.svg:2: this refers to itself"},
        {"art/bad.svg", Svg("<rectangle/>"), "art/bad.svg:2: unknown element"},
        {"art/bad.svg", Svg("<include href='_lost.svg'/>"), "art/bad.svg: cannot read art/_lost.svg"},
        {"art/bad.png", "text", "art/bad.png: not a readable PNG"},
        {"art/good.poses", "\nclip a wing=3", "art/good.poses:2: unknown part \"wing\""},
        {"art/good.poses", "pose a arm:bent", "art/good.poses:1: part \"arm\" has no variant"},
        {"Sound/Effects/bad.sox", "effect ../a\n voice synth 1 sine 440", "bad.sox:1: \"../a\" is not a name"},
        {"Sound/Effects/bad.sox", "effect a\n voice reverb", "bad.sox:1: a voice starts with"},
        {"Sound/Effects/bad.sox", "effect a\n voice synth 1 sine 440 ; true", "bad.sox:1: sox failed"},
        {"Sound/Music/bad.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4|C4|C3|C4|C4|\n", "Sound/Music/bad.abc: Warning"},
    };
    // Gives good.poses a figure with a part "arm" and no variants, so that "wing" is unknown and
    // "arm:bent" asks for a variant that is not there.
    Put("art/good.svg", Svg("<part id='arm'/>"));
    for (const Case& bad : cases) {
        Put(bad.path, bad.text);
        // Baked twice because a failed source must not be remembered as done: the second bake has
        // to report the same error.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(Bake(content, baked).errors, ElementsAre(HasSubstr(bad.error)));
        fs::remove(content / bad.path);
        // Must be free of errors once the bad file is gone, or the next case would see an old one.
        BakeCleanly();
    }
}

TEST_F(Baking, TwoRecipesOfOneNameAreAnError) {
    Put("Sound/Effects/a.sox", "effect beep\n voice synth 0.1 sine 440");
    BakeCleanly();
    Put("Sound/Effects/b.sox", "effect beep\n voice synth 0.1 sine 880");
    // Both recipes would write beep.ogg. The error names the recipe that already makes it.
    EXPECT_THAT(Bake(content, baked).errors, ElementsAre(HasSubstr("beep.ogg is also made by Sound/Effects/a.sox")));
    fs::remove(content / "Sound/Effects/b.sox");
    // The first recipe has not changed since it was baked, yet it is made again once its rival is
    // gone.
    EXPECT_THAT(BakeCleanly(), ElementsAre("Sound/Effects/a.sox"));
}

} // namespace
} // namespace veyla::baker
