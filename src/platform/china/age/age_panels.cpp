/*
 * Builds the real-name form, the tip that follows it and the notice that ends a minor's play, and
 * runs them. The panels do not call one another: the start check or a panel dispatches a client
 * event, and the panel made for that event opens. A valid form stores its result in Preferences
 * and opens the tip; closing the tip starts VertifyManager's holiday lookup, which may open the
 * health notice, whose button quits. The stored result is what the panels share, so it has to be
 * written before the tip opens.
 */
#include "platform/china/age/age_panels.h"

#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "engine/resources/preferences.h"
#include "engine/ui/text_field.h"
#include "framework/ui/localized_text.h"
#include "platform/china/age/id_card.h"
#include "platform/china/age/vertify_manager.h"
#include "platform/china/sdk/sdk_manager.h"
#include "platform/notice.h"

namespace veyla::platform {
namespace {

constexpr float TIP_LOADING_SECONDS = 3;
constexpr int LONGEST_ENTRY = 40;

// Sits on the holder of BuildAgeCheck, so the canvas and the start check under it survive a change
// of scene too.
class AgeCheckCanvas : public Singleton<AgeCheckCanvas> {
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

/// A line of the form, counted from its top.
Placement Row(float top, float height) {
    // Positions grow upwards from the anchor, hence the minus: Row(35, 8) lies 35 units below the
    // top edge.
    return {.anchor = Anchor::TOP_EDGE, .position = {0, -top}, .size = {0, height}};
}

TextField& AddEntry(Object& form, float top, const std::string& name, std::string labelTerm, std::string hintTerm) {
    skin::AddLabel(form, name + "Label", Row(top, 8), std::move(labelTerm),
                   skin::BODY.Sized(5.5f).Colored(palette::BRASS).Aligned(Alignment::MIDDLE_LEFT));
    // An entry takes 22 units, 8 for the label and 14 for the field. The name's, at 35, ends at
    // 57, and the ID's, at 60, ends at 82, just above the example at 83.
    return skin::AddField(form, name, Row(top + 8, 14), std::move(hintTerm), LONGEST_ENTRY);
}

void AddForm(Object& canvas) {
    const skin::Dialog dialog = skin::AddDialog(canvas, "Verified", {256, 154});
    AddDoorstep(dialog.body);

    Object& form = dialog.body.AddChild("Form", {.anchor = Anchor::RIGHT_EDGE, .position = {-1, 0}, .size = {140, 0}});
    const skin::TextLook caption = skin::CAPTION.Aligned(Alignment::MIDDLE_LEFT);
    skin::AddLabel(form, "Title", Row(0, 12), "Verify/[TITLE]", skin::TITLE.Sized(9).Aligned(Alignment::MIDDLE_LEFT));
    skin::AddLabel(form, "Intro", Row(13, 20), "Verify/[INTRO]", caption.Colored(palette::MOON));
    TextField& name = AddEntry(form, 35, "NameInputField", "Verify/[NAME]", "Verify/[NAME_HINT]");
    TextField& id = AddEntry(form, 60, "IDInputField", "Verify/[ID]", "Verify/[ID_HINT]");
    name.next = id;
    skin::AddLabel(form, "Example", Row(83, 8), "Verify/[ID_EXAMPLE]", caption);
    Text& tip = skin::AddLabel(form, "Tip", Row(96, 8), "", skin::BODY.Sized(5.5f).Colored(palette::DANGER));
    Text& gloss = skin::AddLabel(form, "Gloss", Row(104, 8), "", skin::BODY.Sized(5.5f).Colored(palette::DANGER));
    GenericButtonScript& confirm = AddDialogButton(form, "ConfirmButton", "Verify/[CONFIRM]");
    dialog.root.Add<UiCanvas_Verified>(UiCanvas_Verified::Parts{confirm, name, id, tip, gloss});
}

void AddVerifiedTip(Object& canvas) {
    const Notice notice = AddNotice(canvas, "VerifiedTip", "Verify/[DONE_TITLE]", "seal", "Verify/[DONE]");
    GenericButtonScript& close = AddDialogButton(notice.dialog.body, "CloseBtn_verifiedtip", "Edition/[OK]");

    // A child of the dialog's root, not of its frame: the frame stays hidden while the hourglass
    // shows, and would hide the hourglass with it.
    Object& load = skin::AddPanel(notice.dialog.root, "Load", {.size = {84, 60}});
    AddMovingPicture(load, "Hourglass", {.position = {0, 7}}, "platform/emblems/hourglass", 8);
    skin::AddLabel(load, "Checking", {.position = {0, -18}, .size = {72, 10}}, "Verify/[CHECKING]");
    notice.dialog.root.Add<UiCanvas_VerifiedTip>(close, load, notice.dialog.frame, notice.text);
}

void AddHealthTip(Object& canvas) {
    const Notice notice = AddNotice(canvas, "HealthTip", "Verify/[HEALTH_TITLE]", "bedtime", "Verify/[HEALTH]");
    notice.dialog.root.Add<UiCanvas_HealthTip>(
        AddDialogButton(notice.dialog.body, "CloseBtn_HealthTip", "Verify/[QUIT]"));
}

} // namespace

void UiCanvas_Verified::Prepare() {
    parts.mBtn->buttonPressedCallback.Connect(this, &UiCanvas_Verified::Confirm);
    parts.mIDInputField->onSubmit.Connect(this, &UiCanvas_Verified::Confirm);
}

void UiCanvas_Verified::OnOpened() {
    After(0, [this] { parts.mNameInputField->Focus(); });
}

void UiCanvas_Verified::Confirm() {
    using namespace IDCardVertifyUtils;
    const std::string& id = parts.mIDInputField->GetText();
    // Verification proves the digits and the check character, not the date, so a number can pass
    // it and still have no age. Both failures leave the age empty and share one tip.
    const std::optional<int> age = Verification(id) ? CalculateAgeCorrect(id, Clock::LocalNow()) : std::nullopt;
    const std::string& name = parts.mNameInputField->GetText();
    const bool nameMatches = CheckName(name);
    // Both tips together only for a form left blank; otherwise a bad ID's tip comes first, then the name's.
    if (Trim(name).empty() && Trim(id).empty())
        return Refuse(*parts.mNameInputField, "姓名和身份证号码不合法,请检查！", "Verify/[BAD_BOTH]");
    if (!age)
        return Refuse(*parts.mIDInputField, "身份证号码不合法,请检查！", "Verify/[BAD_ID]");
    if (!nameMatches)
        return Refuse(*parts.mNameInputField, "姓名不合法,请检查！", "Verify/[BAD_NAME]");

    SDKManager::Instance().UmEvent("name03");
    // At 17 the mark is set; at 18 nothing is written, and a missing mark counts as an adult.
    if (*age <= VertifyTool::OLDEST_MINOR)
        Preferences::SetString(VertifyTool::NonAge, VertifyTool::YES);
    Preferences::SetString(VertifyTool::Verified, VertifyTool::YES);
    // A phone may end the process without a word, and nobody should be asked twice.
    Preferences::Flush();

    parts.mNameInputField->SetText("");
    parts.mIDInputField->SetText("");
    // Sent only after the marks are stored, because the channel has no queue: the tip opens within
    // this call and reads IsNonAge to choose its text.
    ClientEvents().DispatchClientEvent(ClientEventType::OpenVerFiedTip);
    Close();
}

// Nothing is stored and the form stays open with the typed text, so the player can correct it. A
// later refusal overwrites both tips.
void UiCanvas_Verified::Refuse(TextField& entry, std::string tip, std::string glossTerm) {
    entry.Focus();
    parts.mTipTxt->SetText(std::move(tip));
    SetTerm(*parts.gloss, std::move(glossTerm));
}

void UiCanvas_VerifiedTip::Close() {
    // The panel stays open while the lookup waits for the network, so the button can be pressed
    // again; the check keeps that from starting a second lookup.
    if (!closing.IsRunning())
        closing = Start(CloseAfterLookup());
}

void UiCanvas_VerifiedTip::OnOpened() {
    SetTerm(*message, VertifyTool::IsNonAge() ? "Verify/[DONE]" : "Verify/[DONE_ADULT]");
    Start(ShowContent());
}

Routine UiCanvas_VerifiedTip::ShowContent() {
    // A fixed pause that waits for no work: the result was stored before the tip opened.
    co_await Seconds(TIP_LOADING_SECONDS);
    mLoad->SetActive(false);
    mPanel->SetActive(true);
}

Routine UiCanvas_VerifiedTip::CloseAfterLookup() {
    co_await VertifyManager::Instance().CheckHoliday();
    // The base's Close, by name: the override only starts this routine, so calling it here would
    // never close the panel. By now a minor on a working day has already been sent the health
    // notice.
    EventPanel::Close();
}

void UiCanvas_HealthTip::Close() {
    Application::Quit();
    EventPanel::Close();
}

Object& BuildAgeCheck(Object& scene) {
    Object& holder = scene.AddChild("AgeCheck");
    holder.Add<AgeCheckCanvas>();
    // Over the fade and free of any camera: the form outlives the first scene's load, and must not blink out under
    // the player's typing, nor the limit's tip go dark with a change of scene.
    Canvas& canvas = AddPixelCanvas(holder, "Canvas", CanvasOrder::FADE, DrawSpace::OVERLAY);
    canvas.sortingOrder += 1;
    AddForm(canvas.GetObject());
    AddVerifiedTip(canvas.GetObject());
    AddHealthTip(canvas.GetObject());
    // Added after the panels, since its start may dispatch OpenVerfied at once and an event
    // without a listener is lost.
    holder.Add<StartVerified>();
    return holder;
}

} // namespace veyla::platform
