/*
 * Turns typed values into the texts of the save's preference record and back, and builds on that
 * the named preferences, the counting of absences and the erasing of a game. Reads and writes of
 * the record go through PersistenceWrapper::instance. A store changes the record and HandOver then
 * passes it on, which storing the playing flag and the erasures do themselves.
 * StoreLastSessionEndDate, TotalTimeAwayWith and CountAbsence share the count of seconds already
 * added for the current absence: the first sets it to zero, the second subtracts it and the third
 * raises it.
 */
#include "story/saves/player_prefs_utils.h"

#include "engine/core/strings.h"
#include "engine/resources/preferences.h"
#include "framework/language/languages.h"
#include "framework/ports.h"
#include "story/saves/persistence_wrapper.h"
#include "story/time/date_code.h"

#include <fmt/core.h>

namespace veyla::story {

namespace {

using Keys = PlayerPrefsKeys;

constexpr std::string_view UNSET = Keys::STRING_KEY_NOT_SET;

// Exactly 1 counts as set. A missing key, a text that is no number and a stray 2 all read as
// false.
bool GetFlag(std::string_view key) {
    return SecurePlayerPrefs::GetInt(key, Keys::FLAG_KEY_NOT_SET) == Keys::FLAG_KEY_SET;
}

void SetFlag(std::string_view key, bool value) {
    SecurePlayerPrefs::SetInt(key, value ? Keys::FLAG_KEY_SET : Keys::FLAG_KEY_NOT_SET);
}

// A code that does not parse comes out as "Unset" too, so callers have one value to test for.
std::string GetDate(std::string_view key) {
    const std::string code = SecurePlayerPrefs::GetString(key, UNSET);
    return FromDateCode(code) ? code : std::string(UNSET);
}

// Held at zero or above because TotalTimeAwayWith subtracts it: a stored -50 would turn an absence
// of 100 seconds into 150.
int AbsenceCounted() {
    return std::max(SecurePlayerPrefs::GetInt(Keys::ABSENCE_COUNTED_KEY, 0), 0);
}

std::string ItemKey(int itemId) {
    return fmt::format("{}{}", Keys::ITEM_KEY, itemId);
}

// The hand-over is a partial one, as the first argument is false. The erasures queue it,
// StoreFlagIsPlaying does not.
void HandOver(bool enqueueOperation) {
    if (PersistenceWrapper::instance) {
        PersistenceWrapper::instance->PersistSaveGame(false, enqueueOperation);
    }
}

} // namespace

bool SecurePlayerPrefs::HasKey(std::string_view key) {
    return PersistenceWrapper::instance && PersistenceWrapper::instance->HasKey(key);
}

std::string SecurePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Handle<PersistenceWrapper>& wrapper = PersistenceWrapper::instance;
    // A missing wrapper and a missing key both end as nullopt here, and so take the same path to
    // the default.
    return (wrapper ? wrapper->GetString(key) : std::nullopt).value_or(std::string(defaultValue));
}

int SecurePlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return ParseInteger(GetString(key, "")).value_or(defaultValue);
}

float SecurePlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return ParseNumber(GetString(key, "")).value_or(defaultValue);
}

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (PersistenceWrapper::instance) {
        PersistenceWrapper::instance->SetString(key, value);
    }
}

void SecurePlayerPrefs::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SecurePlayerPrefs::SetFloat(std::string_view key, float value) {
    // fmt writes the shortest text that reads back as the same float, so 0.8f is stored as "0.8";
    // std::to_string would cut it to six decimals.
    SetString(key, fmt::format("{}", value));
}

std::string PlayerPrefsUtils::RetrieveLanguage() {
    return SecurePlayerPrefs::GetString(Keys::LANGUAGE_KEY, LanguageHelper::DefaultLanguage());
}

void PlayerPrefsUtils::StoreLanguage(std::string_view language) {
    SecurePlayerPrefs::SetString(Keys::LANGUAGE_KEY, language);
}

float PlayerPrefsUtils::RetrieveBrightness() {
    return SecurePlayerPrefs::GetFloat(Keys::BRIGHTNESS_KEY, 1.0f);
}

