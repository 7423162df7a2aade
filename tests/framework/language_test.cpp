/*
 * Checks how a language is chosen, stored and applied, and how fonts, sizes, positions and layouts
 * follow it. Surroundings takes the place of the saves, the start menu and the warning and writes
 * down each call, so a test can compare the order of the calls as well as their number. Speak
 * switches the language directly, while the lists, buttons and items go through those ports.
 * Adapters read the language at different moments, some when added or enabled and others a frame
 * later, which is why some checks step or toggle an object first.
 */
#include "framework/framework_test.h"
#include "framework/language/children_language_correction.h"
#include "framework/language/language_choice.h"
#include "framework/language/localization_controller.h"
#include "framework/language/text_adapters.h"
#include "framework/ports.h"
#include "framework/ui/skin.h"

#include "engine/resources/content.h"
#include "engine/resources/terms.h"

namespace veyla {
namespace {

using testing::ElementsAre;

/// Stands for the saves, the menu and its warning, and notes what is asked of them.
class Surroundings : public Component, public PersistencePort, public StartMenuPort, public LanguageWarning {
public:
    // Hands the notes over and empties the list, so each check sees what came since the last one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::string stored = "en";

private:
    void OnCreate() override {
        PersistencePort::Connect(this);
        StartMenuPort::Connect(this);
        Listen(&Surroundings::OnClearDataEvent);
    }

    void OnClearDataEvent(const ClearDataEvent&) { calls.emplace_back("event"); }
    void ClearAllPersistentData() override { calls.emplace_back("wipe"); }
    /// Notes the language that the texts are in, which must not yet be the new one.
    void PersistLanguage(const std::string& code) override {
        // Stores the code and notes it in one go. "store de over en" shows that saving came while
        // the texts were still English.
        calls.push_back("store " + (stored = code) + " over " + Terms::Language());
    }
    std::string StoredLanguage() const override { return stored; }
    void DoClearData() override { calls.emplace_back("menu wipe"); }
    void SetDefaultLanguage(Object& item) override { calls.push_back("default " + item.Name()); }
    void Show() override { calls.emplace_back("ask"); }

    std::vector<std::string> calls;
};

class Entry : public MenuEntry {
public:
    explicit Entry(StartMenuItemID id) : id(id) {}

    StartMenuItemID ItemId() const override { return id; }
    void Select() override { isSelected = true; }
    void Deselect() override { isSelected = false; }

    StartMenuItemID id;
    bool isSelected = false;
};

class Languages : public FrameworkTest {
protected:
    static void Speak(const std::string& code) { LocalizationController::instance->ApplyLanguage(code); }

    template <class Adapter, class... Args>
    static Text& Adapted(float size, Args... args) {
        // Each text gets a canvas of its own, and the adapter is added last because it works on a
        // Text that is already there.
        Text& text = AddText(NewCanvas(), "Text", {}, {.size = size});
        text.GetObject().Add<Adapter>(args...);
        return text;
    }
};

TEST_F(Languages, ThePhoneListAsksFirstAndThenErasesAndSwitches) {
    Speak("en");
    auto& around = NewObject().Add<Surroundings>();
    Object& panel = NewCanvas();
    const auto& group = panel.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0});
    std::vector<Handle<Entry>> entries;
    for (const Language& language : LANGUAGES) {
        // Entries follow the order of LANGUAGES, and the test finds them by the number of their
        // LANG, so the two orders must agree.
        entries.emplace_back(panel.AddChild("Entry").Add<Entry>(language.menuId));
        AddLanguageLabel(entries.back()->GetObject(), language);
    }
    auto& list =
        panel.Add<LanguagesMobileController>(std::vector<Handle<MenuEntry>>(entries.begin(), entries.end()), around);
    // A click only brings up the question; the callback then gives the player's answer and sets
    // off what follows. The notes returned cover both.
    const auto answer = [&](LANG lang, const char* decision) {
        list.OnClicked(entries[static_cast<int>(lang)]->GetObject());
        around.callback(decision);
        Step();
        return around.TakeCalls();
    };

