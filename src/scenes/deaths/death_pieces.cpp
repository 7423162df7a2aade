/*
 * Supplies the scenery and sounds that particular deaths need, chosen by the id of the action
 * sequence. The looping sounds share a base that starts them on a cue of the character's clip,
 * while each derived class decides what ends its loop. Two further components, which
 * LoadDeathComponents does not add, switch the telescope's sprites by event and put lights out
 * after a delay.
 */
#include "scenes/deaths/death_pieces.h"

#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/resources/content.h"
#include "framework/audio/animation_sounds.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/scene_change/scene_events.h"

namespace veyla::scenes {

namespace {

constexpr Vec2 GARBAGE_POSITION{-31.5f, -965};
constexpr Color SODIUM = Color::Hex(0xffd9a0);
constexpr float LAMP_INTENSITY = 5;

/// The chute, its lamps and the press. Their clip keeps time with hers, since both begin with the scene.
void BuildGarbageDeath(Object& holder) {
    Object& garbage = holder.AddChild("GarbageDeath", {.position = GARBAGE_POSITION});
    garbage.AddChild("Chute").Add<SpriteRenderer>(
        SpriteSettings{.sprite = "deaths/garbage/chute", .order = -1, .shading = Shading::LIT});
    for (const Json& lamp : Content::Table("house/chute_lamps.json").Items()) {
        // The table gives the range in the holder's units, and the scale converts it: 100 under a
        // holder scaled to 0.5 becomes 50.
        const LightSettings light{.range = lamp.Require("range").Float() * holder.WorldScale().x,
                                  .intensity = LAMP_INTENSITY,
                                  .color = SODIUM};
        // The lamps hang from the holder and not from the garbage object, so their positions are
        // not shifted by GARBAGE_POSITION.
        holder.AddChild("ChuteLamp", {.position = lamp.Require("at").ToVec2()}).Add<Light>(light);
    }
    garbage.Add<SpriteRenderer>(SpriteSettings{.layer = SortingLayer::FOREGROUND, .order = 1, .shading = Shading::LIT});
    garbage.Add<Animator>("deaths/garbage");
    garbage.Add<AnimationSoundEffect>();
}

} // namespace

void DeathSoundLoop::StartOnCue(const InterludeAnimationEvent& event) {
    // The id is kept because StopLoop needs it to end this very effect.
    if (event.eventID == startCue)
        loopAudioID = AudioManager::PlayEffect(GeneralAudioHolder::GetAudioClip(soundId), 1, true);
}

void DeathSoundLoop::StopLoop() const {
    // Before the start cue the id is still 0, which belongs to no effect.
    AudioManager::StopEffect(loopAudioID);
}

DeathByArcade::DeathByArcade()
    : DeathSoundLoop("DeathByArcade_RetroLoop", AnimationEventID::DEATH_ARCADE_START_ARCADE_LOOP) {}

void DeathByArcade::OnCreate() {
    // The base's OnCreate listens for the start cue; without this call the loop would never begin.
    DeathSoundLoop::OnCreate();
    Listen(&DeathByArcade::StopOnCue);
}

void DeathByArcade::StopOnCue(const InterludeAnimationEvent& event) {
    if (event.eventID == AnimationEventID::DEATH_ARCADE_FINISH_ARCADE_LOOP)
        StopLoop();
}

DeathByFireStatues::DeathByFireStatues()
    : DeathSoundLoop("DeathByFire_FireLoop", AnimationEventID::DEATH_FIRE_STATUES_START_FIRE_LOOP) {}

void DeathByFireStatues::OnCreate() {
    DeathSoundLoop::OnCreate();
    Listen(&DeathByFireStatues::OnSceneEvent);
}

void DeathByFireStatues::OnSceneEvent(const SceneEvent& event) {
    // No cue ends the fire, so it is stopped as soon as the scene begins to unload.
    if (event.type == Constants::ON_INIT_UNLOAD)
        StopLoop();
}

void DeathElementsController::OnCreate() {
    // Both sprites stay hidden until an event enables one.
    telscopeDeathPre->SetEnabled(false);
    telscopeDeathPost->SetEnabled(false);
    Listen(&DeathElementsController::OnDeathElementsEvent);
}

void DeathElementsController::OnDeathElementsEvent(const InterludeDeathElementsEvent& event) {
    PerformActionElement(event.eventID, event.shouldEnableDisable);
}

// Any id but TELESCOPE_PRE means the later sprite. Enabling one does not hide the other, so
// swapping them takes two events.
void DeathElementsController::PerformActionElement(InterludeDeathElementEventID id, bool enable) {
    (id == InterludeDeathElementEventID::TELESCOPE_PRE ? telscopeDeathPre : telscopeDeathPost)->SetEnabled(enable);
}

Routine DeathDisconnectionScript::PutLightsOut() {
    co_await Seconds(DELAY);
    // All the lights go out in the same frame, since the loop does not wait. The whole objects are
    // deactivated, not just their light components.
    for (const Handle<Object>& light : lights)
        light->SetActive(false);
}

void LoadDeathComponents(std::string_view actionSequenceId, Object& holder, Object& character) {
    // The returned component is not used here, so the fall keeps its default of 5.75 seconds
    // unless ChangeMaxDuraction is called on it later.
    if (actionSequenceId == "DS_DeathByAbyss")
        BuildAbyss(holder, character);
    else if (actionSequenceId == "DS_DeathByGarbage")
        BuildGarbageDeath(holder);
    else if (actionSequenceId == "DS_DeathByArcade")
        holder.AddChild("DeathByArcade").Add<DeathByArcade>();
    else if (actionSequenceId == "DS_DeathByFireStatues")
        holder.AddChild("DeathByFireStatues").Add<DeathByFireStatues>();
}

} // namespace veyla::scenes
