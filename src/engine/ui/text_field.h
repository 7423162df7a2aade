#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"

#include <functional>

namespace veyla {

struct TextEdit;

struct TextFieldSettings {
    ImageSettings background{.color = BLACK};
    /// The first text and its look. It is always one line, aligned to the left and free of tags.
    TextSettings text;
    /// Shown faintly while the field is empty.
    std::string placeholder;
    /// In UTF-16 units; 0 is none.
    int characterLimit = 0;
    /// Which characters it takes, if not all. It never takes control characters.
    std::function<bool(char32_t)> filter;
    /// Between the text and the left and right edges.
    float margin = 3;
};

/// One line of text for the player to edit. Make it with `AddTextField`.
///
/// A press gives it the focus. Return, Escape, a press elsewhere and deactivation take the focus away. While it has
/// the focus it swallows all keys.
class TextField : public PointerTarget {
public:
    struct Parts {
        Handle<Text> label;
        Handle<Text> placeholder;
        Handle<Image> caret;
        /// Marks an input method's unfinished text.
        Handle<Image> underline;
    };

    TextField(const Parts& parts, const TextFieldSettings& settings);

    /// Whenever the text changes, by the player or not.
    Signal<const std::string&> onValueChanged;
    /// On Return.
    Signal<const std::string&> onSubmit;
    /// Whenever it loses the focus.
    Signal<const std::string&> onEndEdit;
    /// Takes the focus on Tab and on Return.
    Handle<TextField> next;

    const std::string& GetText() const { return text; }
    /// Limit and filter apply. The caret goes to the end.
    void SetText(std::string_view newText);
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);
    Text& Label() const { return *parts.label; }
    Text& Placeholder() const { return *parts.placeholder; }

    bool IsFocused() const;
    /// Does nothing unless it is active, enabled and interactable.
    void Focus();
    void Unfocus();

    /// For `Ui`, which hands the focused field what is typed.
    void Apply(const TextEdit& edit);

private:
    void OnUpdate() override;
    void OnDisable() override { Unfocus(); }
    void OnResized() override { Refresh(); }
    void OnPressed(const PointerEvent& event);
    void ApplyKey(const TextEdit& edit);
    void MoveCaret(int unit);
    std::string Acceptable(std::string_view typed, int unitsTaken) const;
    /// Replaces the units from `begin` to `end`, and puts the caret after what came in.
    void Replace(int begin, int end, std::string_view inserted);
    int BeforeCaret() const;
    int AfterCaret() const;
    void Refresh();

    Parts parts;
    int characterLimit;
    std::function<bool(char32_t)> filter;
    std::string text;
    std::string composition;
    int caret = 0;
    float blinkSeconds = 0;
};

TextField& AddTextField(Object& parent, std::string name, const Placement& placement,
                        const TextFieldSettings& settings = {});

} // namespace veyla
