/*
 * Sets out the armchair once from story variables, and runs the kitchen clock, which starts afresh
 * whenever it is enabled.
 */
#include "scenes/set_pieces/furnishings.h"

#include "scenes/story_facts.h"

namespace veyla::scenes {

void SleepChairElementsController::OnCreate() {
    if (IsTrueInStory("$armchairGun"))
        gun->SetActive(true);
    // A cat's name that is not in the map shows no cat, even with $armchairCat set.
    if (const auto cat = cats.find(TextInStory(CAT_NAME_VARIABLE)); cat != cats.end() && IsTrueInStory("$armchairCat"))
        cat->second->SetActive(true);
}

void CatClock::OnEnable() {
    ShowTime(HOURS, MINUTES);
    Restart(blinking, Blink());
    FadeTo(parts.fader, 0, SPEED).Delayed(FADE_DELAY);
}

void CatClock::ShowTime(int hours, int minutes) {
    // 13:20 gives 1, 3, 2, 0, in the order of the digit renderers.
    const std::array shown{hours / 10, hours % 10, minutes / 10, minutes % 10};
    for (std::size_t place = 0; place < shown.size(); ++place)
        parts.digits[place]->SetSprite(parts.numbersSprites.at(shown[place]));
}

Routine CatClock::Blink() {
    for (int blinks = 1;; ++blinks) {
        co_await Seconds(BLINK_SECONDS);
        parts.timeTickers->SetActive(false);
        co_await Seconds(BLINK_SECONDS);
        parts.timeTickers->SetActive(true);
        // Each blink takes two halves of 0.5 seconds, so 13:19 appears after 5 seconds. The
        // equality makes it happen once while the dots blink on.
        if (blinks == BLINK_THAT_LOSES_A_MINUTE)
            ShowTime(HOURS, MINUTES - 1);
    }
}

} // namespace veyla::scenes
