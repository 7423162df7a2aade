/*
 * Shows short notices: an icon for a change of trust or bonding, a banner for a key decision, and
 * a pulsing hint. The controllers subscribe to story events when they are created, and each event
 * starts its fades. The icons are built invisible with a stand-by picture and get their real ones
 * in Activate, so one icon serves gains and losses alike. WarningMessage stands apart: it needs no
 * event and begins to pulse when it starts.
 */
#include "chat/gauges/warnings.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "story/story_events.h"

namespace veyla::chat {
namespace {

constexpr Color UNSEEN{1, 1, 1, 0};
constexpr float ICON_MARGIN = 4;

void Warn(WarningIcon& warning, const std::string& subject, int amount) {
    const std::string folder = "gauges/warnings/";
    // An amount of 0 counts as negative. A trust change of 2 asks for
    // "gauges/warnings/background_positive" and "gauges/warnings/trust_positive".
    const std::string sign = amount > 0 ? "_positive" : "_negative";
    warning.Activate(folder + "background" + sign, folder + subject + sign);
}

WarningIcon& AddWarningIcon(Object& notices, std::string name, const Placement& placement) {
    const Sprite anyOfThem = "gauges/warnings/background_positive";
    Image& background = skin::AddPicture(notices, std::move(name), placement, anyOfThem, UNSEEN);
    Object& medallion = background.GetObject();
    Image& icon = skin::AddPicture(medallion, "Icon", {}, anyOfThem, UNSEEN);
    Image& ghost = skin::AddPicture(medallion, "Ghost", {}, anyOfThem, UNSEEN);
    return medallion.Add<WarningIcon>(background, icon, ghost);
}

void AddKeyDecisionBanner(Object& notices) {
    Object& banner =
        skin::AddPanel(notices, "KeyDecision", {.anchor = Anchor::BOTTOM, .position = {0, -14}, .size = {120, 18}});
    // The banner stays in place while invisible, so it must not block the pointer.
    auto& group = banner.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0, .blocksPointer = false});
    skin::AddLabel(banner, "Caption", {.position = {10, 0}, .size = {88, 11}}, "Mood/[KEY_DECISION]",
                   skin::HEADING.Sized(6.5f));
    Object& tree =
        skin::AddPicture(banner, "Tree", {.anchor = Anchor::BOTTOM_LEFT, .position = {0, 3}}, "gauges/warnings/tree")
            .GetObject();
    tree.SetActive(false);
    tree.Add<Animator>("gauges/tree");
    banner.Add<KeyDecisionWarningController>(group, tree);
}

} // namespace

void WarningIcon::Activate(Sprite bg, Sprite icon) {
    background->SetSprite(bg);
    iconImage->SetSprite(icon);
    iconImageExtra->SetSprite(icon);

    // The ghost is a second copy of the icon. Its scale and alpha are put back first, because the
    // warning before this one left it scaled and faded out.
    iconImageExtra->GetObject().SetScale({1, 1});
    iconImageExtra->SetAlpha(GHOST_ALPHA);
    ScaleTo(iconImageExtra->GetObject(), Vec2{GHOST_SCALE}, SPEED_EXTRA);
    FadeTo(iconImageExtra, 0, SPEED).Delayed(SPEED);

    for (const Handle<Image>& image : {background, iconImage}) {
        // The fade-out of an earlier warning would cut this one short.
        Tweens::KillOn(image);
        // These come after KillOn, which would otherwise stop them as well. The fade-out is set up
        // at once and only waits for its delay.
        FadeTo(image, 1, SPEED);
        FadeTo(image, 0, SPEED).Delayed(DELAY);
    }
}

void WarningsController::OnCreate() {
    // Trust and bonding each have their own icon, so a warning of one does not replace a warning
    // of the other.
    Listen(&WarningsController::OnTrustChangeEvent);
    Listen(&WarningsController::OnBondingChangeEvent);
}

void WarningsController::OnTrustChangeEvent(const story::TrustChangeEvent& event) {
    Warn(*trust, "trust", event.amount);
}

void WarningsController::OnBondingChangeEvent(const story::BondingChangeEvent& event) {
    Warn(*bonding, "bonding", event.amount);
}

void KeyDecisionWarningController::OnCreate() {
    Listen(&KeyDecisionWarningController::OnKeyDecisionEvent);
}

void KeyDecisionWarningController::OnKeyDecisionEvent(const story::KeyDecisionEvent&) {
    FadeTo(holder, 1, SPEED).OnComplete({this, &KeyDecisionWarningController::ShowTreeAnimation});
    // The fade-out and the reset both count SHOWN_SECONDS from the event, not from the end of the
    // fade-in. SHOWN_SECONDS therefore has to be longer than SPEED, or the two fades would
    // overlap.
    FadeTo(holder, 0, SPEED).Delayed(SHOWN_SECONDS);
    After(SHOWN_SECONDS, &KeyDecisionWarningController::ResetWarning).Unscaled();
    PlaySound("puzzle_light_win_sound");
}

void WarningMessage::OnStart() {
    // The fade begins at the current alpha, so it is set to 1 first; Yoyo then swings the text
    // between full and invisible.
    messagesGroup->SetAlpha(1);
    FadeTo(messagesGroup, 0, DURATION).Eased(Ease::LINEAR).Yoyo();
}

void BuildWarnings(Object& notices) {
    // The offsets point inwards from the two top corners: y grows upwards, so it is -4 for both,
    // while x is 4 on the left and -4 on the right.
    auto& trust =
        AddWarningIcon(notices, "TrustWarning", {.anchor = Anchor::TOP_LEFT, .position = {ICON_MARGIN, -ICON_MARGIN}});
    auto& bonding = AddWarningIcon(notices, "BondingWarning",
                                   {.anchor = Anchor::TOP_RIGHT, .position = {-ICON_MARGIN, -ICON_MARGIN}});
    notices.Add<WarningsController>(trust, bonding);
    AddKeyDecisionBanner(notices);
}

} // namespace veyla::chat