void PlayerPrefsUtils::StoreBrightness(float brightness) {
    SecurePlayerPrefs::SetFloat(Keys::BRIGHTNESS_KEY, brightness);
}

TextSpeed PlayerPrefsUtils::RetrieveTextSpeed() {
    const auto speed = static_cast<TextSpeed>(SecurePlayerPrefs::GetInt(Keys::TEXT_SPEED_KEY, 0));
    return speed >= TextSpeed::DEFAULT && speed <= TextSpeed::FASTEST ? speed : TextSpeed::DEFAULT;
}

void PlayerPrefsUtils::StoreTextSpeed(TextSpeed textSpeed) {
    SecurePlayerPrefs::SetInt(Keys::TEXT_SPEED_KEY, static_cast<int>(textSpeed));
}

std::string PlayerPrefsUtils::RetrieveGameStartDate() {
    return GetDate(Keys::GAME_START_DATE_KEY);
}

void PlayerPrefsUtils::StoreGameStartDate(std::string_view startDate) {
    SecurePlayerPrefs::SetString(Keys::GAME_START_DATE_KEY, startDate);
}

std::string PlayerPrefsUtils::RetrieveLastSessionEndDate() {
    return GetDate(Keys::LAST_SESSION_END_DATE_KEY);
}

void PlayerPrefsUtils::StoreLastSessionEndDate(std::string_view endDate) {
    SecurePlayerPrefs::SetString(Keys::LAST_SESSION_END_DATE_KEY, endDate);
    // A new end date begins a new absence, of which nothing is counted yet. If 300 seconds stayed
    // counted from the last one, the first 300 of the next would be missing from the total.
    SecurePlayerPrefs::SetInt(Keys::ABSENCE_COUNTED_KEY, 0);
}

int PlayerPrefsUtils::RetrieveTotalTimeStayed() {
    return SecurePlayerPrefs::GetInt(Keys::TOTAL_TIME_STAYED_KEY, 0);
}

void PlayerPrefsUtils::StoreTotalTimeStayed(int timeStayed) {
    SecurePlayerPrefs::SetInt(Keys::TOTAL_TIME_STAYED_KEY, timeStayed);
}

int PlayerPrefsUtils::RetrieveTotalTimeAway() {
    return SecurePlayerPrefs::GetInt(Keys::TOTAL_TIME_AWAY_KEY, 0);
}

void PlayerPrefsUtils::StoreTotalTimeAway(int timeAway) {
    SecurePlayerPrefs::SetInt(Keys::TOTAL_TIME_AWAY_KEY, timeAway);
}

int PlayerPrefsUtils::TotalTimeAwayWith(int absence) {
    // With 100 seconds counted and an absence of 250, this adds 150 to the stored total. An
    // absence shorter than the count adds 0, and so does a negative one, since std::min then
    // returns the absence itself.
    return AddSeconds(RetrieveTotalTimeAway(), absence - std::min(AbsenceCounted(), absence));
}

void PlayerPrefsUtils::CountAbsence(int absence) {
    // The total comes first, because it needs the old count. Were the count raised before it, the
    // difference would be 0 and the absence would be lost. std::max keeps a shorter measurement
    // from lowering the count.
    StoreTotalTimeAway(TotalTimeAwayWith(absence));
    SecurePlayerPrefs::SetInt(Keys::ABSENCE_COUNTED_KEY, std::max(AbsenceCounted(), absence));
}

bool PlayerPrefsUtils::RetrieveFlagIsPlaying() {
    return GetFlag(Keys::IS_PLAYING);
}

void PlayerPrefsUtils::StoreFlagIsPlaying(bool isPlaying) {
    SetFlag(Keys::IS_PLAYING, isPlaying);
    ScreenLogPort::Get().Send("PerformSave por StoreFlagIsPlaying");
    // Comes after SetFlag, so that the record handed over already holds the new flag.
    HandOver(false);
}

bool PlayerPrefsUtils::RetrieveIsGameFinished() {
    return GetFlag(Keys::IS_GAME_FINISHED);
}

