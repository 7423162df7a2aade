/*
 * Makes pieces of the house answer two events: a cue from the character's clip and the start of a
 * room scene. CuedPiece::OnCreate subscribes to both and passes them to OnCue and OnSceneStarts,
 * so an override of OnCreate that skips the base call leaves its piece deaf. Several pieces hide
 * their objects first and reveal them when a signal comes. The television and the wall also look
 * at story variables, and the wall writes one back when it has broken.
 */
#include "scenes/set_pieces/cued_pieces.h"

#include "engine/audio/audio_source.h"
#include "scenes/story_facts.h"
#include "story/variables/flow_variable_storage.h"

namespace veyla::scenes {

namespace {

constexpr std::string_view WALL_CRUMBLED = "$wallCrumbled";

} // namespace

void CuedPiece::OnCreate() {
    Listen(&CuedPiece::HearCue);
    Listen(&CuedPiece::HearScene);
}

void LocustsController::OnCreate() {
    locusts->SetActive(false);
    CuedPiece::OnCreate();
}

void LocustsController::OnCue(AnimationEventID cue) {
    if (cue == AnimationEventID::LOCUST_EMERGING)
        locusts->SetActive(true);
}

void LocustsController::OnSceneStarts(const std::string& sceneId) {
    if (sceneId != "RS_LocustBattleEnd")
        return;
    // This scene does not wait for LOCUST_EMERGING, so the swarm is shown here before its closing
    // clip is played.
    locusts->SetActive(true);
    locusts->Get<Animator>()->Play("LOCUSTS_Loop_End");
    // The piece reports FINISHED itself after 2.5 seconds, through the same event that carries the
    // clip's cues.
    After(END_SECONDS, [] { TriggerEvent(InterludeAnimationEvent{.eventID = AnimationEventID::FINISHED}); });
}

void MirrorReflexController::OnCreate() {
    mirror1->SetActive(false);
    mirror2->SetActive(false);
    CuedPiece::OnCreate();
}

void MirrorReflexController::OnCue(AnimationEventID cue) {
    if (cue != AnimationEventID::MIRROR_REFLEX_START)
        return;
    // Both delays count from the cue, not from each other, so the second reflection follows the
    // first by 9 seconds.
    After(FIRST_DELAY, [this] { mirror1->SetActive(true); }).Unscaled();
    After(SECOND_DELAY, [this] { mirror2->SetActive(true); }).Unscaled();
}

void FakeGunController::OnCue(AnimationEventID cue) {
    if (cue == AnimationEventID::FAKE_GUN_SUICIDE)
        FadeTo(backgroundImage, 1, SPEED);
}

void FountainController::OnCreate() {
    for (const Handle<Object>& jet : {parts.chorroLeft, parts.chorroCenter, parts.chorroRight})
        jet->SetActive(false);
    CuedPiece::OnCreate();
}

void FountainController::OnCue(AnimationEventID cue) {
    if (cue == AnimationEventID::DEATH_FOUNTAIN_CHORRO_LEFT) {
        parts.chorroLeft->SetActive(true);
    } else if (cue == AnimationEventID::DEATH_FOUNTAIN_CHORRO_CENTER) {
        parts.chorroCenter->SetActive(true);
        // The faucets are not hidden in OnCreate. They stay until the centre jet takes their
        // place.
        parts.faucets->SetActive(false);
    } else if (cue == AnimationEventID::DEATH_FOUNTAIN_CHORRO_RIGHT) {
        parts.chorroRight->SetActive(true);
    }
}

void FountainController::OnSceneStarts(const std::string& sceneId) {
    if (sceneId == "RS_FountainExit")
        GetObject().Destroy();
}

void TVSnowController::OnStart() {
    // Done in OnStart, which leaves the base OnCreate and its subscriptions untouched.
    GetObject().Get<Animator>()->SetEnabled(false);
    if (IsTrueInStory("$tvKidnapperOn"))
        Show(tvKidnapper);
}

void TVSnowController::OnCue(AnimationEventID cue) {
    if (cue == AnimationEventID::TV_ON)
        GetObject().Get<Animator>()->SetEnabled(true);
    else if (cue == AnimationEventID::TV_KIDNAPPER)
        Show(tvKidnapper);
    else if (cue == AnimationEventID::TV_PUZZLE)
        Show(tvPuzzle);
}

void TVSnowController::Show(Sprite picture) {
    // The animator goes off first, or its snow would replace the picture. A later TV_ON brings the
    // snow back.
    GetObject().Get<Animator>()->SetEnabled(false);
    GetObject().Get<SpriteRenderer>()->SetSprite(picture);
}

void WallController::OnCreate() {
    if (IsTrueInStory(WALL_CRUMBLED)) {
        GetObject().Get<SpriteRenderer>()->SetSprite(wallCrumbled);
        // Returning before the base call is deliberate: a wall that is already open must not hear
        // RS_WallCrumbles and break again.
        return;
    }
    CuedPiece::OnCreate();
    Animator& animator = *GetObject().Get<Animator>();
    animator.OnCue("OnWallCrumbleEnded", this, &WallController::OnWallCrumbleEnded);
    animator.OnCue("TriggerCatScriptedEvent", this, [](const Json& id) {
        TriggerEvent(InterludeCatScriptedEvent{.eventID = ReadEnum<CatScriptedEventID>(id)});
    });
}

void WallController::OnSceneStarts(const std::string& sceneId) {
    if (sceneId == "RS_WallCrumbles")
        GetObject().Get<Animator>()->SetEnabled(true);
}

void WallController::OnWallCrumbleEnded() {
    // Written only when the clip reaches its end, so a wall left halfway is whole next time.
    // Without session variables nothing is stored.
    if (const auto variables = story::SessionVariables())
        variables->SetValue(WALL_CRUMBLED, story::Value(true));
}

void SoundLoopController::OnCreate() {
    CuedPiece::OnCreate();
    // The scene is checked once, at creation. A scene that starts later does not start the loop.
    if (std::ranges::count(sceneIds, CurrentSceneId()) > 0)
        GetObject().Get<AudioSource>()->Play();
}

void SoundLoopController::OnCue(AnimationEventID cue) {
    if (std::ranges::count(stopCues, cue) > 0)
        GetObject().Get<AudioSource>()->Stop();
}

} // namespace veyla::scenes
