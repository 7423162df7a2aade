/*
 * Gives the teletext pages their behaviour once the screen has built them. A riddle page draws a
 * position from 0 to 3, takes the right colour from it and puts the right value there, then waits
 * for a colour button and tells the puzzle controller whether it matched. The win page is a chain
 * of events: the hourglass's flipbook ends, snow and noise start, and three seconds later the end
 * is announced. The home and error pages only switch a flag in the navigation, which outlives the
 * page that set it.
 */
#include "puzzles/teletext/page_contents.h"

#include "engine/animation/flipbook.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/general_audio_holder.h"
#include "puzzles/teletext/puzzle_teletext_controller.h"

#include <algorithm>

namespace veyla::puzzles {
namespace {

void BlockPages(bool blocked) {
    if (TeletextNavigation::instance)
        TeletextNavigation::instance->isPagesBlockedExceptHome = blocked;
}

int CompletedRiddles() {
    return PuzzleTeletextController::instance ? PuzzleTeletextController::instance->TotalRiddlesCompleted() : 0;
}

} // namespace

void HomeContent::OnCreate() {
    BlockPages(false);
}

void Error1Content::OnCreate() {
    BlockPages(true);
}

void WinContent::OnCreate() {
    BlockPages(true);
    TVNoiseGameObject->SetActive(false);
    Listen(&WinContent::OnHourglassAnimationEnded);
}

void WinContent::OnHourglassAnimationEnded(const HourglassAnimationEnded&) {
    TVNoiseGameObject->SetActive(true);
    // The id is kept because the looping sound has to be stopped by it, six seconds from here if
    // the page stays.
    loopSoundID = AudioManager::PlayEffect(GeneralAudioHolder::GetAudioClip(NOISE_SOUND), 1, true, 1);
    After(NOISE_SECONDS, &WinContent::OnWinContentEnded);
}

void WinContent::OnWinContentEnded() {
    QueueEvent(WinContentAnimationsEnded{});
    After(STOP_DELAY, &WinContent::StopLoopSound);
}

// It is also stopped when the page goes, so that a scene that ends sooner leaves no snow playing after it.
void WinContent::StopLoopSound() {
    // Taking the id out as it is used makes a second call do nothing: the timer and OnDestroy may
    // both come here.
    if (loopSoundID != AudioManager::NO_EFFECT)
        AudioManager::StopEffect(std::exchange(loopSoundID, AudioManager::NO_EFFECT));
}

void HourgalssAnimationEvents::OnCreate() {
    Flipbook& flipbook = *GetObject().Get<Flipbook>();
    // Frames are numbered from 1, so the last is FrameCount itself. Playing starts only after all
    // are connected, so that no cue on an early frame is missed.
    for (int frame = 1; frame <= flipbook.FrameCount(); ++frame) {
        flipbook.FrameReached(frame).Connect(this, [this](const std::vector<std::string>& events) {
            for (const std::string& event : events) {
                if (event == "PlayLoadingSoundFX")
                    PlayLoadingSoundFX();
                else if (event == "OnAnimationEnds")
                    OnAnimationEnds();
            }
        });
    }
    flipbook.Play();
}

void HourgalssAnimationEvents::PlayLoadingSoundFX() {
    PlaySound(LOADING_SOUND);
}

void HourgalssAnimationEvents::OnAnimationEnds() {
    QueueEvent(HourglassAnimationEnded{});
}

void HomeRiddlesContent::OnCreate() {
    totalRiddlesCompleted = CompletedRiddles();
    // With two solved, c is 2: Veyla stands at 10, the first two entries read OK and are ticked,
    // the third shows 353 and the fourth question marks. With four solved no entry equals c, so
    // all read OK.
    const auto c = static_cast<std::size_t>(std::clamp(totalRiddlesCompleted, 0, 4));
    veylaImage->SetAnchoredPosition({VEYLAS_POSITION.at(c), veylaImage->AnchoredPosition().y});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RiddleIndexEntry& entry = entries.at(i);
        const Color color = i <= c ? COMPLETED_COLOR : UNCOMPLETED_COLOR;
        for (const Handle<Text>& text : {entry.number, entry.label, entry.letter})
            text->SetColor(color);
        if (i < c)
            entry.number->SetText("OK");
        else if (i == c)
            entry.number->SetText(std::to_string(PAGES_NUMBERS.at(i)));
        else
            entry.number->SetText("???");
        entry.ticker->GetObject().SetActive(i < c);
    }
}