void PlayerPrefsUtils::StoreIsGameFinished(bool isGameFinished) {
    SetFlag(Keys::IS_GAME_FINISHED, isGameFinished);
}

std::string PlayerPrefsUtils::RetrieveChapter() {
    return SecurePlayerPrefs::GetString(Keys::CHAPTER_KEY, UNSET);
}

void PlayerPrefsUtils::StoreChapter(std::string_view currentChapter) {
    SecurePlayerPrefs::SetString(Keys::CHAPTER_KEY, currentChapter);
}

std::string PlayerPrefsUtils::RetrieveNode() {
    return SecurePlayerPrefs::GetString(Keys::NODE_KEY, UNSET);
}

void PlayerPrefsUtils::StoreNode(std::string_view currentNode) {
    SecurePlayerPrefs::SetString(Keys::NODE_KEY, currentNode);
}

int PlayerPrefsUtils::RetrieveCurrentStep() {
    return SecurePlayerPrefs::GetInt(Keys::STEP_KEY, 0);
}

void PlayerPrefsUtils::StoreCurrentStep(int currentStep) {
    SecurePlayerPrefs::SetInt(Keys::STEP_KEY, currentStep);
}

int PlayerPrefsUtils::RetrieveSaveFileCount() {
    return SecurePlayerPrefs::GetInt(Keys::NUM_SAVE_FILES_KEY, 0);
}

void PlayerPrefsUtils::StoreSaveFileCount(int numSaveFiles) {
    SecurePlayerPrefs::SetInt(Keys::NUM_SAVE_FILES_KEY, numSaveFiles);
}

bool PlayerPrefsUtils::RetrieveItemSeen(int itemId) {
    return GetFlag(ItemKey(itemId));
}

void PlayerPrefsUtils::StoreItemSeen(int itemId) {
    SetFlag(ItemKey(itemId), true);
}

// The id is itself the key, with no prefix, so it must not equal one of the names in
// PlayerPrefsKeys.
bool PlayerPrefsUtils::RetrieveTrophy(std::string_view trophyId) {
    return GetFlag(trophyId);
}

void PlayerPrefsUtils::StoreTrophy(std::string_view trophyId) {
    SetFlag(trophyId, true);
}

bool PlayerPrefsUtils::RetrieveShouldFireNotifications() {
    const std::string chapter = RetrieveChapter();
    const std::string node = RetrieveNode();
    if (!RetrieveFlagIsPlaying() || (chapter == UNSET && node == UNSET)) {
        return false;
    }
    // In "Chapter1", node "E_2" gives false and "E_3" true. In other chapters the node does not
    // matter.
    return chapter != "Chapter1" || (node != "E_0" && node != "E_1" && node != "E_2");
}

void PlayerPrefsUtils::EraseChapterData() {
    StoreNode(UNSET);
    StoreCurrentStep(0);
    // Also sets the counted absence to zero.
    StoreLastSessionEndDate(UNSET);
    HandOver(true);
}

void PlayerPrefsUtils::EraseCurrentGamePlayerPrefs() {
    EraseChapterData();
    StoreGameStartDate(UNSET);
    // Set directly, since StoreFlagIsPlaying would hand the record over unqueued with half of the
    // game's keys still to be erased.
    SetFlag(Keys::IS_PLAYING, false);
    StoreTotalTimeStayed(0);
    StoreTotalTimeAway(0);
    StoreChapter(UNSET);
    StoreSaveFileCount(0);
    HandOver(true);
}

void PlayerPrefsUtils::EraseGeneralPlayerPrefs() {
    // Clears "ItemState0" to "ItemState49". An id outside that range would keep its flag, so
    // ITEM_COUNT must grow with the items.
    for (int itemId = 0; itemId < ITEM_COUNT; ++itemId) {
        SetFlag(ItemKey(itemId), false);
    }
    HandOver(true);
}

void PlayerPrefsUtils::ErasePlayerPrefs() {
    EraseCurrentGamePlayerPrefs();
    EraseGeneralPlayerPrefs();
}

void PlayerPrefsUtils::ErasePlayerPrefsDestructive() {
    Preferences::DeleteAll();
    HandOver(true);
}

} // namespace veyla::story
