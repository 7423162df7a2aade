/*
 * Builds a plate picture with a caption along its top edge and a digit clock at its bottom, and
 * returns the clock's controller to the caller. The timer type settles name, caption, colour and
 * freezing together: STAY gets the frozen, glowing clock, while other types get the away look.
 */
#include "menus/common/clock_plate.h"

#include "framework/ui/skin.h"

namespace veyla::menus {

story::ClockController& AddClockPlate(Object& parent, story::TimerType type, Anchor anchor, Vec2 position) {
    const bool isStayed = type == story::TimerType::STAY;
    const Placement placement{.anchor = anchor, .position = position, .size = CLOCK_PLATE_SIZE};
    Object& plate =
        skin::AddPicture(parent, isStayed ? "Stayed" : "Away", placement, "menus/buttons/clock").GetObject();
    skin::AddLabel(plate, "Caption", {.anchor = Anchor::TOP_EDGE, .position = {0, -2}, .size = {-6, 7}},
                   isStayed ? "Menu/[TIME_STAYED]" : "Menu/[TIME_AWAY]", skin::CAPTION.Colored(palette::PAPER));
    return story::BuildClock(
        plate, "Clock", {.anchor = Anchor::BOTTOM, .position = {0, 4}},
        {.currentType = type, .isClockFreezed = isStayed, .color = isStayed ? palette::GLOW : palette::DANGER});
}

} // namespace veyla::menus
