/*
 * Runs the lock: the rings roll, the end cap submits what they read, and the controller compares
 * that with the goal. An arrow press goes to its ring, which changes its position at once,
 * animates the change and announces it with an event. The cap hands its press to the controller,
 * which answers by telling the cap to stay in or spring back. The same inventory event that moves
 * the drawer sends the lock out of view or back. Rings reach the controller through its singleton,
 * so it has to exist before they start.
 */
#include "puzzles/cryptex/cryptex_lock.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/cryptex/cryptex_inventory.h"

namespace veyla::puzzles {
namespace {

constexpr int LETTER_COUNT = 26;
constexpr int DIGIT_COUNT = 10;
/// Above the top of the screen, by this much more than half the screen's height.
constexpr int HIDE_MARGIN = 37;

} // namespace

Sprite CryptexLetters::GetSprite(std::string_view letter) const {
    // The length is tested first, so that the first character is read only when there is one. "c"
    // passes and gives index 2.
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z')
        return letters.back();
    return letters.at(static_cast<std::size_t>(letter[0] - 'a'));
}

CryptexController::CryptexController(CryptexLockParts parts) : Singleton(PUZZLE_ID), parts(std::move(parts)) {}

void CryptexController::SetUp() {
    SetupLetters();
}

// Fills the table that turns a ring's position into its letter, both for the picture and for the
// combination. It has to be filled before a letter ring asks for either.
void CryptexController::SetupLetters() {
    for (int index = 0; index < LETTER_COUNT; ++index)
        lettersArray.at(index) = std::string(1, static_cast<char>('a' + index));
}

void CryptexController::OnStart() {
    // A scaled height of 240 gives 120 + 37 = 157.
    yHide = static_cast<float>(Screen::Height() / PerfectPixel::Scale() / 2 + HIDE_MARGIN);
    Listen(&CryptexController::OnCryptexInventarioEvent);
}

Sprite CryptexController::GetLetterAt(int atPosition) const {
    return parts.cryptexLetters.GetSprite(lettersArray.at(static_cast<std::size_t>(atPosition)));
}

// Joins the symbols in the order of the column list: letter rings at 0 and 3 followed by digit
// rings at 1, 2, 0 and 9 read "ad1209". A ring that is still rolling already counts with its new
// symbol.
std::string CryptexController::ReadCombination() const {
    std::string combination;
    for (const Handle<CryptexColumn>& column : parts.cryptexColumns)
        combination += column->Symbol();
    return combination;
}

bool CryptexController::CheckerIsIn() const {
    constexpr float NEAR = 0.5f;
    // Pushing in lowers x from 137 to 128, so anything up to 128.5 counts as in. That includes the
    // short stay of a wrong try.
    return parts.cryptexChecker->GetObject().LocalPosition().x <= CryptexChecker::xInserted + NEAR;
}

void CryptexController::OnClickOnChecker() {
    const std::string combination = ReadCombination();
    PlaySoundFx("cryptex_right_button_pressed");
    if (combination == goalSequence)
        DoWin();
    else
        parts.cryptexChecker->DoComboIncorrect();
}

// Every call plays the win again and schedules a report; the report itself goes out once.
void CryptexController::DoWin() {
    parts.cryptexChecker->DoComboCorrect();
    PlaySound(WIN_SOUND);
    SetDelayedPuzzleWin(REPORT_SECONDS);
}

void CryptexController::OnCryptexInventarioEvent(const CryptexInventarioEvent& event) {
    const bool comesIn = event.direction > 0;
    // Goes the opposite way to the drawer: a positive direction lifts the lock out, any other
    // brings it back to its resting height.
    MoveYTo(parts.cryptexHolder, comesIn ? yHide : cryptexHolderShowY, SPEED).Eased(Ease::OUT_QUAD);
    FadeTo(parts.backgroundImage, comesIn ? DIMMED_ALPHA : 1, SPEED);
    PlaySoundFx(comesIn ? "cryptex_inventory_in" : "cryptex_inventory_out");
}

void CryptexController::OnGamePadPressedAction3() {
    const Handle<CryptexInventario> panel = CryptexInventario::instance;
    const Handle<InventoryCryptexController> inventory = InventoryCryptexController::instance;
    // An open description has to be closed before the inventory can leave.
    if (!panel || (inventory && inventory->DescriptionObjectIsActive()))
        return;
    switch (panel->GetCurrentState()) {
    // A press during a slide is dropped, not kept for later.
    case CryptexInventario::STATE::MOVING:
        return;
    case CryptexInventario::STATE::HIDE:
        QueueEvent(CryptexInventarioEvent(1));
        return;
    case CryptexInventario::STATE::SHOW:
        QueueEvent(CryptexInventarioEvent(-1));
        return;
    }
}

void CryptexColumn::OnStart() {
    cryptexController = CryptexController::instance;
    // The ring's kind sets where it wraps; the start position must lie below this number, as the
    // tables are read with a range check.
    maxPositions = type == CryptexColumnType::LETTERS ? LETTER_COUNT : DIGIT_COUNT;
    currentItem->SetSprite(SpriteAt(currentPosition));
}

Sprite CryptexColumn::SpriteAt(int position) const {
    const CryptexController& controller = *CryptexController::instance;
    return type == CryptexColumnType::LETTERS ? controller.GetLetterAt(position) : controller.GetNumberAt(position);
}

std::string CryptexColumn::Symbol() const {
    if (type == CryptexColumnType::LETTERS)
        return CryptexController::instance->GetLetters().at(static_cast<std::size_t>(currentPosition));
    return std::to_string(currentPosition);
}

void CryptexColumn::OnColumnButtonPressed(int direction) {
    // Presses during a roll are dropped, because both pictures are in use until OnItemsChanged
    // frees the ring.
    if (isColumnBlocked)
        return;
    isColumnBlocked = true;
    int position = currentPosition + direction;
    // Wraps for steps of one: a letter ring goes from 25 up to 0 and from 0 down to 25.
    if (position < 0)
        position = maxPositions - 1;
    else if (position > maxPositions - 1)
        position = 0;
    // Stored before the animation ends, so the checker reads the symbol that is rolling in.
    currentPosition = position;

    const bool up = direction >= 1;
    nextItem->SetSprite(SpriteAt(position));
    // The new picture waits on the side it enters from. Rolling up, it starts at -30 and rises to
    // -2 while the old one leaves for 30.
    MoveItemToY(up ? -offset : offset, nextItem->GetObject());
    CryptexController::PlaySoundFx(up ? "cryptex_upper" : "cryptex_lower");
    MoveYTo(currentItem->GetObject(), up ? offset : -offset, SPEED).Eased(Ease::OUT_QUAD);
    MoveYTo(nextItem->GetObject(), showY, SPEED).Eased(Ease::OUT_FLASH).OnComplete({this, [this] {
                                                                                        OnItemsChanged();
                                                                                    }});
    // The ribbed bands turn in answer to this, picked by the ring's id.
    QueueEvent(CryptexColumnEvent(id, direction));
}

// Swaps the two pictures' roles back: the resting one takes over the new sprite and returns to the
// middle, and the other goes out of the way for the next roll.
void CryptexColumn::OnItemsChanged() {
    isColumnBlocked = false;
    MoveItemToY(offset, nextItem->GetObject());
    currentItem->SetSprite(nextItem->GetSprite());
    MoveItemToY(showY, currentItem->GetObject());
}

void CryptexColumn::MoveItemToY(float newY, Object& item) {
    item.SetLocalPosition({item.LocalPosition().x, newY});
}

void CryptexColumnButton::OnCreate() {
    GetObject().Get<Collider>()->pressed.Connect(this, &CryptexColumnButton::OnPressed);
}

void CryptexColumnButton::OnPressed() {
    // Tells the gamepad that the mouse is in use, which removes its mark from the rings. It is
    // sent even if the ring then ignores the press.
    QueueEvent(CryptexMouseEvent{});
    cryptexColumn->OnColumnButtonPressed(direction);
}

void CryptexChecker::OnCreate() {
    GetObject().Get<Collider>()->pressed.Connect(this, [] { CryptexController::instance->OnClickOnChecker(); });
}

void CryptexChecker::DoComboCorrect() {
    // A wrong try may still have its return under way, which would pull the cap out again after
    // the win.
    Tweens::KillOn(&GetObject());
    MoveXTo(GetObject(), xInserted, SPEED);
}

// Half a second in, half a second of rest and half a second back out to 137.
void CryptexChecker::DoComboIncorrect() {
    MoveXTo(GetObject(), xInserted, SPEED).OnComplete({this, [this] {
                                                           MoveXTo(GetObject(), xInitial, SPEED)
                                                               .Delayed(SPEED)
                                                               .OnStart({this, [] {
                                                                             // Tied to the start of the way back, so that the
                                                                             // sound goes with the release and not with the push.
                                                                             CryptexController::PlaySoundFx(
                                                                                 "cryptex_right_button_released");
                                                                         }});
                                                       }});
}

} // namespace veyla::puzzles
