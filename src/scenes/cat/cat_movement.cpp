/*
 * Moves the cat along x to a world position and reports its arrival. MoveTo sets the direction and
 * the speed, OnUpdate eases the speed, steps the local position and checks the target, and Stop
 * brings it all to rest. A walk has its speed at once, while a run is eased and turns into a walk
 * near its end. The trigger can stop the cat midway and play a clip in place of the arrival.
 */
#include "scenes/cat/cat_movement.h"

#include "engine/core/clock.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/constants.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/utilities/utils.h"
#include "scenes/cat/cat_action_selector.h"

namespace veyla::scenes {

namespace {

constexpr float K_SPEED_WALK = 35;
constexpr float K_SPEED_WALK_FAST = 60;
constexpr float K_SPEED_RUN = 120;
constexpr float K_TARGET_SPEED_LERP = 2.8f;
constexpr float K_RUN_DISTANCE_THRESHOLD = 40;
constexpr float SAME_PLACE = 0.001f;

constexpr float MIN_TIME_CAT_SOUND = 3;
constexpr float SOUND_CHANCE = 0.01f;
constexpr int SOUND_COUNT = 7;
constexpr int MEOW = 5;

const AudioClip* CatSound(int number) {
    return GeneralAudioHolder::GetAudioClip("cat_speaks_" + std::to_string(number));
}

float SpeedOf(MovementType type) {
    if (type == MovementType::RUN)
        return K_SPEED_RUN;
    return type == MovementType::WALK_FAST ? K_SPEED_WALK_FAST : K_SPEED_WALK;
}

} // namespace

CatMovement::CatMovement(Handle<CatAnimation> catAnimation, Handle<AudioSource> audioSource)
    : catAnimation(catAnimation), audioSource(audioSource) {}

void CatMovement::OnStart() {
    if (initialPosition)
        GetObject().SetLocalPosition(*initialPosition);
}

void CatMovement::MoveTo(Vec2 position) {
    currentEndPosition = position;
    movingInDirection = true;
    if (std::abs(WayLeft()) < SAME_PLACE) {
        ArrivedAtPosition();
        return;
    }
    currentDirection = WayLeft() > 0 ? 1 : -1;
    Move(SpeedOf(movementType) * currentDirection, movementType == MovementType::RUN);
}

void CatMovement::Move(float speed, bool isAnimationLerped) {
    targetSpeed = speed;
    if (!isAnimationLerped)
        currentSpeed = speed;
    if (currentSpeed == 0) {
        stepper.Reset();
        catAnimation->Idle1();
    } else if (movementType == MovementType::RUN) {
        catAnimation->Run();
    } else {
        catAnimation->Walk();
    }
}

void CatMovement::OnUpdate() {
    if (!movingInDirection)
        return;
    // The factor is clamped, so that a long frame reaches the target speed without passing it. At
    // 0.1 s it is 0.28 and takes a speed of 0 to 33.6 on the way to 120; at 0.5 s it would be 1.4
    // and counts as 1.
    currentSpeed = Lerp(currentSpeed, targetSpeed, Clamp01(K_TARGET_SPEED_LERP * Clock::Delta()));
    const Vec2 from = GetObject().LocalPosition();
    const float way = std::min(Clock::Delta(), MAX_WALK_STEP_SECONDS) * currentSpeed;
    GetObject().SetLocalPosition({stepper.Step(from.x, way), from.y});

    SlowDownNearTarget();
    StopAtTarget();
    // A cat that has just stopped has no speed and keeps the way it faces.
    if (currentSpeed != 0)
        GetObject().SetScale({-currentDirection, 1});
}

void CatMovement::SlowDownNearTarget() {
    const float threshold = K_RUN_DISTANCE_THRESHOLD * static_cast<float>(PerfectPixel::Scale());
    if (movementType != MovementType::RUN || std::abs(WayLeft()) >= threshold)
        return;
    // The type stays at WALK, so this happens once per run, and the next MoveTo walks unless RUN
    // is set again.
    movementType = MovementType::WALK;
    targetSpeed = K_SPEED_WALK * currentDirection;
    catAnimation->Walk();
}

void CatMovement::StopAtTarget() {
    // The product is positive while the target lies ahead. Walking right to 100 and standing at
    // 102 gives -2 * 35 = -70, and the cat is put back to 100.
    if (targetSpeed == 0 || WayLeft() * targetSpeed > 0)
        return;
    GetObject().SetWorldPosition({Round(currentEndPosition.x), GetObject().WorldPosition().y});
    ArrivedAtPosition();
}

void CatMovement::ArrivedAtPosition() {
    // Stopping comes first, so that a listener can call MoveTo from the signal without its walk
    // being cancelled.
    Stop();
    arrived.Emit();
}

void CatMovement::Stop() {
    currentSpeed = 0;
    targetSpeed = 0;
    stepper.Reset();
    catAnimation->Idle1();
    movingInDirection = false;
    GetObject().SetLocalPosition(Round(GetObject().LocalPosition()));
}

void CatMovement::DoMeow() {
    audioSource->Play(CatSound(MEOW));
}

void CatMovement::CheckCatSound() {
    if (isCatSoundFXActive) {
        isCatSoundFXActive = currentTimeCatSound < MIN_TIME_CAT_SOUND;
        currentTimeCatSound += Clock::Delta();
    } else if (Utils::ChancePercent(SOUND_CHANCE)) {
        audioSource->Play(CatSound(Random::Range(1, SOUND_COUNT + 1)));
        isCatSoundFXActive = true;
        currentTimeCatSound = 0;
    }
}

void CustomCatAnimationTrigger::OnCreate() {
    GetObject().Get<Collider>()->triggerEntered.Connect(this, &CustomCatAnimationTrigger::OnTriggerEnter);
}

void CustomCatAnimationTrigger::OnTriggerEnter(Collider& entrant) {
    Object& cat = entrant.GetObject();
    auto* movement = cat.Get<CatMovement>();
    if (!movement)
        return;

    if (settings.resetScale)
        movement->ResetScale();
    // Stop emits no arrival. The selector's walk is completed by the end of the clip instead, or
    // directly below when there is no clip to play.
    movement->Stop();
    cat.SetWorldPosition({GetObject().WorldPosition().x, cat.WorldPosition().y});

    auto* animation = cat.Get<CatAnimation>();
    if (settings.triggerElementEndPosition)
        animation->SetEndPositionElement(settings.triggerElementEndPosition);
    if (settings.animationToPlay != Constants::NO_ANIMATION)
        animation->PlayAnimation(settings.animationToPlay);
    else
        cat.Get<CatActionSelector>()->TriggerActionTaskFinished();
}

} // namespace veyla::scenes
