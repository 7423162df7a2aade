#pragma once

#include "menus/common/linear_fader.h"

namespace veyla::puzzles::Puzzle5 {

/// The screen on which the player picks a way up before the climb, and the fades that lead from it to the stairs.
class StairsSelectPath : public Singleton<StairsSelectPath, menus::LinearFader> {
public:
    static constexpr const char* SECOND_INSTANCE_WARNING =
        "More than one StairsGameController in scene. Destroying one!";

    StairsSelectPath(Object& selectPathFrame, Object& endMessage, Image& blackImage);

    void SelectPathPressed(int selectedPath);
    void FadeOut();
    void FadeIn();
    void StartGame();
    void ShowEndMessage();
    void DelayedOutOfPuzzle() {}

    static constexpr float K_DELAY_AFTER_COMPLETE = 1;
    Handle<Object> selectPathFrame;
    Handle<Object> endMessage;
    Handle<Image> blackImage;
    /// Nothing reads it yet.
    int currentPath = 0;
    bool pathSelected = false;
};

} // namespace veyla::puzzles::Puzzle5
