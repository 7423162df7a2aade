#pragma once

#include "platform/china/panels/panel.h"

#include <string>

namespace veyla {
class Text;
class TextField;
} // namespace veyla

namespace veyla::platform {

/// The real-name form. It closes only on a valid name and ID number, and keeps neither.
class UiCanvas_Verified : public EventPanel {
public:
    struct Parts {
        Handle<GenericButtonScript> mBtn;
        Handle<TextField> mNameInputField;
        Handle<TextField> mIDInputField;
        /// The tips are Chinese in every language; the gloss repeats them in the player's.
        Handle<Text> mTipTxt;
        Handle<Text> gloss;
    };

    explicit UiCanvas_Verified(const Parts& parts)
        : EventPanel(ClientEventType::OpenVerfied, {.main = parts.mBtn}), parts(parts) {}

private:
    void Prepare() override;
    void OnOpened() override;
    void Confirm();
    void Refuse(TextField& entry, std::string tip, std::string glossTerm);

    Parts parts;
};

/// Follows the form. Closing it looks the day up, so that a minor is stopped or timed from the first run on.
class UiCanvas_VerifiedTip : public EventPanel {
public:
    UiCanvas_VerifiedTip(Handle<GenericButtonScript> close, Handle<Object> load, Handle<Object> panel,
                         Handle<Text> message)
        : EventPanel(ClientEventType::OpenVerFiedTip, {close, close}), mLoad(load), mPanel(panel), message(message) {}

    void Close() override;

private:
    void Prepare() override { mPanel->SetActive(false); }
    void OnOpened() override;
    Routine ShowContent();
    Routine CloseAfterLookup();

    Handle<Object> mLoad;
    Handle<Object> mPanel;
    /// Tells a minor the limits, and an adult that there are none.
    Handle<Text> message;
    RoutineHandle closing;
};

/// Tells a minor that play is over. Its only button quits.
class UiCanvas_HealthTip : public EventPanel {
public:
    explicit UiCanvas_HealthTip(Handle<GenericButtonScript> quit)
        : EventPanel(ClientEventType::OpenNonAge, {.close = quit}) {}

    void Close() override;
};

/// The three panels and the start check, on one canvas that lasts the run and lies above every scene.
Object& BuildAgeCheck(Object& scene);

} // namespace veyla::platform
