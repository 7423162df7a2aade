/*
 * Assembles the whole play session: the story's objects, the cabinet, the conversation, the input
 * panel, her view, the instruments and the controls. Builders return references that later
 * builders take, so the order of the calls is an order of dependencies as well as of stacking. The
 * screen outlives its scene, and so the session is built only when none exists yet.
 */
#include "chat/chat_scene.h"

#include "chat/answers/answer_buttons.h"
#include "chat/answers/answer_line.h"
#include "chat/answers/name_input.h"
#include "chat/answers/send_button.h"
#include "chat/cabinet.h"
#include "chat/character/character_view.h"
#include "chat/controls/chat_screen_input_handler.h"
#include "chat/controls/fast_forward_button.h"
#include "chat/controls/inactivity_controller.h"
#include "chat/controls/rest_while_waiting.h"
#include "chat/controls/save_notice.h"
#include "chat/controls/timer_toggle_button.h"
#include "chat/controls/warning_chat_controller.h"
#include "chat/conversation/dialogue_ui_controller.h"
#include "chat/conversation/user_interface_controller.h"
#include "chat/gauges/gauges_builder.h"
#include "chat/inventory/inventory_builder.h"
#include "chat/list/sentence_cell.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "framework/constants.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "story/story_builder.h"

namespace veyla::chat {
namespace {

// The parts of the input panel that the rest of the screen has to be wired to. They are
// references, and the scene's objects own what they refer to.
struct InputPanel {
    InputButtonsController& answers;
    SendButtonController& send;
    InputNameScript& name;
};

InputPanel FillInputPanel(const Cabinet& cabinet) {
    constexpr float KEYS_HEIGHT = 20;
    constexpr Vec2 SEND_SIZE{24, 14};
    // The row of keys counts as wide as the frame round it.
    constexpr Placement KEYS{.anchor = Anchor::BOTTOM_EDGE, .position = {0, 1}, .size = {6, KEYS_HEIGHT}};
    // The size is what the line leaves free of the panel: 24 + 5 = 29 of the width and 24 of the
    // height. Set in by 2 from the left, it ends 27 short of the right edge, which leaves 1 beside
    // a send key that takes up 26. Its bottom at 22 clears the keys, which reach 1 + 20 = 21.
    constexpr Placement LINE{
        .anchor = Anchor::FILL, .position = {2, 22}, .size = {-SEND_SIZE.x - 5, -24}, .pivot = Vec2(0, 0)};
    constexpr Placement SEND{.anchor = Anchor::BOTTOM_RIGHT, .position = {-2, 21.5f}, .size = SEND_SIZE};

    Object& panel = cabinet.inputPanel;
    skin::AddPicture(panel, "Inlay", {.anchor = Anchor::BOTTOM, .position = {0, 2}}, "chat/console/inlay");
    Object& line = skin::AddPicture(panel, "InputLine", LINE, "chat/console/line").GetObject();
    // The writer types the chosen answer into the line. The send button needs it further down, so
    // the line is built first.
    story::SentenceWriter& writer =
        BuildAnswerLine(line, panel.Add<UpdateInputTextHeight>(panel, cabinet.conversation));
    InputButtonsController& answers = BuildAnswerButtons(panel, KEYS);
    // The name field shares the answer's line and is given the answer keys' object, so both must
    // exist by now.
    InputNameScript& name = BuildNameInput(line, answers.GetObject(), cabinet.body);
    SendButtonController& send = BuildSendButton(panel, SEND, writer, name);
    // Submitting the name from the keyboard takes the same path as letting go of the send key, so
    // the two can't drift apart.
    name.inputField->onSubmit.Connect(&*send.key, &GenericButtonScript::ButtonUp);
    skin::AddPadGlyph(send.GetObject(), ControlType::Action2, {.anchor = Anchor::TOP_RIGHT, .position = {2, 7}});
    return {answers, send, name};
}

} // namespace

void BuildPlaySession(Object& scene, const ChatSceneSettings& settings) {
    // A second call, as when the chat's scene is loaded again, leaves the running session as it is
    // and ignores `settings`. Without this there would be two screens and two stories.
    if (UserInterfaceController::instance)
        return;

    constexpr Placement FAST_FORWARD{.anchor = Anchor::BOTTOM_LEFT, .position = {0, 3}, .size = {38, 28}};
    constexpr Placement POWER{.anchor = Anchor::BOTTOM_RIGHT, .position = {0, 3}, .size = {19, 28}};

    // The story comes first, so that what is on the screen finds it at its creation.
    Object& gameController = scene.AddChild("GameController");
    // A separate object from the game controller, because KeepAcrossScenes and the tag below are
    // meant for the screen.
    Object& screen = scene.AddChild("ScreenController");
    screen.SetTag(tags::SCREEN_CONTROLLER);
    screen.KeepAcrossScenes();
    Object& canvas = AddPixelCanvas(screen, "ScreenCanvas", CanvasOrder::CHAT).GetObject();
    // Created ahead of the story session, which takes it as an argument.
    auto& dialogueUI = gameController.Add<DialogueUIController>();
    story::BuildStorySession(gameController, dialogueUI, {.screenCanvasObject = canvas});

    const Cabinet cabinet = BuildCabinet(canvas);
    // The list is added before the shadow, which then lies over the top 6 pixels of the
    // conversation.
    RecyclingScrollRect& list = BuildSentenceList(cabinet.conversation, Placement::Fill());
    skin::AddPicture(cabinet.conversation, "Shadow", {.anchor = Anchor::TOP_EDGE, .size = {0, 6}},
                     "chat/cabinet/shadow");
    const InputPanel input = FillInputPanel(cabinet);
    // Needs the list and the name field, so it follows the input panel.
    screen.Add<UserInterfaceController>(UserInterfaceController::Parts{
        .screen = canvas, .scrollRect = list, .dialogueUI = dialogueUI, .nameInput = input.name.GetObject()});
    // The returned selector isn't needed here.
    BuildCharacterView(cabinet.regions.view);
    BuildGauges(cabinet.regions);
    BuildSaveNotice(cabinet.regions.notices);
    BuildInventory(cabinet.regions);

    GenericButtonScript& power = skin::AddButton(cabinet.keys, "PowerButton", POWER,
                                                 {.icon = "power", .style = skin::ButtonStyle::WOOD, .sound = ""});
    // The prompt is optional. Without the callback no prompt object is made, and the power key
    // gets no action here.
    if (settings.addQuitPrompt)
        settings.addQuitPrompt(power, canvas.AddChild("QuitPrompt", Placement::Fill()));
    // Three of the targets are built inside these braces. Braced initialisers run in the order
    // written, so the fast-forward key, the clock and the controls card are created in that order.
    canvas.Add<ChatScreenInputHandler>(
        ChatScreenInputHandler::Targets{.answers = input.answers,
                                        .send = input.send.key,
                                        .fastForward = BuildFastForwardButton(cabinet.keys, FAST_FORWARD),
                                        .chatScroll = list,
                                        .clock = BuildClockInstrument(cabinet.clock),
                                        .controlsCard = BuildControlsCard(canvas)});
    // Added to the canvas after the quit prompt and the controls card, so it comes in front of
    // them.
    BuildInactivityOverlay(canvas);
    // Takes the answer keys and the name field, the two places where the story waits for the
    // player's words.
    canvas.Add<RestWhileWaiting>(input.answers, input.name);
}

} // namespace veyla::chat
