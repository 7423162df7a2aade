#pragma once

#include "menus/start_menu/phone/phone_items.h"

#include <map>

namespace veyla::menus {

/// The content area of the phone menu: the open section's title and panels, and the sheet that they lie on.
class MobileContentController : public Component {
public:
    struct Parts {
        std::map<MobileID, Handle<IContentMobileController>> panels;
        Handle<Text> textTitle;
        /// Grows from the left under the title.
        Handle<Object> separationImage;
        Handle<CanvasGroup> sheet;
    };

    explicit MobileContentController(Parts parts) : parts(std::move(parts)) {}

    /// The settings section has two panels, the text speed and the brightness.
    void OnItemClicked(MobileID id);
    void OnBack();

private:
    void OnCreate() override;
    Handle<IContentMobileController> Panel(MobileID id) const;
    void UpdateText() const;
    void ShowHeading(float amount, float delay);

    Parts parts;
    Handle<IContentMobileController> currentController;
    MobileID currentID = MobileID::BACK;
};

/// A question with the entries YES and NO. NO closes the section.
class QuestionPanel : public EntryPanel {
public:
    using EntryPanel::EntryPanel;

    void OnClicked(Object& entry) final;

private:
    virtual void OnYes() = 0;
};

class ClearMobileController : public QuestionPanel {
public:
    using QuestionPanel::QuestionPanel;

private:
    void OnYes() override;
};

class ExitGameMobileController : public QuestionPanel {
public:
    using QuestionPanel::QuestionPanel;

private:
    void OnYes() override;
};

} // namespace veyla::menus
