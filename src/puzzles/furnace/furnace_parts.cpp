/*
 * Animates the furnace's parts: the gate, the answering dial, the lamps of the tries, the burner
 * and the coal. Movement and fading go to tweens and delayed calls, so a method returns long
 * before its effect is over. Falling coal is also timed frame by frame, in batches, until enough
 * has been poured. The lamps work in two layers, one object counting the tries and one object per
 * lamp holding its pictures.
 */
#include "puzzles/furnace/furnace_parts.h"

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/utilities/utils.h"
#include "story/flow/flow_controller.h"

namespace veyla::puzzles {
namespace {

constexpr std::string_view RED = "red";
constexpr Color GLOWING_COAL = Color::Hex(0x800606);
constexpr Color COLD_COAL = Color::Hex(0x000000);

} // namespace

void CompuertaFurnaceController::DoOpen() {
    const Handle<Object> gate = compuertaFurnace->GetObject();
    MoveYTo(gate, compuertaOpenY, SPEED)
        .Eased(Ease::IN_OUT_CIRC)
        .OnComplete({this, [this, gate] { MoveYTo(gate, compuertaClosedY, SPEED).Eased(Ease::OUT_BOUNCE); }});
}

void CompuertaFurnaceController::DoWin() {
    const Handle<Object> gate = compuertaFurnace->GetObject();
    MoveYTo(gate, compuertaOpenY, SPEED).Eased(Ease::IN_OUT_CIRC);
    // The fall is set to begin at 0.75 s, while the one-second rise is still due to run. It ends
    // at -2, below the closed height of 21, and nothing here brings the gate back up.
    MoveYTo(gate, compuertaDownY, SPEED).Eased(Ease::OUT_BOUNCE).Delayed(WIN_FALL_DELAY);
}

Sprite OutputFurnaceImpages::GetImage(int cuadrante) const {
    switch (cuadrante) {
    case 1:
        return cuadrante1;
    case 2:
        return cuadrante2;
    case 3:
        return cuadrante3;
    case 4:
        return cuadrante4;
    default:
        return cuadrante5;
    }
}

void OutputFurnaceController::OnStart() {
    totalPieces = FURNACE_SLOTS;
    Clear();
}

void OutputFurnaceController::RenderResult(const FurnaceMarks& resultList) {
    for (int i = 0; i < FURNACE_SLOTS; ++i) {
        const Place& place = resultPieces.at(i);
        // A blink from the previous answer may have stopped at any alpha, so the place is made
        // steady and opaque before its new mark is chosen.
        place.oscillator->SetEnabled(false);
        place.sprite->SetAlpha(1);
        if (resultList[i] == FurnaceCode::PIECE_INCORRECT) {
            place.sprite->SetSprite(redImages.GetImage(i + 1));
        } else if (resultList[i] == FurnaceCode::PIECE_MISPLACED) {
            place.sprite->SetSprite(greenImages.GetImage(i + 1));
            place.oscillator->SetEnabled(true);
        } else if (resultList[i] == FurnaceCode::PIECE_CORRECT) {
            place.sprite->SetSprite(greenImages.GetImage(i + 1));
        }
        place.sprite->SetEnabled(true);
    }
}

void OutputFurnaceController::Clear() {
    for (const Place& place : resultPieces) {
        place.oscillator->SetEnabled(false);
        place.sprite->SetEnabled(false);
    }
}

void FurnaceMovement::OnStart() {
    // The look at start is kept as the normal one, so this must run before ChangeColor first
    // replaces the picture.
    yellowImage = sp->GetSprite();
    sp->SetEnabled(false);
}

void FurnaceMovement::Show() {
    sp->SetEnabled(true);
    sp->SetAlpha(0);
    FadeTo(sp, 1, SPEED);
}

void FurnaceMovement::Hide() {
    // The normal picture returns only once the lamp is invisible; swapping it earlier would show
    // the colour change during the fade.
    FadeTo(sp, 0, SPEED).OnComplete({this, [this] {
                                         sp->SetEnabled(false);
                                         sp->SetSprite(yellowImage);
                                     }});
}

void FurnaceMovement::ChangeColor(std::string_view newColor) {
    sp->SetSprite(newColor == RED ? redImage : greenImage);
}

void FurnaceMovements::AddMovement() {
    if (currentMovement < totalMovements)
        furnaceMovementArray.at(currentMovement++)->Show();
}

void FurnaceMovements::ChangeColors(std::string_view color) {
    for (const Handle<FurnaceMovement>& light : furnaceMovementArray)
        light->ChangeColor(color);
}

void FurnaceMovements::Clear() {
    for (const Handle<FurnaceMovement>& light : furnaceMovementArray)
        light->Hide();
    // The count restarts at once, while the lamps still take half a second to fade.
    currentMovement = 0;
}

void FurnaceMovements::DoLoose() {
    ChangeColors(RED);
    After(CLEAR_DELAY, &FurnaceMovements::Clear);
}

void PuzzleFurnaceMotor::OnStart() {
    // Image 0 is skipped and stays visible, as the unlit burner. The others become transparent,
    // not disabled, and IsLit reads that alpha.
    for (std::size_t image = 1; image < images.size(); ++image)
        images.at(image)->SetAlpha(0);
}

void PuzzleFurnaceMotor::DoWin() {
    LightUp(1);
    After(THIRD_STEP_DELAY, [this] { LightUp(2); });
    After(FOURTH_STEP_DELAY, [this] { LightUp(3); });
}

bool PuzzleFurnaceMotor::IsLit() const {
    return images.at(1)->Alpha() > 0;
}

void PuzzleFurnaceMotor::LightUp(int image) {
    const Handle<SpriteRenderer>& sprite = images.at(image);
    sprite->SetEnabled(true);
    FadeTo(sprite, 1, FADE_SPEED);
}

void CarbonController::DrawWait() {
    maxTime = Random::Range(minWait, maxWait);
}

void CarbonController::CreateCoals() {
    creationAllowed = true;
    MoveYTo(envelope, yFinal, Random::Range(minSpeed, maxSpeed)).Eased(Ease::IN_QUAD).Delayed(ENVELOPE_DELAY);
}

void CarbonController::OnUpdate() {
    if (!creationAllowed)
        return;
    currTime += Clock::Delta();
    if (currTime < maxTime)
        return;
    DrawWait();
    currTime = 0;
    // The limit is checked only after a whole batch, so the total can pass it: with a limit of 50,
    // batches of 20, 25 and 30 end at 75.
    const int batch = Random::Range(1, maxCarbonsCreatedAtOnce + 1);
    createCarbons(batch);
    currentCarbons += batch;
    if (currentCarbons >= maxCarbons)
        creationAllowed = false;
}

void CarbonController::createCarbons(int totalCarbons) {
    for (int i = 0; i < totalCarbons; ++i) {
        Object& coal = carbonPrefab(GetObject());
        coal.SetLocalPosition({Random::Range(xMin, xMax), yInitial});
        // One duration serves the fall, the turn and the cooling, so that they all end together.
        const float seconds = Random::Range(minSpeed, maxSpeed);
        MoveYTo(coal, yFinal, seconds).Eased(Ease::IN_QUAD);
        const Handle<SpriteRenderer> sprite = coal.Get<SpriteRenderer>();
        sprite->SetSprite(Random::Pick(carbonImages));
        RotateTo(coal, static_cast<float>(Random::Range(0, 360)), seconds).Eased(Ease::IN_QUAD);
        if (Utils::ChancePercent(GLOWING_CHANCE)) {
            sprite->SetColor(GLOWING_COAL);
            // Cooling fills the second half of the fall: a coal that falls for 0.5 s keeps its
            // glow for 0.25 s, then darkens over the last 0.25 s.
            ColorTo(sprite, COLD_COAL, seconds * 0.5f).Delayed(seconds * 0.5f);
        } else {
            sprite->SetColor(COLD_COAL);
        }
    }
}

void FurnaceController::OnStart() {
    // Without a story flow the object is left as it is. The variable is read once, at start, so
    // lighting the furnace later does not bring the object back through this component.
    const Handle<story::FlowController> flow = story::FlowController::instance;
    if (flow && !flow->variableStorage->GetValue(FURNACE_ON_VARIABLE).AsBool())
        furnaceGameObject->SetActive(false);
}

} // namespace veyla::puzzles
