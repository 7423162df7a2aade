#pragma once

#include "engine/core/component.h"

#include <string>

namespace veyla::story {

class ShowChapterTitle;

/// The card that covers the chat in the odd chapters from 11 to 23, until the player has watched a rewarded video.
/// Which videos were watched is kept in the engine's preferences, so no restart asks for one again.
class InterruptionCard : public Component {
public:
    explicit InterruptionCard(Handle<ShowChapterTitle> card) : card(card) {}

    /// `chapter` is a script's name. Does nothing while the card is up.
    void ShowIfDue(const std::string& chapter);
    bool IsShown() const { return GetObject().IsActiveSelf(); }
    void RequestVideo();
    void HideShowCanvas() { GetObject().SetActive(false); }

private:
    void OnVideoResult(const std::string& code);

    Handle<ShowChapterTitle> card;
    std::string levelname;
};

/// Adds the card, hidden, as the child "ShowCanvas" of the chat screen's object.
InterruptionCard& BuildInterruptionCard(Object& chatScreen);

} // namespace veyla::story
