/*
 * Shows a small panel that fades in, stays for a while and fades out. Both the look and the state
 * hang on one canvas group: its alpha carries the fades, and the active flag of its object hides
 * the panel and is what IsShown reads.
 */
#include "platform/device/service_notice.h"

#include "engine/ui/canvas_group.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"

namespace veyla::platform {

void ServiceNotice::OnCreate() {
    group->SetAlpha(0);
    group->GetObject().SetActive(false);
}

void ServiceNotice::SayUnavailable() {
    if (instance)
        instance->Restart(instance->showing, instance->Show());
}

bool ServiceNotice::IsShown() const {
    return group->GetObject().IsActiveSelf();
}

Routine ServiceNotice::Show() {
    group->GetObject().SetActive(true);
    FadeTo(group, 1, FADE_SECONDS);
    co_await UnscaledSeconds(SHOWN_SECONDS);
    FadeTo(group, 0, FADE_SECONDS);
    // FadeTo is not awaited, so this wait gives the fade its time; without it the object would go
    // inactive at once. From start to end the notice takes 3 + 0.3 = 3.3 seconds.
    co_await UnscaledSeconds(FADE_SECONDS);
    group->GetObject().SetActive(false);
}

ServiceNotice& BuildServiceNotice(Object& parent) {
    constexpr Vec2 SIZE{208, 24};
    Object& canvas = AddPixelCanvas(parent, "ServiceNotice", CanvasOrder::ADVERT).GetObject();
    // In the middle, over whatever was pressed, where it cannot pass for a part of the screen beneath.
    Object& note = skin::AddPanel(canvas, "Note", {.size = SIZE});
    auto& group = note.Add<CanvasGroup>(CanvasGroupSettings{.interactable = false, .blocksPointer = false});
    skin::AddLabel(note, "Text", {.anchor = Anchor::FILL, .size = {-12, -4}}, "Edition/[UNAVAILABLE]", skin::BODY);
    return canvas.Add<ServiceNotice>(group);
}

} // namespace veyla::platform