    EXPECT_FALSE(entries[6]->GetObject().IsActive());
    list.Activate();
    Run(1.3);
    EXPECT_TRUE(entries[6]->GetObject().IsActive());
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(entries[0]->isSelected);

    EXPECT_THAT(answer(LANG::GERMAN, "NO"), ElementsAre("ask"));
    // English is already in use, so even a YES erases nothing and stores nothing.
    EXPECT_THAT(answer(LANG::ENGLISH, "YES"), ElementsAre("ask", "menu wipe"));
    // Leaves out English, the first entry, so that every pick is a real change.
    for (const Language& language : std::span(LANGUAGES).subspan(1)) {
        const std::string code(language.code);
        // Put together before the answer, which changes Terms::Language().
        const std::string stored = "store " + code + " over " + Terms::Language();
        EXPECT_THAT(answer(language.lang, "YES"), ElementsAre("ask", "wipe", stored, "menu wipe", "event"));
        EXPECT_EQ(Terms::Language(), code);
        // Exactly one entry is selected, so the previous one has been deselected.
        EXPECT_EQ(std::ranges::count(entries, true, &Entry::isSelected), 1);
    }

    list.Deactivate();
    Run(0.3);
    // Closing takes time as well: 0.3 s in, the entry is still there, and after 0.6 s it is gone
    // and the group is at 0.
    EXPECT_TRUE(entries[9]->GetObject().IsActive());
    Run(0.3);
    EXPECT_FALSE(entries[9]->GetObject().IsActive());
    EXPECT_EQ(group.Alpha(), 0);
    for (const auto& [code, lang] : {std::pair{"zh-tw", LANG::CHINESE_TRADITIONAL}, {"xx", LANG::ENGLISH}}) {
        Speak(code);
        // Clears the marks of earlier rounds, so that only this activation can select the entry.
        for (const Handle<Entry>& entry : entries)
            entry->isSelected = false;
        list.Activate();
        // A code that is not on offer, such as "xx", falls back to the English entry.
        EXPECT_TRUE(entries[static_cast<int>(lang)]->isSelected) << code;
    }
}

TEST_F(Languages, ButtonsAndDesktopEntriesChooseWithoutAskingAndOnlyAChangeErases) {
    constexpr Vec2 MIDDLE{640, 360};
    constexpr Vec2 CORNER{10, 10};
    Speak("en");
    auto& around = NewObject().Add<Surroundings>();
    GenericButtonScript& button = skin::AddButton(NewCanvas(), "German", {}, {});
    button.GetObject().Add<LanguageButtonScript>("de");
    Step();

    // The finger lands on the button and slides to the corner before it lifts, which must not
    // count as a click.
    for (const Vec2 point : {MIDDLE, CORNER})
        Send(input::FingerDown{0, point});
    Send(input::FingerUp{0});
    EXPECT_EQ(Terms::Language(), "en");
    Send(input::FingerDown{0, MIDDLE});
    Send(input::FingerUp{0});
    EXPECT_EQ(Terms::Language(), "de");
    // Unlike the phone list, the button neither asks nor calls the menu's own wipe.
    EXPECT_THAT(around.TakeCalls(), ElementsAre("wipe", "store de over en", "event"));

    // The callback leaves "shown" in the stored language as a mark that it has run.
    auto& item =
        NewObject("Deutsch").Add<LanguageItem>("de", Callback<>{&around, [&around] { around.stored = "shown"; }});
    Step();
    item.OnClick();
    TriggerEvent(ActivateLanguageItemEvent("fr"));
    // A click on the language in use does nothing, and the event for "fr" is not meant for the
    // item that holds "de".
    EXPECT_THAT(around.TakeCalls(), ElementsAre());
    TriggerEvent(ActivateLanguageItemEvent("de"));
    EXPECT_EQ(around.stored, "shown");
    EXPECT_THAT(around.TakeCalls(), ElementsAre("default Deutsch"));
    EXPECT_EQ(Terms::Language(), "de");

    // Without the saves, a choice holds for this run and erases nothing.
    around.GetObject().Destroy();
    // Destroy takes effect with the step, after which the ports have nobody behind them.
    Step();
    NewObject().Add<LanguageButton>("ko").UseLanguage();
    EXPECT_EQ(Terms::Language(), "ko");
    EXPECT_EQ(LocalizationController::instance->currentLanguage, "ko");
}

