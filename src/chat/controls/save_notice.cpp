/*
 * Puts the current message of SaveNotices on a plate and hides the plate when there is none.
 * OnUpdate only compares version numbers, and a difference makes Refresh read the whole state
 * anew. A failing save takes precedence over a reported loss.
 */
#include "chat/controls/save_notice.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/skin.h"
#include "story/saves/save_notices.h"

#include <algorithm>

namespace veyla::chat {

using story::SaveNotices;

void SaveNotice::OnUpdate() {
    if (shownVersion != SaveNotices::Version()) {
        Refresh();
    }
}

void SaveNotice::Refresh() {
    shownVersion = SaveNotices::Version();
    const bool fails = SaveNotices::IsSavingFailing();
    // The conditional makes a temporary string, which the const reference keeps alive to the end
    // of the method. An empty term means that there is nothing to show.
    const std::string& term = fails ? std::string(SaveNotices::SAVING_FAILS) : SaveNotices::Loss();
    // Hidden by alpha, since this component sits on the plate itself and must keep updating to
    // notice the next version.
    group->SetAlpha(term.empty() ? 0 : 1);
    group->SetBlocksPointer(!term.empty());
    // Only a loss can be closed; the notice of a failing save stays while the failure lasts.
    closeButton->SetActive(!fails && !term.empty());
    if (!term.empty()) {
        SetTerm(*label, term);
        label->SetColor(fails ? palette::DANGER : palette::LAMP);
    }
}

SaveNotice& BuildSaveNotice(Object& notices) {
    constexpr float MARGIN = 4;
    constexpr float HEIGHT = 24;
    constexpr float WIDEST = 176;
    // Notices 150 wide give a plate of 150 - 8 = 142, and from 184 on it stays at 176.
    const float width = std::min(WIDEST, notices.Size().x - 2 * MARGIN);
    Object& plate = skin::AddPanel(notices, "SaveNotice",
                                   {.anchor = Anchor::TOP, .position = {0, -MARGIN}, .size = {width, HEIGHT}});
    auto& group = plate.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0, .blocksPointer = false});
    // As far from the right edge, where the close button is, as from the left, so that it stays in the middle.
    const Placement textPlace{.anchor = Anchor::FILL, .size = {-2 * 18, -8}};
    Text& label = skin::AddLabel(plate, "Text", textPlace, "", skin::BODY.Sized(5.5f));
    GenericButtonScript& close =
        skin::AddButton(plate, "Close", {.anchor = Anchor::RIGHT, .position = {-3, 0}, .size = {12, 12}},
                        {.icon = "close", .style = skin::ButtonStyle::WOOD});
    close.buttonPressedCallback.Connect(&close, [] { SaveNotices::DismissLoss(); });
    return plate.Add<SaveNotice>(group, label, close.GetObject());
}

} // namespace veyla::chat
