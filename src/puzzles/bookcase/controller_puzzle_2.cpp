/*
 * Runs the bookcase puzzle from the first shuffle to the win, and also holds the camera's vertical
 * panning and the random choice of a scene. Each Play step moves the gamepad focus, takes or lets
 * go of a book, drags the held one and counts towards the hint. book_selected is the link between
 * these steps: TouchBook fills it, Drag moves its object, and UnGrabBook hands it to PlaceBook and
 * empties it. A book that lands on a shelf leads to Victory, which closes finished shelves and
 * starts the ending once all are closed.
 */
#include "puzzles/bookcase/controller_puzzle_2.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/falling_body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/object_scalers.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla::puzzles {

using Puzzle2::Book;
using Puzzle2::Bookcase;

namespace {

constexpr float BOOK_SOUND_VOLUME = 0.25f;
constexpr float LOWEST_PITCH = 0.7f;

void PlayBookSound(const char* sound) {
    PlaySound(sound, BOOK_SOUND_VOLUME, Random::Range(LOWEST_PITCH, 1.0f));
}

/// A book that has never stood on a shelf falls when it is let go, but not while it is held.
void HoldStill(Object& book, bool held) {
    // The body is switched off and not removed, because its presence is what marks a book as never
    // shelved.
    if (auto* body = book.Get<FallingBody>())
        body->SetEnabled(!held);
}

} // namespace

ControllerPuzzle2::ControllerPuzzle2(const BookcaseParts& parts) : Singleton(PUZZLE_ID), parts(parts) {}

void ControllerPuzzle2::OnStart() {
    InputController::instance->Reset();
    lookForCollider2D = GetObject().Get<LookForCollider2D>();
    main_container = parts.room_scene_holder;
    victories = {};
    victory_positions = {};

    const auto* scalator = main_container->Get<ImageScalatorUnder>();
    const float holderScale = main_container->Scale().x;
    // The factor is 1 when the holder has no scaler or a zero scale, which would otherwise divide
    // by zero. With a pixel scale of 4, no scales under and a holder at 4 it is 1 as well.
    scale = scalator && holderScale != 0
                ? static_cast<float>(PerfectPixel::Scale() - scalator->ScalesUnder()) / holderScale
                : 1;

    Object& container = *parts.books_container;
    books.clear();
    books.reserve(container.ChildCount());
    for (int index = 0; index < container.ChildCount(); ++index) {
        Book& book = books.emplace_back(container.Child(index), scale);
        // The goal is read from the order of the container's children. Randomize swaps only
        // positions, so this order survives the shuffle.
        victory_positions.at(Puzzle2::HomeShelf(index)).push_back(book.name);
    }
    Puzzle2::Randomize(books);

    bookcases.clear();
    for (int index = 0; index < parts.bookcases_container->ChildCount(); ++index) {
        Bookcase& shelf = bookcases.emplace_back(parts.bookcases_container->Child(index), index % 2 == 0, scale);
        // Has to follow Randomize, since a shelf collects the books by where they stand. Shelves
        // with an even index pack to the right, the others to the left.
        shelf.Gather(books);
    }

    timeforHint = 180000;
    currentTimeForHint = 0;
    isHintActive = false;

    const Vec2 low = parts.min->WorldPosition();
    // Raises the lower limit by half a screen: a Min placed at -360 on a screen 720 high ends at
    // 0, level with Max, and the camera has no room to move.
    parts.min->SetWorldPosition({0, low.y + static_cast<float>(Screen::Height() / 2)});
    parts.max->SetWorldPosition({0, 0});

    for (Bookcase& shelf : bookcases)
        shelf.Compact();
    // The shuffle may leave a shelf already in order, and such a shelf closes at once.
    Victory();
}

// Drag comes after PressOrRelease, so a book follows from the frame in which it is taken, and one
// just let go is not pulled off the place it was given.
void ControllerPuzzle2::Play() {
    MoveFocus();
    PressOrRelease();
    Drag();
    CountTowardsHint();
}

void ControllerPuzzle2::MoveFocus() {
    if (IsInputBlocked() || !InputController::instance->WasPressedRightStick() || books.empty())
        return;
    std::optional<Book> candidate;
    if (currentFocusedBook) {
        const Collider* found = lookForCollider2D->LookAroundForAPiece(currentFocusedBook->object,
                                                                       currentFocusedBook->Bounds().Centre(), false);
        if (found && found->GetObject().Tag() == BOOK_TAG)
            candidate.emplace(found->GetObject(), 1.0f);
    } else {
        // With no focus yet there is nothing to search from, so the first push picks a book at
        // random.
        candidate = Random::Pick(books);
    }
    // A search that finds no book leaves the old focus as it is.
    if (!candidate)
        return;
    // The old colour is cleared first, so that a search that returns the same book still ends with
    // it in focusColor.
    if (currentFocusedBook)
        HighlightPiece(*currentFocusedBook, unselectColor);
    HighlightPiece(*candidate, focusColor);
    currentFocusedBook = candidate;
}

