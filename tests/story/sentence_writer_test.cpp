/*
 * Watches typed text frame by frame to check the order of its letters, its deletions, its rhythm
 * and its caret. The fixture builds one writer on a canvas, and a test starts a writing on it and
 * then polls the text until the writer reports that it has finished. The parsing of the deletion
 * marks is checked alone, without a writer.
 */
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "framework/ui/stage.h"
#include "story/story_fixture.h"
#include "story/titles/show_chapter_title.h"

namespace veyla::story {
namespace {

class SentenceWriterTest : public StoryTest {
protected:
    void SetUp() override {
        Boot();
        Object& canvas = AddPixelCanvas(World::SceneRoot(), "Canvas", CanvasOrder::SCENE).GetObject();
        writer = BuildTypedText(canvas, "Line", {.size = {200, 20}}, {.alignment = Alignment::MIDDLE_LEFT});
    }

    /// Every text that shows until the writer reports that it has finished.
    Texts Watch() {
        // Listening starts only now, so the end of an earlier writing cannot be taken for the end
        // of this one.
        const auto& events = Heard<SentenceUpdateEvent>::Start();
        Texts shown{writer->myText->GetText()};
        Await(
            [&] {
                if (shown.back() != writer->myText->GetText())
                    shown.push_back(writer->myText->GetText());
                return !events.empty() && events.back().updateType == SentenceUpdateEvent::FINISHED;
            },
            "the last letter");
        // The first entry is what showed before the writing began, so only the changes are
        // returned.
        shown.erase(shown.begin());
        return shown;
    }

    Handle<SentenceWriter> writer;
};

TEST(SentenceModelTest, MarksDeleteFromWhatWasTyped) {
    // A number in braces deletes that many characters typed so far. The Chinese case goes from
    // three characters to one, then to three, then to two, and ends with three. Deleting 9 of 2
    // empties the text, and braces without a number stay as text.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"}, {"ab{1}c", "ac"},     {"我恨你{2}想你{1}念", "我想念"},
        {"ab{9}c", "c"},    {"a{b} {", "a{b} {"}, {"abc{2}", "a"},
    };
    for (const auto& [text, sentence] : cases)
        EXPECT_EQ(SentenceModel::Parse(text).sentence, sentence);
}

TEST_F(SentenceWriterTest, TypesDeletesAndRetypesWholeCharacters) {
    EXPECT_FALSE(writer->GetObject().IsActive());
    // The three characters take one, three and four bytes in UTF-8, yet each deletion removes a
    // whole one. The mark {0} deletes nothing and adds no step.
    writer->DoDeletedWriting(SentenceModel::Parse("a好🕯{2}c{0}d"));
    EXPECT_EQ(Watch(), (Texts{"a", "a好", "a好🕯", "a好", "a", "ac", "acd"}));
}

TEST_F(SentenceWriterTest, AStartReplacesTheWritingInProgress) {
    writer->DoLetterByLetterWriting("This will take a while");
    Wait(0.3);
    // Neither "No" nor the rest of the interrupted sentence may show: the writing at once goes
    // straight to what the marks leave.
    writer->DoInmediateWriting(SentenceModel::Parse("No{2}Yes"));
    EXPECT_EQ(Watch(), Texts{"Yes"});
    writer->DoLetterByLetterWriting("");
    EXPECT_EQ(Watch(), Texts{""});
}

TEST_F(SentenceWriterTest, LettersComeUnevenlyWithOneHesitationAtMostAtASpaceInTheMiddle) {
    // 33 letters: a hesitation may come before a space that would be letter 5 to 28, that is after "one two" at the
    // earliest and before "seven" at the latest.
    const std::string line = "one two three four five six seven";
    // Changes are noticed only once a frame, so a measured gap can be off by about that much.
    constexpr double FRAME = Clock::FRAME_SECONDS + Clock::TOLERANCE;
    int hesitations = 0;
    // Hesitations come at random, so one run proves nothing about how often they occur. The total
    // over 40 runs shows that they do happen.
    for (int run = 0; run < 40; ++run) {
        writer->DoLetterByLetterWriting(line);
        const auto& events = Heard<SentenceUpdateEvent>::Start();
        std::string shown = writer->myText->GetText();
        double lastLetter = -1;
        int hesitationsInThisRun = 0;
        Await(
            [&] {
                if (shown != writer->myText->GetText()) {
                    shown = writer->myText->GetText();
                    const double gap = Clock::Time() - lastLetter;
                    // Ordinary gaps end near 0.1 seconds and a hesitation lasts about 0.8, so 0.5
                    // tells them apart. The first letter has no gap to measure.
                    if (lastLetter >= 0 && gap > 0.5) {
                        ++hesitationsInThisRun;
                        EXPECT_NEAR(gap, 0.8, FRAME) << shown;
                        EXPECT_TRUE(shown.ends_with(' ')) << shown;
                        // The line's spaces are its letters 4, 8, 14, 19, 24 and 28, so these
                        // bounds rule out only the first.
                        EXPECT_GT(shown.size(), 4U) << shown;
                        EXPECT_LT(shown.size(), 29U) << shown;
                    } else if (lastLetter >= 0) {
                        EXPECT_GE(gap, 0.02 - FRAME) << shown;
                        EXPECT_LE(gap, 0.1 + FRAME) << shown;
                    }
                    lastLetter = Clock::Time();
                }
                return !events.empty() && events.back().updateType == SentenceUpdateEvent::FINISHED;
            },
            "the last letter");
        EXPECT_EQ(shown, line);
        EXPECT_LE(hesitationsInThisRun, 1);
        hesitations += hesitationsInThisRun;
    }
    EXPECT_GT(hesitations, 5);
}

TEST_F(SentenceWriterTest, TheCaretFollowsTheLettersAndBlinksOnceTheyStop) {
    writer->DoChapterWriting("Dusk");
    const Object& caret = writer->positionMarker->GetObject();
    // Taken before the first letter shows, so that the distance moved can be compared with the
    // width of the finished text.
    const float start = caret.LocalPosition().x;
    Watch();
    EXPECT_NEAR(caret.LocalPosition().x - start, writer->myText->PreferredWidth(), 0.5f);
    EXPECT_EQ(caret.Get<Image>()->Alpha(), 1);
    // The caret is solid when the last letter lands, and 0.7 seconds later it is in the faint part
    // of its blink.
    Wait(0.7);
    EXPECT_LT(caret.Get<Image>()->Alpha(), 0.2f);
}

} // namespace
} // namespace veyla::story
