#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/typing_keys.h"

#include <string>
#include <vector>

namespace veyla::menus {

struct CreditGroup {
    /// The role.
    std::string title;
    /// The names credited with it.
    std::vector<std::string> components;
};

/// From "ScriptedData/Credits.json", in their order.
std::vector<CreditGroup> LoadCredits();

enum class CREDIT_TYPE { TITLE = 0, NAME = 1 }; // NOLINT(readability-identifier-naming)

/// A line that is typed and deleted key by key. Its cursor hangs from the left edge of the text's rectangle.
class CreditSentence : public Component {
public:
    static constexpr float WRITE_SPEED = 0.075f;
    static constexpr float MARKER_SPEED = 0.5f;
    static constexpr int KEY_SOUNDS = 13;

    CreditSentence(CREDIT_TYPE type, Handle<Text> text, Handle<Image> markerImage)
        : type(type), text(text), markerImage(markerImage) {}

    /// Ends once the cursor has blinked: once after a heading and twice after a name.
    Routine DoWriteSentence(std::string sentence);
    Routine DoDeleteSentence();
    void ShowMarker(bool shown) { markerImage->GetObject().SetActive(shown); }

private:
    void PlayKeySound(char32_t letter);
    void PlaceMarker();

    CREDIT_TYPE type;
    Handle<Text> text;
    Handle<Image> markerImage;
    std::string currentSentence;
    /// A space leaves the key of the letter before it as the one not to repeat.
    TypingKeys keys{KEY_SOUNDS};
};

/// Types all the credits, and then lets the story go on. They cannot be skipped.
class CreditsController : public Singleton<CreditsController> {
public:
    CreditsController(Handle<CreditSentence> titleSentence, Handle<CreditSentence> componentSentence)
        : titleSentence(titleSentence), componentSentence(componentSentence) {}

private:
    void OnCreate() override;
    Routine TypeCredits();
    Routine TypeGroup(CreditGroup group);
    void MoveMarkerTo(CREDIT_TYPE line);

    Handle<CreditSentence> titleSentence;
    Handle<CreditSentence> componentSentence;
};

/// Scene 28.
void BuildCreditsScene(Object& scene);

} // namespace veyla::menus