void ControllerPuzzle2::PressOrRelease() {
    const Gamepad& pad = InputController::instance->GetDevice();
    const bool blocked = IsInputBlocked();
    if (Input::PointerPressed()) {
        grabbedUsingGamepad = false;
        const Vec2 point = Physics::PointerInWorld();
        TouchBook(Physics::ColliderAt(point), point);
        CheckInteraction();
    } else if (pad.WasPressed(ControlType::Action1) && currentFocusedBook && !blocked) {
        grabbedUsingGamepad = true;
        // The book's own position stands in for the finger, which makes position_difference zero
        // for an upright book.
        TouchBook(currentFocusedBook->object->Get<Collider>(), currentFocusedBook->object->WorldPosition());
        HighlightPiece(*currentFocusedBook, grabColor);
        CheckInteraction();
    } else if (book_selected && (Input::PointerReleased() || (pad.WasReleased(ControlType::Action1) && !blocked))) {
        UnGrabBook();
    }
}

void ControllerPuzzle2::Drag() {
    if (!book_selected)
        return;
    Object& book = *book_selected->object;
    if (!grabbedUsingGamepad) {
        // Keeps the grip: a book at (10, 20) pressed at (12, 25) has a difference of (-2, -5), so
        // with the pointer at (30, 40) it stands at (28, 35).
        book.SetWorldPosition(Physics::PointerInWorld() + book_selected->position_difference);
        book.SetDepth(0);
        return;
    }
    if (IsInputBlocked() || !InputController::instance->IsPressedLeftStick())
        return;
    const Vec2 stick = InputController::instance->GetDevice().Value(Stick::LEFT);
    // Leaves its result in xPosition and yPosition, which the next line reads.
    ellipticalDiscToSquare(stick.x, stick.y);
    const Vec2 step = PieceVelocity({xPosition, yPosition}, minPieceSpeed, maxPieceSpeed, stickThreshold);
    book.SetWorldPosition(book.WorldPosition() + step * Clock::Delta());
    // A book carried off the screen could never be found again, so its middle stays in view.
    const Vec2 middle = book_selected->Center();
    const Vec2 kept = glm::clamp(middle, Camera::ScreenToWorld({0, 0}), Camera::ScreenToWorld(Screen::Size()));
    // Shifts the foot by as much as the middle was cut back: a middle at 105 with the edge at 100
    // moves the book 5 to the left.
    book.SetWorldPosition(book.WorldPosition() + kept - middle);
}

void ControllerPuzzle2::ellipticalDiscToSquare(float u, float v) {
    const Vec2 square = EllipticalDiscToSquare({u, v});
    xPosition = square.x;
    yPosition = square.y;
}

bool ControllerPuzzle2::TouchBook(Collider* collider, Vec2 originalPosition) {
    // Books of a closed shelf carry FIXED_TAG and are turned away here.
    if (!collider || collider->GetObject().Tag() != BOOK_TAG)
        return false;
    Object& object = collider->GetObject();
    if (object.Rotation() != 0) {
        // Measured before the rotation is undone, while the width on the screen is still that of
        // the lying book. Putting the foot half of it below the finger brings the upright book's
        // middle to about the finger.
        const float halfWidth = object.Get<SpriteRenderer>()->WorldBounds().Size().x / 2;
        object.SetWorldPosition({originalPosition.x, originalPosition.y - halfWidth});
        object.SetRotation(0);
    }
    // A press of the other kind takes a second book; the first stays where it is and may fall again.
    if (book_selected)
        HoldStill(*book_selected->object, false);
    // Comes after the release above, so that a second press on the book already held leaves it
    // held.
    HoldStill(object, true);
    book_selected.emplace(object, 1.0f);
    // Has to follow the straightening, because it stores the position and the grip from where the
    // book stands now.
    book_selected->TakeBook(originalPosition);
    PlayBookSound(PICK_SOUND);
    return true;
}

void ControllerPuzzle2::UnGrabBook() {
    HighlightPiece(*book_selected, grabbedUsingGamepad ? focusColor : unselectColor);
    // Resets the grip and the drawing order but keeps local_pos0, which PlaceBook may need to send
    // the book back.
    book_selected->Clear();
    PlaceBook();
    book_selected.reset();
}

