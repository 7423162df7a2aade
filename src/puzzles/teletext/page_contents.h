#pragma once

#include "engine/render/sprite.h"
#include "puzzles/teletext/teletext_events.h"
#include "puzzles/teletext/teletext_pages.h"

#include <array>
#include <vector>

namespace veyla {
class Flipbook;
class Image;
class Text;
} // namespace veyla

namespace veyla::puzzles {

/// The home page, which lifts the block that the error page sets.
class HomeContent : public Component, public iTeletextContent {
public:
    void DestroyTVContent() override {}

private:
    void OnCreate() override;
};

/// The page that a wrong answer opens: until the home page is shown again, no other page opens.
class Error1Content : public Component, public iTeletextContent {
public:
    void DestroyTVContent() override {}

private:
    void OnCreate() override;
};

/// The last page: an hourglass, and then snow.
class WinContent : public Component, public iTeletextContent {
public:
    static constexpr const char* NOISE_SOUND = "puzzle_tv_noise";
    static constexpr float NOISE_SECONDS = 3;
    static constexpr float STOP_DELAY = 3;

    explicit WinContent(Handle<Object> TVNoiseGameObject) // NOLINT(readability-identifier-naming)
        : TVNoiseGameObject(TVNoiseGameObject) {}

    void DestroyTVContent() override {}
    void OnWinContentEnded();
    void StopLoopSound();
    int LoopSoundID() const { return loopSoundID; }

private:
    void OnCreate() override;
    void OnDestroy() override { StopLoopSound(); }
    void OnHourglassAnimationEnded(const HourglassAnimationEnded&);

    Handle<Object> TVNoiseGameObject; // NOLINT(readability-identifier-naming)
    int loopSoundID = -1;
};

/// Takes the cues of the hourglass's animation.
class HourgalssAnimationEvents : public Component {
public:
    static constexpr const char* LOADING_SOUND = "puzzle_tv_loading";

    /// The flipbook's events name these two methods.
    void PlayLoadingSoundFX();
    void OnAnimationEnds();

private:
    void OnCreate() override;
};

struct RiddleIndexEntry {
    Handle<Text> number;
    Handle<Text> label;
    Handle<Text> letter;
    Handle<Image> ticker;
};

/// The index of the riddles, E, X, I and T: the solved ones ticked, the page of the next, and Veyla on her way.
class HomeRiddlesContent : public Component, public iTeletextContent {
public:
    static constexpr std::array<float, 5> VEYLAS_POSITION{-50, -20, 10, 40, 70};
    static constexpr Color COMPLETED_COLOR{1, 0, 0, 1};
    static constexpr Color UNCOMPLETED_COLOR = Color::Hex(0x0034A5);
    static constexpr std::array<int, 4> PAGES_NUMBERS{105, 214, 353, 727};

    HomeRiddlesContent(Handle<Object> veylaImage, std::array<RiddleIndexEntry, 4> entries)
        : veylaImage(veylaImage), entries(entries) {}

    void DestroyTVContent() override {}

private:
    void OnCreate() override;

    Handle<Object> veylaImage;
    std::array<RiddleIndexEntry, 4> entries;
    int totalRiddlesCompleted = 0;
};

/// A riddle page: four values, one in each colour, and the right answer is the colour of the right value.
class BasicRiddleContent : public Component, public iTeletextContent {
public:
    /// The value at `posCorrecta` is `correctValue`; each other, in order, is drawn from `minNumber` to `maxNumber`
    /// until it differs from the right one and from all drawn before it.
    static std::vector<int> GetNumbersAtPositions(int posCorrecta, int correctValue, int minNumber, int maxNumber,
                                                  int maxPositions);
    /// 0 red, 1 green, 2 yellow and anything else blue.
    static BUTTON_COLOR SetColorCorrect(int posCorrecta);

    explicit BasicRiddleContent(int riddleNumber) : riddleNumber(riddleNumber) {}

    void OnColorButtonEvent(const ColorButtonEvent& event);
    void DestroyTVContent() override;
    BUTTON_COLOR ColorCorrect() const { return colorCorrect; }

protected:
    /// Draws the right colour and the values, and shows them.
    virtual void SetUpRiddle(int posCorrecta) = 0;

    BUTTON_COLOR colorCorrect = BUTTON_COLOR::RED;

private:
    void OnCreate() override;
    void OnDestroy() override { DestroyTVContent(); }

    int riddleNumber;
};

/// A riddle whose values are numbers.
class NumberRiddleContent : public BasicRiddleContent {
public:
    struct Values {
        int correctValue;
        int minNumber;
        int maxNumber;
    };

    /// The texts in the order red, green, yellow, blue.
    NumberRiddleContent(int riddleNumber, Values values, std::array<Handle<Text>, COLOR_COUNT> texts)
        : BasicRiddleContent(riddleNumber), values(values), texts(texts) {}

private:
    void SetUpRiddle(int posCorrecta) override;

    Values values;
    std::array<Handle<Text>, COLOR_COUNT> texts;
};

class Riddle1Content : public NumberRiddleContent {
public:
    static constexpr Values VALUES{.correctValue = 9, .minNumber = 5, .maxNumber = 11};
    explicit Riddle1Content(std::array<Handle<Text>, COLOR_COUNT> texts) : NumberRiddleContent(1, VALUES, texts) {}
};

class Riddle2Content : public NumberRiddleContent {
public:
    static constexpr Values VALUES{.correctValue = 4, .minNumber = 3, .maxNumber = 12};
    explicit Riddle2Content(std::array<Handle<Text>, COLOR_COUNT> texts) : NumberRiddleContent(2, VALUES, texts) {}
};

/// A riddle whose values are pictures: the red image's own picture is the right one, and the four are shuffled.
class PictureRiddleContent : public BasicRiddleContent {
public:
    /// The images in the order red, green, yellow, blue.
    PictureRiddleContent(int riddleNumber, std::array<Handle<Image>, COLOR_COUNT> images, bool fitsImages)
        : BasicRiddleContent(riddleNumber), images(images), fitsImages(fitsImages) {}

    const Sprite& CorrectSprite() const { return correctSprite; }

private:
    static constexpr int CORRECT_VALUE = 0;
    /// The fourth riddle's pictures of this height sit higher.
    static constexpr float SHORT_HEIGHT = 27;
    static constexpr float SHORT_Y = -59;
    static constexpr float TALL_Y = -63.5f;

    void SetUpRiddle(int posCorrecta) override;

    std::array<Handle<Image>, COLOR_COUNT> images;
    std::array<Sprite, COLOR_COUNT> sprites;
    Sprite correctSprite;
    bool fitsImages;
};

class Riddle3Content : public PictureRiddleContent {
public:
    explicit Riddle3Content(std::array<Handle<Image>, COLOR_COUNT> images) : PictureRiddleContent(3, images, false) {}
};

class Riddle4Content : public PictureRiddleContent {
public:
    explicit Riddle4Content(std::array<Handle<Image>, COLOR_COUNT> images) : PictureRiddleContent(4, images, true) {}
};

} // namespace veyla::puzzles
