#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <vector>

namespace veyla::menus {

/// A row with one bar for each ending, of which the one reached is lit.
class AlternativeEndingsBars : public Component {
public:
    explicit AlternativeEndingsBars(std::vector<Handle<Image>> barImages) : barImages(std::move(barImages)) {}

    /// Endings count from 0, the main one. Those of 3 and 4 stand in each other's place.
    void SetEndingActive(int endingIndex);

private:
    std::vector<Handle<Image>> barImages;
};

/// Tells which ending the player has reached. It changes no scene: the script goes on after the restart.
class FinaleController : public Component {
public:
    FinaleController(Handle<AlternativeEndingsBars> alternativeEndingsBars, Handle<Text> titleText,
                     Handle<Text> descriptionText)
        : alternativeEndingsBars(alternativeEndingsBars), titleText(titleText), descriptionText(descriptionText) {}

    /// Erases the game and marks it as finished.
    static void OnClickRestart();

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<AlternativeEndingsBars> alternativeEndingsBars;
    Handle<Text> titleText;
    Handle<Text> descriptionText;
};

/// Scene 29.
void BuildFinaleScene(Object& scene);

} // namespace veyla::menus