TEST_F(Languages, OnlyTheFourGroupsHaveAFontOfTheirOwn) {
    const auto fontOf = [](const char* code) {
        Speak(code);
        return LocalizationController::GetCurrentLanguageFont();
    };
    EXPECT_EQ(fontOf("zh"), fontOf("zh-tw"));
    // Both kinds of Chinese share one font, so these four codes stand for the four groups. An
    // unknown code has none, just like English.
    for (const char* code : {"ja", "ko", "zh", "ru"})
        EXPECT_TRUE(fontOf(code)) << code;
    for (const char* code : {"en", "es", "ca", "xx"})
        EXPECT_FALSE(fontOf(code)) << code;
}

TEST_F(Languages, AnEntrysLabelIsTintedAndDimmedUntilSelected) {
    Object& entry = NewCanvas().AddChild("Entry");
    LanguageTextPlugin& label = AddLanguageLabel(entry, LanguageOf(LANG::SOUTH_KOREAN), "#33E334");
    // The label's first child carries both the picture that is tinted and the group that is
    // dimmed.
    const Image& picture = *entry.Child(0).Get<Image>();
    const CanvasGroup& group = *entry.Child(0).Get<CanvasGroup>();
    EXPECT_EQ(picture.GetColor(), Color::Hex(0x33E334));
    label.Enabled();
    EXPECT_EQ(group.Alpha(), 0.5f);
    // Each change starts from the alpha that the one before it left: 0.5 to 1, back to 0.5, then
    // down to 0.1 in a shorter time.
    for (const auto& [change, seconds, alpha] : {std::tuple{&LanguageTextPlugin::Select, 0.5, 1.0f},
                                                 {&LanguageTextPlugin::Deselect, 0.5, 0.5f},
                                                 {&LanguageTextPlugin::Disable, 0.1, 0.1f}}) {
        (label.*change)();
        Run(seconds / 2);
        EXPECT_NE(group.Alpha(), alpha);
        // The extra 0.02 s makes sure that the last frame of the fade is in.
        Run(seconds / 2 + 0.02);
        EXPECT_NEAR(group.Alpha(), alpha, 0.001f);
    }
}

TEST_F(Languages, ANewPlayerGetsTheSystemLanguageIfItIsOffered) {
    // Each row holds the system's language, the code made from it and the language chosen. "ca"
    // keeps its code but is not on offer and becomes English, "he" turns into the older code "IW",
    // and the unknown "xx" is taken as English from the start.
    const std::array<const char*, 3> cases[] = {
        {"zh-tw", "ZH-TW", "zh-tw"}, {"de", "DE", "de"}, {"ca", "CA", "en"}, {"he", "IW", "en"}, {"xx", "EN", "en"}};
    for (const auto& [system, code, chosen] : cases) {
        // The system language is handed over at launch, so each case needs a game of its own.
        Launch(1280, 720, PHONE_DPI, system);
        EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), code);
        EXPECT_EQ(LanguageHelper::DefaultLanguage(), chosen);
    }
}

