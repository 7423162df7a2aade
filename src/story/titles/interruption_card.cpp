/*
 * Covers the chat with a notice of a lost signal until a rewarded video has been watched.
 * ShowIfDue decides whether a chapter needs the card, remembers its name and types the texts in
 * the current language. The button leads to RequestVideo, and the advert's answer comes back to
 * OnVideoResult. The chapter's name doubles as the preference key under which a reward is stored.
 */
#include "story/titles/interruption_card.h"

#include "engine/animation/animator.h"
#include "engine/resources/preferences.h"
#include "engine/resources/terms.h"
#include "framework/ui/skin.h"
#include "story/ports.h"
#include "story/titles/show_chapter_title.h"

#include <algorithm>

namespace veyla::story {
namespace {

// Names are matched in full, so an entry must equal the script's name exactly; "Chapter12" is not
// listed and does not bring up the card.
constexpr std::string_view INTERRUPTED_CHAPTERS[] = {"Chapter11", "Chapter13", "Chapter15", "Chapter17",
                                                     "Chapter19", "Chapter21", "Chapter23"};

struct CardTexts {
    std::string_view language;
    const char* title;
    const char* subTitle;
    float lineSpacing;
};

constexpr float TIGHT_SPACING = 0.9f;
constexpr CardTexts DEFAULT_TEXTS{"en", "Communication signal interruption", "Please reconnect...........", 1};
constexpr CardTexts TRANSLATED_TEXTS[] = {
    {"ja", "通信信号が中断しました", "再接続してください...........", 1},
    {"zh", "通信信号中断", "请重连...........", TIGHT_SPACING},
    {"zh-tw", "通信信号中断", "请重连...........", TIGHT_SPACING},
    {"ru", "прерывание сигнала связи\u00A0", "пожалуйста\u00A0", TIGHT_SPACING},
};

constexpr Vec2 CARD_SIZE{222, 136};
const Placement SWITCHBOARD{.anchor = Anchor::TOP};
const Placement TITLE_LINE{.anchor = Anchor::TOP, .position = {0, -57}, .size = {200, 18}};
const Placement SUBTITLE_LINE{.anchor = Anchor::TOP, .position = {0, -75}, .size = {200, 14}};
const Placement VIDEO_BUTTON{.anchor = Anchor::BOTTOM, .position = {0, 2}, .size = {140, 20}};

// Takes the entry whose language code matches exactly, or else the English texts: "zh-tw" has its
// own entry, while "de" falls back. The result refers to a constant table, so it stays valid after
// the call.
const CardTexts& TextsFor(std::string_view language) {
    const auto* found = std::ranges::find(TRANSLATED_TEXTS, language, &CardTexts::language);
    return found == std::end(TRANSLATED_TEXTS) ? DEFAULT_TEXTS : *found;
}

} // namespace

void InterruptionCard::ShowIfDue(const std::string& chapter) {
    if (IsShown() || std::ranges::count(INTERRUPTED_CHAPTERS, chapter) == 0 || Preferences::GetInt(chapter) != 0)
        return;
    // OnVideoResult needs the name later. The IsShown test above keeps another chapter from
    // replacing it while the card is up.
    levelname = chapter;
    GetObject().SetActive(true);
    const CardTexts& texts = TextsFor(Terms::Language());
    card->DoShowChapterTitle(texts.title, texts.subTitle);
    card->SetLineSpacing(texts.lineSpacing);
}

void InterruptionCard::RequestVideo() {
    AdvertsPort::Get().ShowReward({this, &InterruptionCard::OnVideoResult});
}

void InterruptionCard::OnVideoResult(const std::string& code) {
    // Any other answer stores nothing and leaves the card up, so the button can be pressed again.
    if (code != AdvertsPort::REWARDED)
        return;
    Preferences::SetInt(levelname, 1);
    Preferences::Flush();
    AdvertsPort::Get().UmEvent("rewardvideo02");
    HideShowCanvas();
}

InterruptionCard& BuildInterruptionCard(Object& chatScreen) {
    Object& canvas = AddPixelCanvas(chatScreen, "ShowCanvas", CanvasOrder::ABOVE_CHAT).GetObject();
    canvas.Place(Placement::Fill());
    // IsShown reads this flag, so a card that started active would make ShowIfDue return at once.
    canvas.SetActive(false);
    Object& body = skin::AddDialog(canvas, "Interruption", CARD_SIZE).body;
    skin::AddPicture(body, "Switchboard", SWITCHBOARD, "story/interruption/switchboard")
        .GetObject()
        .Add<Animator>("story/switchboard");

    auto& title = BuildTypedText(body, "Title", TITLE_LINE,
                                 {.size = 10, .color = palette::LAMP, .font = BOLD_FONT, .bestFit = true});
    auto& subTitle =
        BuildTypedText(body, "SubTitle", SUBTITLE_LINE, {.size = 8, .color = palette::GLOW, .bestFit = true});
    auto& card = canvas.Add<InterruptionCard>(canvas.Add<ShowChapterTitle>(title, subTitle));
    GenericButtonScript& button =
        skin::AddButton(body, "ContinueADbutton", VIDEO_BUTTON, {.term = "UI/[WATCH_TO_RECONNECT]", .icon = "video"});
    button.buttonPressedCallback.Connect(&card, &InterruptionCard::RequestVideo);
    // The chat's gamepad handler presses it.
    skin::AddPadGlyph(button.GetObject(), ControlType::Action1, {.anchor = Anchor::LEFT, .position = {-14, 0}});
    return card;
}

} // namespace veyla::story