// A drop ends in one of three ways: the book joins a shelf, goes back to where it was taken from
// if it has been shelved before, or else falls to lie on its side.
void ControllerPuzzle2::PlaceBook() {
    PlayBookSound(PLACE_SOUND);
    const Book& held = *book_selected;
    Object& object = *held.object;
    for (std::size_t i = 0; i < bookcases.size(); ++i) {
        if (!bookcases[i].TryAddBook(held))
            continue;
        // The old shelf gives the book up only after the new one has accepted it, so a refused
        // book keeps its listing. Skipping i keeps a reorder on the same shelf from removing the
        // book.
        for (std::size_t j = 0; j < bookcases.size(); ++j)
            if (j != i && bookcases[j].TryRemoveBook(held))
                break;
        Puzzle2::StopFalling(object);
        Victory();
        return;
    }
    if (!Puzzle2::IsFalling(object)) {
        object.SetLocalPosition(held.local_pos0);
        object.SetDepth(0);
        return;
    }
    // The draw is 0 or 1, which gives -1 or 1: the side to which the book tips.
    const float side = static_cast<float>(2 * Random::Range(0, 2) - 1);
    object.SetRotation(LYING_DEGREES * side);
    // The turned bounds are in the world; the book moves in its container's units.
    const float containerScale = object.Parent()->WorldScale().y;
    // Read after the turn, so y is now the thickness of the lying book. Bounds of 120 by 40 in a
    // container scaled by 4 give 30 by 10, and the book moves 5 sideways.
    const Vec2 turned = object.Get<SpriteRenderer>()->WorldBounds().Size() / containerScale;
    Vec2 position = object.LocalPosition();
    position.x += side * turned.y / 2;
    if (Input::PointerPosition().y * 100 / static_cast<float>(Screen::Height()) < LOW_DROP_PERCENT)
        position.y += turned.y;
    object.SetLocalPosition(position);
    object.SetDepth(0);
    // Falling resumes only once the turn and the position are set.
    HoldStill(object, false);
}

void ControllerPuzzle2::Victory() {
    int closed = 0;
    for (int i = 0; i < static_cast<int>(bookcases.size()) && i < Puzzle2::SHELF_COUNT; ++i) {
        // A closed shelf stays closed and is only counted, so CloseBookcase runs once for each.
        if (victories.at(i)) {
            ++closed;
        } else if (bookcases[i].CheckVictory(victory_positions.at(i))) {
            victories.at(i) = true;
            CloseBookcase(i);
            ++closed;
        }
    }
    if (closed == Puzzle2::SHELF_COUNT)
        StartWinSequence();
}

void ControllerPuzzle2::StartWinSequence() {
    // The win is reported from the callback, so not before the wait and the whole fade are over.
    Start(WaitAndFade(WIN_WAIT_SECONDS, 1, WIN_FADE_SECONDS, parts.pomo,
                      [this](bool) { SetDelayedPuzzleWin(REPORT_SECONDS); }));
}

// Goes to the ending without looking at the shelves.
void ControllerPuzzle2::DoVictoy() {
    PlaySound(WIN_SOUND);
    StartWinSequence();
}

void ControllerPuzzle2::CloseBookcase(int i) {
    Start(FadeTo(1, CLOSE_FADE_SECONDS, parts.symbols.at(i)));
    for (const Book& book : bookcases.at(i).my_books) {
        Start(ColorFade(1, CLOSE_FADE_SECONDS, &book.Sprite()));
        // The tag makes TouchBook refuse the book, and the layer takes it out of raycasts.
        book.object->SetTag(FIXED_TAG);
        book.object->SetLayer(Layer::IGNORE_RAYCAST);
    }
}

void ControllerPuzzle2::HighlightPiece(const Book& piece, Color highlightColor) {
    SpriteRenderer& sprite = piece.Sprite();
    // Changes the tint only; the sprite keeps its own alpha.
    sprite.SetColor(highlightColor.WithAlpha(sprite.Alpha()));
}

void ControllerPuzzle2::CountTowardsHint() {
    // Time stands still from the moment a hint starts to appear until it has faded out, so the
    // next wait is counted from there.
    if (isHintActive)
        return;
    currentTimeForHint += Clock::Delta();
    if (currentTimeForHint < timeforHint)
        return;
    currentTimeForHint = 0;
    isHintActive = true;
    // The qualifier is needed, because the member FadeTo hides the engine's function of that name.
    veyla::FadeTo(parts.hintImage, HINT_ALPHA, K_FADE_DURATION)
        .OnComplete({this, &ControllerPuzzle2::onCompleteHintShow});
}

