/*
 * Sends sentences drifting leftwards across the wall, one at a time, for as long as the controller
 * has a list to pick from. The controller takes a text from the pool, puts it at the starting edge
 * in a dealt lane and launches it; after that the text moves itself and goes back to the pool on
 * its own. Begin fills the list, and emptying it is what stops the supply.
 */
#include "puzzles/finalbattle/graffiti_texts.h"

#include "engine/core/clock.h"
#include "engine/core/object_pool.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/palette.h"
#include "framework/utilities/small_components.h"

namespace veyla::puzzles {
namespace {

constexpr float START_X = 190;
constexpr float END_X = -540;
constexpr float LOWEST_LANE_Y = -10;
constexpr float LANE_HEIGHT = 10;
// Times FONT_SIZE, these give letters of 6 to 18 art pixels.
constexpr float MIN_SIZE = 0.5f;
constexpr float MAX_SIZE = 1.5f;
/// The letters' size, in art pixels, at a size of 1.
constexpr float FONT_SIZE = 12;
// The way from START_X to END_X is 730 units, so a text takes between 7.3 and 36.5 seconds.
constexpr float MIN_SPEED = 20;
constexpr float MAX_SPEED = 100;
constexpr float DIM_SHARE = 0.92f;
// Equal ends keep the dim texts steady at 0.1, while the remaining 8 in 100 swing between 0.25 and
// 0.5.
constexpr Oscillation DIM{.startValue = 0.1f, .endValue = 0.1f};
constexpr Oscillation BRIGHT{.startValue = 0.25f, .endValue = 0.5f};
constexpr float FADE_SECONDS = 1;

/// One drifting text, which goes back to its pool when it has left or faded.
class FinalBattleGraffitiText : public Component {
public:
    FinalBattleGraffitiText(Handle<Text> text, Handle<TextMeshAlphaOscillator> oscillator)
        : text(text), oscillator(oscillator) {}

    // A pooled text may still have the zero alpha and the disabled oscillator of an earlier fade,
    // so each launch sets everything anew.
    void Launch(Handle<ObjectPool> home, std::string sentence) {
        pool = home;
        // Whole sizes, so that the letters are rasterised only a few times.
        text->SetFontSize(Round(Random::Range(MIN_SIZE, MAX_SIZE) * FONT_SIZE));
        speed = -Random::Range(MIN_SPEED, MAX_SPEED);
        const Oscillation swing = Random::Value() < DIM_SHARE ? DIM : BRIGHT;
        text->SetText(std::move(sentence));
        text->SetAlpha(swing.endValue);
        oscillator->startValue = swing.startValue;
        oscillator->endValue = swing.endValue;
        oscillator->SetEnabled(true);
    }

    void DoFadeOut() {
        // Left on, the oscillator would go on writing the alpha that the fade is bringing down.
        oscillator->SetEnabled(false);
        fade = FadeTo(text, 0, FADE_SECONDS).Eased(Ease::LINEAR).OnComplete({this, &FinalBattleGraffitiText::Return});
    }

private:
    void OnUpdate() override {
        const Vec2 position = GetObject().LocalPosition() + Vec2{speed * Clock::Delta(), 0};
        if (position.x <= END_X)
            Return();
        else
            GetObject().SetLocalPosition(position);
    }

    // A fading text still drifts, so it can pass END_X before its fade is over. Killing the fade
    // keeps its completion from returning the same object a second time.
    void Return() {
        fade.Kill();
        pool->Return(GetObject());
    }

    Handle<Text> text;
    Handle<TextMeshAlphaOscillator> oscillator;
    Handle<ObjectPool> pool;
    float speed = 0;
    Tween fade;
};

Object& BuildGraffitiText(Object& parent, int sortingOrder) {
    Text& text =
        AddWorldText(parent, "GraffitiText", {}, {.color = palette::LAMP, .alignment = Alignment::MIDDLE_LEFT});
    SetTerm(text, "");
    Object& object = text.GetObject();
    // Among the figures, rather than before them as world texts are.
    object.Add<SortingLayerExposer>(SortingLayer::DEFAULT, sortingOrder);
    object.Add<FinalBattleGraffitiText>(text, object.Add<TextMeshAlphaOscillator>());
    return object;
}

} // namespace

int GraffitiLanes::GetUnusedPosition() {
    if (std::ssize(used) == COUNT)
        used.clear();
    int lane = Random::Range(0, COUNT);
    // At most seven of the eight lanes are used here, so a free one exists and the redrawing comes
    // to an end.
    while (std::ranges::count(used, lane) > 0)
        lane = Random::Range(0, COUNT);
    return used.emplace_back(lane);
}

void FinalBattleGraffitiTextsController::OnUpdate() {
    if (texts.empty())
        return;
    currentTime += Clock::Delta();
    if (currentTime >= SECONDS_APART) {
        CreateText();
        currentTime = 0;
    }
}

void FinalBattleGraffitiTextsController::CreateText() {
    const std::string& sentence = Random::Pick(texts);
    Object& object = pool->Take(GetObject());
    // Lanes 0 to 7 lie at heights from -10 to 60.
    object.SetLocalPosition({START_X, LOWEST_LANE_Y + LANE_HEIGHT * static_cast<float>(lanes.GetUnusedPosition())});
    object.Get<FinalBattleGraffitiText>()->Launch(pool, sentence);
}

void FinalBattleGraffitiTextsController::OnUserSentenceChosen() {
    texts.clear();
    for (FinalBattleGraffitiText* text : GetObject().GetAllBelow<FinalBattleGraffitiText>())
        text->DoFadeOut();
}

FinalBattleGraffitiTextsController& BuildGraffitiTexts(Object& holder, int sortingOrder) {
    auto& pool = holder.AddChild("GraffitiTexts").Add<ObjectPool>([sortingOrder](Object& parent) -> Object& {
        return BuildGraffitiText(parent, sortingOrder);
    });
    return holder.AddChild("Graffiti").Add<FinalBattleGraffitiTextsController>(pool);
}

} // namespace veyla::puzzles