TEST_F(Languages, ALabelFollowsEveryLanguageWithoutMissingGlyphs) {
    const char* term = "Inventory/[I_N_001]";
    Text& label = skin::AddLabel(NewCanvas(), "Label", {.size = {100, 10}}, term);
    for (const Language& language : LANGUAGES) {
        const std::string code(language.code);
        Speak(code);
        EXPECT_EQ(label.GetText(), Terms::Translate(term, code));
        EXPECT_FALSE(label.HasMissingGlyphs()) << code;
        // Every text of the language's own tables, in the face that its labels take.
        const std::vector<std::string> tables = Content::List("terms/" + code, ".json");
        // Without this check, a language whose tables were not found would pass the loop below
        // untested.
        EXPECT_FALSE(tables.empty()) << code;
        for (const std::string& table : tables) {
            const Json texts = Content::ReadJson(table);
            for (const Json::Member& member : texts.Members()) {
                label.SetText(member.value.String());
                EXPECT_FALSE(label.HasMissingGlyphs()) << table << ": " << member.name;
            }
        }
    }
    // A Thai letter, which the font lacks, proves that the glyph check can fail at all.
    label.SetText("ก");
    EXPECT_TRUE(label.HasMissingGlyphs());
    // An unknown term comes back as it was given and logs one error.
    EXPECT_EQ(Localize("UI/[NO_SUCH_TERM]"), "UI/[NO_SUCH_TERM]");
    EXPECT_EQ(errors.Take("NO_SUCH_TERM"), 1);
}

TEST_F(Languages, AChapterIsNumberedInTheWordsOfItsLanguage) {
    // Chinese puts the number inside the words, so it cannot simply be added at the end.
    const std::array<const char*, 2> cases[] = {
        {"en", "Chapter 3"}, {"de", "Kapitel 3"}, {"zh", "第3章"}, {"zh-tw", "第3章"}};
    for (const auto& [code, label] : cases) {
        Speak(code);
        EXPECT_EQ(LocalizeChapter(3), label) << code;
    }
}

TEST_F(Languages, ChatTextsAdaptToLanguageAndDevice) {
    struct Case {
        const char* code;
        float dpi;
        float sentenceSize;
        float spacing;
        float y;
        float answerSize;
        float inventorySize;
    };
    const Case cases[] = {{"en", TABLET_DPI, 7, 1, 0, 7, 3},    {"en", PHONE_DPI, 5, 1.1f, 0, 4, 4},
                          {"ja", TABLET_DPI, 6, 1.5f, 2, 6, 4}, {"ko", TABLET_DPI, 5, 1, 1, 5, 4},
                          {"zh", PHONE_DPI, 6, 1.2f, 1, 6, 4},  {"ru", TABLET_DPI, 5, 1.5f, 1, 5, 4}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.code);
        // The density tells tablet from phone at the same screen size, and it is fixed at launch.
        Launch(1280, 720, expected.dpi);
        Speak(expected.code);
        // The offsets 1 and 2 show up as the expected y: 2 for Japanese, 1 for Korean, Chinese and
        // Russian, and 0 for English, which is not moved.
        const Text& sentence = Adapted<AdaptChatSentenceToLanguage>(7, SentenceOffsets{false, 1, 2});
        EXPECT_EQ(sentence.FontSize(), expected.sentenceSize);
        EXPECT_EQ(sentence.LineSpacing(), expected.spacing);
        EXPECT_EQ(sentence.GetObject().AnchoredPosition().y, expected.y);
        EXPECT_EQ(Adapted<AdaptFeedbackButtonToLanguage>(7).FontSize(), expected.answerSize);
        // A size of 3 is kept only for English on the tablet; the other cases get 4.
        EXPECT_EQ(Adapted<AdaptInventoryTextToLanguage>(3).FontSize(), expected.inventorySize);
    }
}

TEST_F(Languages, JapaneseInputStopsAtFifteenCharactersAndStaysWhereItIs) {
    // The field moves up by the given 5 in English and stays at 0 in Japanese.
    for (const auto& [code, y] : {std::pair{"ja", 0}, {"en", 5}}) {
        Speak(code);
        TextField& field = skin::AddField(NewCanvas(), "Name", {.size = {100, 14}});
        field.GetObject().Add<AdaptInputText>(5.0f);
        EXPECT_EQ(field.GetObject().AnchoredPosition().y, y) << code;
    }
    Speak("ja");
    TextField& field = skin::AddField(NewCanvas(), "Name", {.size = {100, 14}});
    field.GetObject().Add<AdaptInputText>();
    field.Focus();
    Step();
    // Twenty characters are typed and the first fifteen stay. Each takes three bytes in UTF-8, so
    // the limit has to count characters and not bytes.
    Send(input::TextTyped{"あいうえおかきくけこさしすせそたちつてと"});
    EXPECT_EQ(field.GetText(), "あいうえおかきくけこさしすせそ");
}