std::vector<int> BasicRiddleContent::GetNumbersAtPositions(int posCorrecta, int correctValue, int minNumber,
                                                           int maxNumber, int maxPositions) {
    std::vector<int> numbers;
    for (int position = 0; position < maxPositions; ++position) {
        if (position == posCorrecta) {
            numbers.push_back(correctValue);
            continue;
        }
        int value = 0;
        // The range must hold at least maxPositions - 1 different values besides the right one, or
        // this never ends. Riddle 1 has six for three places: 5, 6, 7, 8, 10 and 11.
        do
            value = Random::Range(minNumber, maxNumber + 1);
        while (value == correctValue || std::ranges::count(numbers, value) > 0);
        numbers.push_back(value);
    }
    return numbers;
}

BUTTON_COLOR BasicRiddleContent::SetColorCorrect(int posCorrecta) {
    switch (posCorrecta) {
    case 0:
        return BUTTON_COLOR::RED;
    case 1:
        return BUTTON_COLOR::GREEN;
    case 2:
        return BUTTON_COLOR::YELLOW;
    default:
        return BUTTON_COLOR::BLUE;
    }
}

void BasicRiddleContent::OnCreate() {
    Listen(&BasicRiddleContent::OnColorButtonEvent);
    const int posCorrecta = Random::Range(0, COLOR_COUNT);
    // One position sets both the colour and the place of the value, so that they agree: 2 makes
    // yellow right and puts the right value third.
    colorCorrect = SetColorCorrect(posCorrecta);
    SetUpRiddle(posCorrecta);
}

void BasicRiddleContent::OnColorButtonEvent(const ColorButtonEvent& event) {
    PuzzleTeletextController& controller = *PuzzleTeletextController::instance;
    // Either call only starts a jump that lands half a second later, so the page isn't destroyed
    // inside its own handler.
    if (event.buttonColorID == colorCorrect)
        controller.DoCompleteRiddle(riddleNumber);
    else
        controller.DoFailRiddle();
}

void BasicRiddleContent::DestroyTVContent() {
    StopListening(this, &BasicRiddleContent::OnColorButtonEvent);
}

void NumberRiddleContent::SetUpRiddle(int posCorrecta) {
    const std::vector<int> numbers =
        GetNumbersAtPositions(posCorrecta, values.correctValue, values.minNumber, values.maxNumber, COLOR_COUNT);
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts.at(i)->SetText(std::to_string(numbers.at(i)));
}

void PictureRiddleContent::SetUpRiddle(int posCorrecta) {
    // The sprites are all saved before any image changes, since the second loop overwrites the
    // images it would otherwise read.
    for (std::size_t i = 0; i < images.size(); ++i)
        sprites.at(i) = images.at(i)->GetSprite();
    correctSprite = sprites.front();
    // Here the numbers are indices into sprites. The range 0 to 3 without 0 leaves just 1, 2 and
    // 3, so the result is a permutation, such as 3, 1, 0, 2 for position 2.
    const std::vector<int> order = GetNumbersAtPositions(posCorrecta, CORRECT_VALUE, 0, COLOR_COUNT - 1, COLOR_COUNT);
    for (std::size_t i = 0; i < images.size(); ++i) {
        Image& image = *images.at(i);
        const Sprite& sprite = sprites.at(order.at(i));
        image.SetSprite(sprite);
        if (fitsImages) {
            const Vec2 size = sprite.Bounds().Size();
            Object& object = image.GetObject();
            object.SetSize(size);
            // Pictures 27 and 36 high end at one top edge: -59 + 13.5 and -63.5 + 18 are both
            // -45.5.
            object.SetAnchoredPosition({object.AnchoredPosition().x, size.y == SHORT_HEIGHT ? SHORT_Y : TALL_Y});
        }
    }
}

} // namespace veyla::puzzles
