/*
 * Shows a step's options as buttons in shuffled places and reports the one that is picked.
 * SetUserChoices deals the places and fades the buttons in; the pointer then highlights or picks
 * by id, and a pick emits the id and fades every button out. An id stays the option's index
 * throughout, since the shuffle changes heights alone. Gamepad slots have to be turned into ids
 * first.
 */
#include "puzzles/finalbattle/user_choices.h"

#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "framework/utilities/utils.h"

#include <numeric>

namespace veyla::puzzles {
namespace {

constexpr float SLOT_HEIGHTS[] = {-43, -58, -73};
constexpr Vec2 BUTTON_SIZE{37, 14};
constexpr float TEXT_SIZE = 7;

FinalBattleUserChoice& AddChoice(Object& parent, int id) {
    Image& background =
        AddImage(parent, "Choice" + std::to_string(id), {.position = {0, SLOT_HEIGHTS[id]}, .size = BUTTON_SIZE},
                 {.sprite = "puzzles/battle/speech/option"});
    Object& button = background.GetObject();
    // The highlight darkens the whole background, so the rim that stays bright is a picture of its own.
    skin::AddPicture(button, "Rim", Placement::Fill(), "puzzles/battle/speech/option_rim");
    skin::TextLook look = skin::BODY.Sized(TEXT_SIZE).Colored(WHITE);
    look.shadow = palette::INK;
    Text& label = skin::AddLabel(button, "Label", Placement::Fill(), "", look);
    return button.Add<FinalBattleUserChoice>(label, background,
                                             button.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0}));
}

} // namespace

void FinalBattleUserChoice::DoShow(std::string option) {
    // This must come before DoUnSelect, which ignores a blocked button and would leave it in the
    // dark colour of an earlier pick.
    isBlocked = false;
    textField->SetText(std::move(option));
    // The width is measured from the text, so the new text has to be set first.
    GetObject().SetSize({std::ceil(textField->PreferredWidth()) + BACKGROUND_OFFSET, GetObject().Size().y});
    FadeTo(canvasGroup, 1, SECONDS);
    DoUnSelect();
}

void FinalBattleUserChoice::DoFade(float delay) {
    isBlocked = true;
    FadeTo(canvasGroup, 0, SECONDS).Delayed(delay);
}

void FinalBattleUserChoice::DoSelect() {
    if (isBlocked)
        return;
    PlaySound("itemMenu_RollOver");
    ColorTo(backgroundImage, SELECTED_COLOR, SECONDS);
}

// A blocked button keeps its colour, so the picked one stays dark while it lingers, even if the
// pointer leaves it.
void FinalBattleUserChoice::DoUnSelect() {
    if (!isBlocked)
        ColorTo(backgroundImage, WHITE, SECONDS);
}

FinalBattleUserChoices::FinalBattleUserChoices(std::vector<Handle<FinalBattleUserChoice>> choices)
    : choices(std::move(choices)) {
    // The parameter of the same name has been moved from, so the loop must read the member.
    for (const Handle<FinalBattleUserChoice>& choice : this->choices)
        initialYPositions.push_back(choice->GetObject().AnchoredPosition().y);
}

void FinalBattleUserChoices::SetUserChoices(const std::vector<std::string>& options) {
    // Options beyond the number of buttons are left out. After the shuffle, {2, 0, 1} means that
    // option 0 goes to the lowest slot, option 1 to the top and option 2 between them.
    positionsArray.resize(std::min(options.size(), choices.size()));
    std::iota(positionsArray.begin(), positionsArray.end(), 0);
    ArrayHelpers::Shuffle(positionsArray);

    // Two options get slots 0 and 1, at -43 and -58. Lowered by 15 they stand at -58 and -73, the
    // lower two of the three places.
    const float drop = positionsArray.size() < choices.size() ? PAIR_DROP : 0;
    for (std::size_t id = 0; id < choices.size(); ++id) {
        if (id < positionsArray.size()) {
            choices[id]->SetY(initialYPositions.at(positionsArray[id]) - drop);
            choices[id]->DoShow(options[id]);
        } else {
            choices[id]->SetY(OUT_OF_VIEW_Y);
        }
    }
}

void FinalBattleUserChoices::OnRollOverChoice(int id) {
    // The old highlight goes first, so that no two buttons are dark at once.
    OnRollOutChoice();
    currentChoice = id;
    choices.at(id)->DoSelect();
}

void FinalBattleUserChoices::OnRollOutChoice() {
    if (const std::optional<int> id = std::exchange(currentChoice, std::nullopt))
        choices.at(*id)->DoUnSelect();
}

void FinalBattleUserChoices::OnUserMakesChoice(int id) {
    if (choices.at(id)->IsBlocked())
        return;
    chosen.Emit(id);
    // The others fade during the first half second, and the picked one during the second.
    for (const Handle<FinalBattleUserChoice>& choice : choices)
        choice->DoFade(choice == choices[id] ? CHOSEN_LINGER_SECONDS : 0);
}

// Looks the slot up in the reverse direction: with {2, 0, 1}, slot 2 gives id 0. A slot that no
// option has gives Count(), which is not a valid id.
int FinalBattleUserChoices::GetShuffledOptionForGamepadChoide(int slot) const {
    return static_cast<int>(std::ranges::find(positionsArray, currentChoice ? slot : 0) - positionsArray.begin());
}

FinalBattleUserChoices& BuildUserChoices(Object& canvas) {
    Object& root = canvas.AddChild("UserChoices");
    std::vector<Handle<FinalBattleUserChoice>> buttons;
    for (int id = 0; id < std::ssize(SLOT_HEIGHTS); ++id)
        buttons.emplace_back(AddChoice(root, id));

    // The constructor reads the buttons' heights, so they must already be in their places.
    auto& choices = root.Add<FinalBattleUserChoices>(buttons);
    for (int id = 0; id < std::ssize(buttons); ++id) {
        PointerTarget& target = PointerTarget::Of(buttons[id]->GetObject());
        // The id is captured by value, because the loop's variable is gone when the pointer comes.
        target.onEnter.Connect(&choices, [&choices, id] { choices.OnRollOverChoice(id); });
        target.onExit.Connect(&choices, &FinalBattleUserChoices::OnRollOutChoice);
        target.onClick.Connect(&choices, [&choices, id] { choices.OnUserMakesChoice(id); });
    }
    return choices;
}

} // namespace veyla::puzzles