TEST_F(Languages, PositionsFollowTheCurrentLanguageAndSizesTheStoredOne) {
    Object& moved = NewObject("Moved", {.position = {0, 3}});
    moved.Add<AdaptTextPosition>(8.0f);
    Object& spanish = NewObject("Spanish", {.position = {0, 3}});
    // The second value is for Spanish alone: Japanese still moves this object to 8, while Spanish
    // moves it to 4 instead.
    spanish.Add<AdaptTextPosition>(8.0f, 4.0f);
    for (const auto& [code, y, spanishY] : {std::tuple{"ja", 8, 8}, {"es", 8, 4}, {"fr", 3, 3}}) {
        Speak(code);
        // The position is worked out on enabling, so each object is switched off and on after the
        // language changes. French takes both back to their own 3.
        for (Object* object : {&moved, &spanish}) {
            object->SetActive(false);
            object->SetActive(true);
        }
        EXPECT_EQ(moved.AnchoredPosition().y, y) << code;
        EXPECT_EQ(spanish.AnchoredPosition().y, spanishY) << code;
    }

    Object& listed = NewObject("Listed", {.position = {0, 3}});
    // Japanese is listed twice, and the later entry, 7, wins.
    listed.Add<AdaptTextPositionY>(std::vector<LanguagePositionYText>{{"ja", 5}, {"de", 6}, {"ja", 7}});
    // French is not listed, so the object keeps the 6 from German and does not return to its 3.
    for (const auto& [code, y] : {std::pair{"ja", 7}, {"de", 6}, {"fr", 6}}) {
        Speak(code);
        listed.SetActive(false);
        listed.SetActive(true);
        EXPECT_EQ(listed.AnchoredPosition().y, y) << code;
    }

    auto& around = NewObject().Add<Surroundings>();
    // The current language is still French, which the list sets to 6, yet the stored German gives
    // 5. Of the two German entries the first counts, and Italian, which is not listed, leaves the
    // text at 7.
    for (const auto& [stored, size] : {std::pair{"de", 5}, {"it", 7}}) {
        around.stored = stored;
        const Text& text =
            Adapted<TextSizeChanger>(7, std::vector<TextSize>{{LANG::FRENCH, 6}, {LANG::GERMAN, 5}, {LANG::GERMAN, 4}});
        Step();
        EXPECT_EQ(text.FontSize(), size) << stored;
    }
}

TEST_F(Languages, OverlappingOrInterruptedLayoutsLeaveEveryEntryAsItWas) {
    Object& panel = NewObject();
    Object& shown = panel.AddChild("Shown", {.position = {1, 2}});
    Object& hidden = panel.AddChild("Hidden", {.position = {3, 4}});
    hidden.SetActive(false);
    panel.Add<ChildrenLanguageCorrection>(LanguageCorrectionSettings{.childs = {shown, hidden}});
    Step();

    Speak("de");
    Step(2);
    // While the layout is being worked out, the hidden entry is switched on but stands far off to
    // the side.
    EXPECT_TRUE(hidden.IsActive());
    EXPECT_GT(hidden.LocalPosition().x, 10000);
    // French arrives while the German layout is still under way, and Italian follows without a
    // frame between them. A layout that took such a halfway state for the original would leave the
    // hidden entry switched on and far away.
    Speak("fr");
    Speak("it");
    Step(5);
    Speak("es");
    Step(2);
    // Switching the panel off cuts the Spanish layout short, so the entries have to be put back at
    // this point and not by a later frame.
    panel.SetActive(false);

    EXPECT_EQ(shown.LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(hidden.LocalPosition(), Vec2(3, 4));
    // The panel is off, so IsActive would be false for both entries; IsActiveSelf asks for the
    // entry's own switch.
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_FALSE(hidden.IsActiveSelf());
}

} // namespace
} // namespace veyla
