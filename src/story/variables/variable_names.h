/*
 * Gives C++ code one spelling for each variable name that it shares with the scripts. The names
 * carry the leading "$", as the keys in FlowVariableStorage do. A lookup compares the exact text,
 * so a name that differs in a single letter finds no value instead of failing, and a value saved
 * under an earlier spelling is no longer found. The last group holds beginnings of names, to which
 * a suffix must be added.
 */
#pragma once

#include <string_view>

/// The script variables that the story engine reads or writes.
namespace veyla::story::Variables {

/// Trust and bonding are texts that spell whole numbers.
inline constexpr std::string_view CURRENT_TRUST = "$currentTrustLevelHistory";
inline constexpr std::string_view TRUST_HISTORY = "$trustLevelHistory";
inline constexpr std::string_view BONDING = "$bonding";
// Capitals count in a lookup, and the names do not follow one style: this one begins with a
// capital, "$bonding" with a small letter.
inline constexpr std::string_view CHARACTER_STATUS = "$CharacterStatus";

inline constexpr std::string_view PLAYER_NAME = "$PlayerName";
inline constexpr std::string_view USING_DEVICE = "$UsingDevice";
// The text is what scripts and saves must match, not the constant's name. The constant can be
// renamed freely; the text cannot be changed on this side alone.
inline constexpr std::string_view CAN_SHOW_CONTROLS = "$CanShowXboxInfoInChat";
inline constexpr std::string_view POEM_SENTENCES = "$poemSentences";
inline constexpr std::string_view POEM_BLOCKED_CHAPTER = "$poemBlockedChapter";
// The spelling "Foto" is part of the key.
inline constexpr std::string_view BYPASS_PHOTO_PUZZLE = "$bypassFotoPuzzle";
inline constexpr std::string_view CURRENT_MUSIC = "$CurrentMusicName";

inline constexpr std::string_view TIME_COMEBACK = "$TimeComeback";
inline constexpr std::string_view MAX_COMEBACK_NODES = "$MaxNodesToOverrideComeback";
inline constexpr std::string_view CURRENT_COMEBACK_NODES = "$CurrentNodesToOverrideComeback";
inline constexpr std::string_view IS_INTERLUDE = "$IsInterlude";
inline constexpr std::string_view INTERLUDE_TIME = "$InterludeTime";

inline constexpr std::string_view CHAPTER_FILE = "$CurrentChapterFile";
inline constexpr std::string_view CHAPTER_START_NODE = "$CurrentChapterStartNode";
inline constexpr std::string_view CHAPTER_TYPE = "$ChapterType";

inline constexpr std::string_view ANIMATION_SET = "$CharacterWebcamAnimationSet";
inline constexpr std::string_view BACK_IMAGE = "$BackImage";
inline constexpr std::string_view BACK_ANIMATION = "$BackAnimation";
inline constexpr std::string_view BACK_ANIMATION_REQUESTED = "$FlagRequestedBackAnimation";
inline constexpr std::string_view FORE_ANIMATION = "$ForeAnimation";
inline constexpr std::string_view FORE_ANIMATION_REQUESTED = "$FlagRequestedForeAnimation";
inline constexpr std::string_view DEVICE_BROKEN = "$deviceBroken";
/// Whether the firefly keeps her company, in the house and before her webcam.
inline constexpr std::string_view FIREFLY_WITH_HER = "$fireFly";

inline constexpr std::string_view FINAL_PUNCTUATION = "$finalPunctuation";
inline constexpr std::string_view FINAL_BETTER_TOGETHER = "$finalBetterTogether";
inline constexpr std::string_view FINAL_STAYING = "$finalStaying";
inline constexpr std::string_view FINAL_TRUST_MASTER = "$finalTrustMaster";

/// Global.
inline constexpr std::string_view GAME_COMPLETED = "$gameCompleted";

/// The starts of names that end in a chapter's number or a question's id.
inline constexpr const char* CHAPTER_TITLE_PREFIX = "$ChapterTitle_";
// These are `const char*` so that a std::string can be joined to them with "+". A bare number must
// be turned into text first, since adding it would move the pointer instead. The closing
// underscore keeps the groups apart: "$SpecialQuestionChoosen_1" does not begin with
// "$SpecialQuestion_".
inline constexpr const char* QUESTION_PREFIX = "$SpecialQuestion_";
// The spelling "Choosen" is part of the key.
inline constexpr const char* QUESTION_CHOSEN_PREFIX = "$SpecialQuestionChoosen_";
inline constexpr const char* QUESTION_POSITION_PREFIX = "$SpecialQuestionPosition_";
inline constexpr const char* QUESTION_NODE_PREFIX = "$SpecialQuestionFromNode_";
// FlowVariableStorage::ResetDoneOnceVariables sets whatever begins like this to false, so a name
// such as "$done_once_intro" should hold nothing but a true or false.
inline constexpr const char* DONE_ONCE_PREFIX = "$done_once_";

} // namespace veyla::story::Variables
