/*
 * Fits the font, size, spacing and position of texts to the language and the device. The adapters
 * act at different moments: some once in OnCreate, the two position adapters at each enabling, and
 * TextSizeChanger in OnStart. For chat sentences and feedback buttons, the metrics of a language's
 * font group take precedence over the general phone sizes.
 */
#include "framework/language/text_adapters.h"

#include "engine/resources/terms.h"
#include "engine/ui/text_field.h"
#include "framework/language/localization_controller.h"
#include "framework/ports.h"
#include "framework/scaling/device_detector.h"

namespace veyla {
namespace {

constexpr float WIDE_SENTENCE_SPACING = 1.5f;
constexpr float CHINESE_SENTENCE_SPACING = 1.2f;
constexpr float PHONE_SENTENCE_SPACING = 1.1f;
constexpr float JAPANESE_ANSWER_SPACING = 0.9f;
constexpr int JAPANESE_CHARACTER_LIMIT = 15;

/// Throws, like any empty handle, when the object has no text.
Text& TextOf(const Component& adapter) {
    return *Handle<Text>(adapter.GetObject().Get<Text>());
}

bool IsJapanese() {
    return CurrentLanguage().lang == LANG::JAPANESE;
}

void SetY(Object& object, float y) {
    object.SetAnchoredPosition({object.AnchoredPosition().x, y});
}

// This adds to the present position, so a second call moves the object further. It suits OnCreate,
// while SetY can be repeated.
void Raise(Object& object, float offset) {
    SetY(object, object.AnchoredPosition().y + offset);
}

// A language without a font group sets the text's own font again.
void TakeGroupFont(Text& text) {
    text.SetFont(LocalizationController::GetCurrentLanguageFont().value_or(text.GetFont()));
}

} // namespace

void AdaptChatSentenceToLanguage::OnCreate() {
    Text& text = TextOf(*this);
    if (const FontGroupConfiguration* fonts = LocalizationController::CurrentFonts()) {
        text.SetFont(IsJapanese() ? fonts->phoneFont.Font : fonts->standardFont.Font);
        text.SetFontSize(static_cast<float>(fonts->DeviceFont().FONT_SIZE));
        // The mobile offset also serves Korean, Chinese and Russian on every device, and
        // shouldOffsetRectTransformOnMobile is not asked here.
        Raise(GetObject(), IsJapanese() ? offsets.rectTransformVerticalOffsetOnJapanese
                                        : offsets.rectTransformVerticalOffsetOnMobile);
        // Korean keeps the text's own spacing; Chinese gets 1.2, Japanese and Russian 1.5.
        if (const FontGroup group = CurrentLanguage().fontGroup; group != FontGroup::KOREAN)
            text.SetLineSpacing(group == FontGroup::CHINESE ? CHINESE_SENTENCE_SPACING : WIDE_SENTENCE_SPACING);
    } else if (DeviceDetector::IsPhone()) {
        // Languages without a font group, such as English, change only on a phone.
        text.SetFontSize(DeviceDetector::K_PHONE_FONT_SIZE);
        text.SetLineSpacing(PHONE_SENTENCE_SPACING);
        if (offsets.shouldOffsetRectTransformOnMobile)
            Raise(GetObject(), offsets.rectTransformVerticalOffsetOnMobile);
    }
}

void AdaptFeedbackButtonToLanguage::OnCreate() {
    TextOf(*this).SetBestFit(true);
    TakeGroupFont(TextOf(*this));
    AdaptSize();
}

void AdaptFeedbackButtonToLanguage::AdaptSize() {
    Text& text = TextOf(*this);
    if (const FontGroupConfiguration* fonts = LocalizationController::CurrentFonts())
        text.SetFontSize(static_cast<float>(fonts->DeviceFont().FONT_SIZE));
    else if (DeviceDetector::IsPhone())
        text.SetFontSize(DeviceDetector::K_PHONE_FEEDBACK_FONT_SIZE);
    // The spacing depends on the language alone, not on the device.
    if (IsJapanese())
        text.SetLineSpacing(JAPANESE_ANSWER_SPACING);
}

void AdaptInputText::OnCreate() {
    const Handle<TextField> field = GetObject().Get<TextField>();
    // Japanese gets the character limit on every device and is not raised on a phone.
    if (IsJapanese())
        field->SetCharacterLimit(JAPANESE_CHARACTER_LIMIT);
    else if (DeviceDetector::IsPhone())
        Raise(GetObject(), verticalOffsetOnPhone);
}

void AdaptInventoryTextToLanguage::OnCreate() {
    constexpr float LEAST_SIZE = DeviceDetector::K_PHONE_INVENTORY_FONT_SIZE;
    Text& text = TextOf(*this);
    TakeGroupFont(text);
    // Japanese takes exactly this size, even if the text was larger. The other cases only enlarge:
    // a smaller text grows to it and a larger one keeps its size.
    if (IsJapanese())
        text.SetFontSize(LEAST_SIZE);
    else if (LocalizationController::CurrentFonts() || DeviceDetector::IsPhone())
        text.SetFontSize(std::max(text.FontSize(), LEAST_SIZE));
}

void AdaptTextPosition::OnEnable() {
    // The height is set outright, so repeated enabling does not add up. Spanish without a
    // correction keeps the object's present height rather than taking initialYPosition.
    if (CurrentLanguage().lang != LANG::SPANISH)
        SetY(GetObject(), IsJapanese() ? japaneseYCorrection : initialYPosition);
    else if (spanishYCorrection)
        SetY(GetObject(), *spanishYCorrection);
}

void AdaptTextPositionY::OnEnable() {
    // Without a matching entry the object stays where it is; with several, the last one wins.
    for (const LanguagePositionYText& position : languagePositions)
        if (position.lang == Terms::Language())
            SetY(GetObject(), position.positionY);
}

void TextSizeChanger::OnCreate() {
    // The size is noted before OnStart can change it.
    originalSize = TextOf(*this).FontSize();
}

void TextSizeChanger::OnStart() {
    // The stored language decides here, not the one in Terms. A language without an entry gets the
    // original size.
    const auto entry = std::ranges::find(textsSizes, PersistencePort::Get().StoredLanguage(), &TextSize::GetLangCode);
    TextOf(*this).SetFontSize(entry == textsSizes.end() ? originalSize : static_cast<float>(entry->size));
}

} // namespace veyla
