#pragma once

#include "engine/core/component.h"
#include "framework/language/languages.h"

#include <optional>
#include <string>
#include <vector>

// Each of these corrects the Text, the TextField or the position of its own object for the current language and device.

namespace veyla {

struct SentenceOffsets {
    /// Whether the mobile offset applies on a phone to the languages without a font group.
    bool shouldOffsetRectTransformOnMobile = false;
    /// Korean, Chinese and Russian always take it, on every device.
    float rectTransformVerticalOffsetOnMobile = 0;
    float rectTransformVerticalOffsetOnJapanese = 0;
};

/// For a chat sentence: font, size, line spacing and height, when created.
class AdaptChatSentenceToLanguage : public Component {
public:
    explicit AdaptChatSentenceToLanguage(const SentenceOffsets& offsets = {}) : offsets(offsets) {}

private:
    void OnCreate() override;

    SentenceOffsets offsets;
};

/// For an answer button's text, which it also makes shrink to fit.
class AdaptFeedbackButtonToLanguage : public Component {
public:
    void AdaptSize();

private:
    void OnCreate() override;
};

/// For the name field: Japanese names are limited to 15 characters; otherwise the field moves on a phone.
class AdaptInputText : public Component {
public:
    explicit AdaptInputText(float verticalOffsetOnPhone = 0) : verticalOffsetOnPhone(verticalOffsetOnPhone) {}

private:
    void OnCreate() override;

    float verticalOffsetOnPhone;
};

/// For the inventory's texts: font and least size, when created.
class AdaptInventoryTextToLanguage : public Component {
    void OnCreate() override;
};

/// Whenever it is enabled, takes the y for Japanese or Spanish, or else the one that it had when created.
class AdaptTextPosition : public Component {
public:
    /// Without a Spanish y, Spanish leaves it where it is.
    explicit AdaptTextPosition(float japaneseYCorrection = 0, std::optional<float> spanishYCorrection = {})
        : japaneseYCorrection(japaneseYCorrection), spanishYCorrection(spanishYCorrection) {}

private:
    void OnCreate() override { initialYPosition = GetObject().AnchoredPosition().y; }
    void OnEnable() override;

    float japaneseYCorrection;
    std::optional<float> spanishYCorrection;
    float initialYPosition = 0;
};

struct LanguagePositionYText {
    std::string lang;
    float positionY = 0;
};

/// Whenever it is enabled, takes the y of the last entry for the current language, if there is one.
class AdaptTextPositionY : public Component {
public:
    explicit AdaptTextPositionY(std::vector<LanguagePositionYText> languagePositions)
        : languagePositions(std::move(languagePositions)) {}

private:
    void OnEnable() override;

    std::vector<LanguagePositionYText> languagePositions;
};

struct TextSize {
    LANG lang = LANG::ENGLISH;
    int size = 0;

    std::string_view GetLangCode() const { return LanguageOf(lang).code; }
};

/// When it starts, takes the size of the first entry for the stored language, or else the size that it was created
/// with.
class TextSizeChanger : public Component {
public:
    explicit TextSizeChanger(std::vector<TextSize> textsSizes) : textsSizes(std::move(textsSizes)) {}

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<TextSize> textsSizes;
    float originalSize = 0;
};

} // namespace veyla
