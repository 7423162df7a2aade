/*
 * Restarts one routine on a change of language or on the awaited click. The entry being shown is
 * kept in members rather than in the routine, so that PutBack can restore it from outside.
 */
#include "framework/language/children_language_correction.h"

#include "engine/resources/terms.h"

namespace veyla {

void ChildrenLanguageCorrection::OnStart() {
    Terms::LanguageChanged().Connect(this, &ChildrenLanguageCorrection::StartLayout);
    Listen(&ChildrenLanguageCorrection::OnInitialScreenItemClickedEvent);
}

void ChildrenLanguageCorrection::OnInitialScreenItemClickedEvent(const InitialScreenItemClickedEvent& event) {
    if (event.itemID == settings.itemID && settings.toAdjustWidthOnActivation)
        StartLayout();
}

void ChildrenLanguageCorrection::StartLayout() {
    // An entry still out from an interrupted run must return first, or the new run would record
    // the far position as its original.
    PutBack();
    Restart(layout, LayOutEntries());
}

Routine ChildrenLanguageCorrection::LayOutEntries() {
    constexpr Vec2 FAR_OUTSIDE{1000000, 1};
    co_await NextFrame();
    // Any run uses up the flag, including one that a change of language started.
    settings.toAdjustWidthOnActivation = false;
    for (const Handle<Object>& entry : settings.childs) {
        movedOut = entry;
        wasActive = entry->IsActiveSelf();
        originalPosition = entry->AnchoredPosition();
        entry->SetLocalPosition(FAR_OUTSIDE);
        entry->SetActive(true);
        co_await NextFrame();
        PutBack();
    }
}

void ChildrenLanguageCorrection::PutBack() {
    if (const Handle<Object> entry = std::exchange(movedOut, nullptr)) {
        entry->SetAnchoredPosition(originalPosition);
        entry->SetActive(wasActive);
    }
}

} // namespace veyla
