#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace veyla::menus {

/// The plate that names the chosen chapter, and grows to fit each new title. It counts in menu units.
class ChapterTitle : public Component {
public:
    ChapterTitle(Handle<Text> text, Handle<Image> background) : text(text), background(background) {}

    void UpdateText(std::string newText);
    void ShowGlow(bool glows);
    Object& Plate() const { return background->GetObject(); }

private:
    Routine FitPlate();

    Handle<Text> text;
    Handle<Image> background;
    RoutineHandle fitting;
};

/// In art pixels, the plate is 18 high, leaves 19 free on its left, and is never wider than 220.
ChapterTitle& BuildChapterTitle(Object& parent, Vec2 position);

} // namespace veyla::menus
