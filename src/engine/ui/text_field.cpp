/*
 * Edits one line of text at a caret and shows it through a label, a placeholder, a caret and an
 * underline. Every change of the text goes through `Replace`, which filters and limits what comes
 * in, and ends in `Refresh`, which brings the parts in line with the state. The text is UTF-8, but
 * the caret counts UTF-16 units, as the label's character indices do. Text still being composed is
 * kept apart and only displayed. The interface holds one focused field, so a field gives up its
 * focus before another takes it.
 */
#include "engine/ui/text_field.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"

namespace veyla {
namespace {

constexpr float BLINK_PERIOD_SECONDS = 1.06f;
/// In ems.
constexpr float STROKE_WIDTH = 0.1f;
constexpr float PLACEHOLDER_ALPHA = 0.45f;

} // namespace

TextField::TextField(const Parts& parts, const TextFieldSettings& settings)
    : parts(parts), characterLimit(settings.characterLimit), filter(settings.filter) {
    onDown.Connect(this, &TextField::OnPressed);
}

void TextField::SetText(std::string_view newText) {
    // Replacing everything applies the filter and the limit to this text too, and leaves the caret
    // at its end.
    Replace(0, unicode::Length(text), newText);
}

void TextField::SetCharacterLimit(int limit) {
    characterLimit = limit;
    // Runs the present text through the new limit, which cuts off what is too long and reports the
    // change.
    SetText(text);
}

bool TextField::IsFocused() const {
    return Ui::FocusedField().Get() == this;
}

void TextField::Focus() {
    if (IsFocused() || !IsEnabled() || !GetObject().IsActive() || !IsInteractable())
        return;
    // Must come before this field is entered as focused: `Unfocus` does nothing for a field that
    // has lost the focus, and its call to stop text input would end the input started below.
    if (const Handle<TextField> other = Ui::FocusedField())
        other->Unfocus();
    Ui::Current().focused = this;
    Input::StartTextInput(ScreenRect(GetObject()));
    caret = unicode::Length(text);
    Refresh();
}

void TextField::Unfocus() {
    if (!IsFocused())
        return;
    // Cleared first, so that `Refresh` hides the caret and a listener to `onEndEdit` can already
    // focus another field. An unfinished composition is dropped.
    Ui::Current().focused = nullptr;
    Input::StopTextInput();
    composition.clear();
    Refresh();
    onEndEdit.Emit(std::string(text));
}

void TextField::Apply(const TextEdit& edit) {
    switch (edit.kind) {
    case TextEdit::Kind::INSERT:
        // The inserted text takes the place of the composition, which would otherwise be shown
        // beside it.
        composition.clear();
        Replace(caret, caret, edit.text);
        break;
    case TextEdit::Kind::COMPOSE:
        composition = edit.text;
        Refresh();
        break;
    case TextEdit::Kind::KEY:
        // During a composition the keys are the input method's.
        if (composition.empty())
            ApplyKey(edit);
        break;
    }
}

void TextField::OnUpdate() {
    if (!IsFocused())
        return;
    if (!IsInteractable()) {
        Unfocus();
        return;
    }
    // The caret shows in the first half of each period. `Refresh` restarts the period, so it stays
    // visible while the player types.
    blinkSeconds = std::fmod(blinkSeconds + Clock::UnscaledDelta(), BLINK_PERIOD_SECONDS);
    parts.caret->SetEnabled(blinkSeconds < BLINK_PERIOD_SECONDS / 2);
}

void TextField::OnPressed(const PointerEvent& event) {
    // Read before `Focus`, which puts the caret at the end and may slide the line; afterwards the
    // same point would lie over another letter.
    const float x = ScreenToLocal(Label().GetObject(), event.position).x;
    Focus();
    // An event emitted without a pointer usually lies outside the field; it then only focuses,
    // with the caret at the end. During a composition the label's indices do not match the text's.
    if (!IsFocused() || !composition.empty() || !ContainsScreenPoint(GetObject(), event.position))
        return;
    const int length = unicode::Length(text);
    caret = 0;
    // Passes each character whose middle is left of the pointer. With characters 4 wide starting
    // at 0, a press at 7 passes the middles at 2 and 6 but not 10, so the caret lands at 2.
    while (caret < length && Label().CharacterPosition(caret).x + Label().CharacterWidth(caret) / 2 < x)
        caret = AfterCaret();
    Refresh();
}

void TextField::ApplyKey(const TextEdit& edit) {
    switch (edit.key) {
    case Key::BACKSPACE:
        return Replace(BeforeCaret(), caret, "");
    case Key::DELETE:
        return Replace(caret, AfterCaret(), "");
    case Key::LEFT:
        return MoveCaret(BeforeCaret());
    case Key::RIGHT:
        return MoveCaret(AfterCaret());
    case Key::HOME:
        return MoveCaret(0);
    case Key::END:
        return MoveCaret(unicode::Length(text));
    case Key::ESCAPE:
        return Unfocus();
    case Key::RETURN:
        // Listeners thus hear `onEndEdit` before `onSubmit`, and the next field is focused after
        // both.
        Unfocus();
        onSubmit.Emit(std::string(text));
        [[fallthrough]];
    case Key::TAB:
        if (next)
            next->Focus();
        break;
    default:
        break;
    }
}

void TextField::MoveCaret(int unit) {
    caret = unit;
    Refresh();
}

std::string TextField::Acceptable(std::string_view typed, int unitsTaken) const {
    std::u32string characters = unicode::ToCodePoints(typed);
    // Filtering comes before the cut, so rejected characters use up no room. With a limit of 10
    // and 8 units kept, 2 units of what is left get in.
    std::erase_if(characters, [this](char32_t character) {
        return unicode::IsControl(character) || (filter && !filter(character));
    });
    const std::string accepted = unicode::ToUtf8(characters);
    return characterLimit > 0 ? unicode::Prefix(accepted, characterLimit - unitsTaken) : accepted;
}

void TextField::Replace(int begin, int end, std::string_view inserted) {
    // Replacing units 1 to 3 of "abcd" with "X" gives "aXd" and the caret at 2. The new text is
    // complete before the old one is overwritten, because `inserted` may point into it, as from
    // `SetCharacterLimit`.
    const std::string after = unicode::Suffix(text, end);
    const std::string upToCaret = unicode::Prefix(text, begin) + Acceptable(inserted, begin + unicode::Length(after));
    const std::string newText = upToCaret + after;
    const bool changed = std::exchange(text, newText) != newText;
    MoveCaret(unicode::Length(upToCaret));
    // Comes last, when text, caret and parts agree, so a listener may call `SetText` itself.
    if (changed)
        onValueChanged.Emit(newText);
}

int TextField::BeforeCaret() const {
    // Counts on `Prefix` leaving out a character that the cut would split, so that a pair of units
    // is passed as one.
    return unicode::Length(unicode::Prefix(text, caret - 1));
}

int TextField::AfterCaret() const {
    // At the end there is no character and the caret stays, so deleting there changes nothing.
    const char32_t following = unicode::CharacterAt(text, caret);
    return following == 0 ? caret : caret + unicode::Length(unicode::ToUtf8(following));
}

void TextField::Refresh() {
    Text& label = Label();
    label.SetText(unicode::Prefix(text, caret) + composition + unicode::Suffix(text, caret));
    parts.placeholder->SetEnabled(label.GetText().empty());
    parts.caret->SetEnabled(IsFocused());
    parts.underline->SetEnabled(!composition.empty());
    blinkSeconds = 0;

    Object& line = label.GetObject();
    const float stroke = label.FontSize() * STROKE_WIDTH;
    const float height = label.FontSize() * LINE_HEIGHT;
    const Vec2 start = label.CharacterPosition(caret);
    // The caret stands behind the composition, and the underline runs from `start` to here.
    const Vec2 end = label.CharacterPosition(caret + unicode::Length(composition));
    parts.caret->GetObject().Place({.position = end, .size = {stroke, height}, .pivot = Vec2(0, 1)});
    parts.underline->GetObject().Place(
        {.position = start - Vec2(0, height), .size = {end.x - start.x, stroke}, .pivot = Vec2(0, 0)});

    // Slides the line left just far enough to show the caret: with the edge at 50, the caret at
    // 57.5 and a stroke of 0.5, by 8. Without focus the line returns to its beginning.
    const float beyondEdge = IsFocused() ? std::max(end.x + stroke - line.LocalRect().max.x, 0.0f) : 0;
    line.SetAnchoredPosition({-beyondEdge, line.AnchoredPosition().y});
}

TextField& AddTextField(Object& parent, std::string name, const Placement& placement,
                        const TextFieldSettings& settings) {
    Object& box = AddImage(parent, std::move(name), placement, settings.background).GetObject();
    Object& window = box.AddChild("Window", {.anchor = Anchor::FILL, .size = {-2 * settings.margin, 0}});
    window.Add<Mask>();

    TextSettings look = settings.text;
    // `Refresh` needs a single line that starts at the left. With tags off, typed markup stays
    // text and the label's indices match the caret's.
    look.alignment = Alignment::MIDDLE_LEFT;
    look.wrap = false;
    look.bestFit = false;
    look.colorTags = false;
    Text& label = AddText(window, "Text", Placement::Fill(), look);
    Text& placeholder = AddText(window, "Placeholder", Placement::Fill(), look);
    placeholder.SetText(settings.placeholder);
    placeholder.SetAlpha(look.color.a * PLACEHOLDER_ALPHA);
    placeholder.SetBestFit(true);

    const ImageSettings stroke{.color = look.color, .blocksPointer = false};
    const TextField::Parts parts{.label = label,
                                 .placeholder = placeholder,
                                 .caret = AddImage(label.GetObject(), "Caret", {}, stroke),
                                 .underline = AddImage(label.GetObject(), "Underline", {}, stroke)};
    TextField& field = box.Add<TextField>(parts, settings);
    // Needed even for an empty text, as its `Refresh` hides the caret and the underline.
    field.SetText(settings.text.text);
    return field;
}

} // namespace veyla