void ControllerPuzzle2::onCompleteHintShow() {
    veyla::FadeTo(parts.hintImage, 0, K_FADE_DURATION)
        .Delayed(K_DELAY_DURATION)
        .OnComplete({this, &ControllerPuzzle2::onCompleteHintHide});
}

void ControllerPuzzle2::onCompleteHintHide() {
    isHintActive = false;
}

// Each step writes the value of the time elapsed before it; the step that reaches the end writes nothing.
Routine ControllerPuzzle2::FadeTo(float aValue, float aTime, Handle<SpriteRenderer> spriteRenderer,
                                  std::function<void(bool)> callback) {
    const float a0 = spriteRenderer ? spriteRenderer->Alpha() : 0;
    const double begun = Clock::Time();
    // With aTime 1 and a frame every 0.25 seconds, a fade from 0 to 1 writes 0, 0.25, 0.5 and
    // 0.75. An aTime of 0 still writes the starting value once and then ends.
    for (float t = 0; t < 1; t = static_cast<float>((Clock::Time() - begun) / aTime)) {
        // Tested again after every wait, as the sprite may be gone by then; the callback runs even
        // so.
        if (spriteRenderer)
            spriteRenderer->SetColor(WHITE.WithAlpha(a0 + (aValue - a0) * t));
        co_await NextFrame();
    }
    if (callback)
        callback(true);
}

Routine ControllerPuzzle2::ColorFade(float aValue, float aTime, Handle<SpriteRenderer> spriteRenderer) {
    // Red stands for the grey level. A book at 0.5 is at 0.75 halfway to 1, and a highlighted one
    // loses its tint at the first write.
    const float c0 = spriteRenderer ? spriteRenderer->GetColor().r : 0;
    const double begun = Clock::Time();
    for (float t = 0; t < 1; t = static_cast<float>((Clock::Time() - begun) / aTime)) {
        if (spriteRenderer) {
            const float grey = c0 + (aValue - c0) * t;
            spriteRenderer->SetColor({grey, grey, grey, 1});
        }
        co_await NextFrame();
    }
}

Routine ControllerPuzzle2::WaitAndFade(float seconds, float aValue, float aTime, Handle<SpriteRenderer> spriteRenderer,
                                       std::function<void(bool)> callback) {
    co_await Seconds(seconds);
    co_await FadeTo(aValue, aTime, spriteRenderer, callback);
}

void Carrousel::OnCreate() {
    auto& pan = GetObject().Add<PanRecognizer>(PanRecognizer::DEFAULT_MINIMUM_CENTIMETRES);
    pan.moved.Connect(this, &Carrousel::OnPan);
    pan.ended.Connect(this, &Carrousel::OnPanEnded);
}

void Carrousel::OnPan(const Pan& pan) {
    const Handle<Camera> camera = Camera::Main();
    if (!enable || !camera)
        return;
    Object& view = camera->GetObject();
    Vec2 position = view.WorldPosition();
    // The view moves against the finger: a drag of 10 upwards lowers the camera by 10, within the
    // two limits.
    position.y -= pan.delta.y;
    if (position.y < min->WorldPosition().y)
        position.y = min->WorldPosition().y;
    else if (position.y > max->WorldPosition().y)
        position.y = max->WorldPosition().y;
    view.SetWorldPosition(position);
}

void Carrousel::OnPanEnded(const Pan& pan) {
    // The whole length of the drag becomes the speed per second of the glide that OnUpdate carries
    // on.
    if (enable)
        velocity = {0, pan.position.y - pan.start.y};
}

void Carrousel::OnUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!enable || !camera)
        return;
    Object& view = camera->GetObject();
    const float y = view.WorldPosition().y;
    if ((velocity.y > 0 && y > min->WorldPosition().y) || (velocity.y < 0 && y < max->WorldPosition().y)) {
        view.SetWorldPosition(view.WorldPosition() - velocity * Clock::Delta());
        // The glide slows in proportion to its speed: at 100 with a step of 0.02 seconds the
        // camera moves 2 and the speed drops to 98.
        velocity.y -= velocity.y * Clock::Delta();
    }
}

void RandomLoad::OnStart() {
    // The upper bound is excluded from the draw, so the index always lies within VARIANTS.
    Scenes::Load(VARIANTS.at(Random::Range(0, static_cast<int>(VARIANTS.size()))));
}

} // namespace veyla::puzzles
