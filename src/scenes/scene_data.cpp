/*
 * Turns the JSON of scenes into the structures that the rest of the program plays. The interlude
 * and sequence readers build a path from a SceneFolder, load the file, and give none when there is
 * nothing to play. The smaller readers for an action, a step and a house are nested inside them,
 * and the calling reader holds the list of allowed keys. Absent optional keys take the fallbacks
 * passed here, which can differ from the member initialisers: a missing spot gives -1, not 0.
 */
#include "scenes/scene_data.h"

#include "engine/core/random.h"
#include "engine/resources/content.h"

#include <fmt/core.h>

namespace veyla::scenes {

namespace {

/// No room has a set-up of this number, so the action is played where she comes to stand.
constexpr int NO_SPOT = -1;

// Checks no key names itself, since both callers add keys of their own. A key added here has to go
// into both of their AllowOnly lists.
ScriptableActionConfiguration ReadAction(const Json& row) {
    return {.roomNode = ReadEnum(row["room"], RoomEnum::NO_ROOM),
            .roomConfiguration = row["spot"].Int(NO_SPOT),
            .startAnimation = row["start"].String(Constants::NO_ANIMATION),
            .endAnimation = row["end"].String(Constants::NO_ANIMATION),
            .endState = ReadEnum<CharacterStateAfterAnim>(row["state"])};
}

SequenceAction ReadStep(const Json& row) {
    row.AllowOnly({"room", "spot", "start", "end", "state", "hold", "inPlace"});
    return {ReadAction(row), row["hold"].Float(), row["inPlace"].Bool()};
}

/// A step that names no room stays in the room of the step before.
std::vector<SequenceAction> ReadSteps(const Json& rows) {
    // Going forward lets a room carry through several steps: kitchen, none, none, attic becomes
    // kitchen, kitchen, kitchen, attic. The first step has none before it, so it can keep NO_ROOM.
    std::vector<SequenceAction> steps = rows.List(ReadStep);
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (RoomEnum& room = steps[i].actionConfiguration.roomNode; room == RoomEnum::NO_ROOM)
            room = steps[i - 1].actionConfiguration.roomNode;
    return steps;
}

ActionInInterlude ReadPooledAction(const Json& row) {
    row.AllowOnly({"room", "spot", "start", "end", "state", "hold", "extra", "walk"});
    const Vec2 extra = row["extra"].ToVec2();
    // The settings are filled by position. The two numbers of extra are the least and the most
    // random time: a hold of 4 with an extra of 1 and 3 lasts 5 to 7 seconds.
    return {ReadAction(row), {row["hold"].Float(), extra.x, extra.y, ReadEnum(row["walk"], MovementType::NONE)}};
}

ScriptableHouseConfiguration ReadHouse(const Json& data) {
    // Naming onlyRoom is what turns pathfinding off. There is no separate switch.
    return {.houseId = ReadEnum<HouseId>(data.Require("house")),
            .usePathfinding = !data.Has("onlyRoom"),
            .pathfindingConfiguration = data["paths"].Int(),
            .onlyRoomIfNotPathfinding = ReadEnum(data["onlyRoom"], RoomEnum::MAIN_ROOM)};
}

} // namespace

float ActionSettings::DrawDuration() const {
    return baseDuration + Random::Range(minRandomTime, maxRandomTime);
}

std::string SceneFolder::FileOf(std::string_view id) const {
    return fmt::format("{}/{}{}", folder, id, suffix);
}

std::vector<std::string> SceneFolder::Ids() const {
    std::vector<std::string> ids = Content::List(folder, suffix);
    // Cuts off the folder, one slash and the suffix, so this undoes FileOf:
    // "ScriptedData/RoomScenes/RS_FountainExit_ACTION_SEQUENCE.json" loses 24 characters in front
    // and 21 behind, leaving "RS_FountainExit".
    for (std::string& id : ids)
        id = id.substr(folder.size() + 1, id.size() - folder.size() - 1 - suffix.size());
    return ids;
}

Vec2 ReadCharacterPlace(const Json& feet) {
    return feet.ToVec2() + Vec2{0, CHARACTER_HEIGHT_ABOVE_FLOOR};
}

ActionPool ReadActionPool(const Json& data) {
    data.AllowOnly({"anyOf", "inOrder"});
    // With both keys present, inOrder wins and anyOf is not read.
    const bool isRandom = !data.Has("inOrder");
    return {data[isRandom ? "anyOf" : "inOrder"].List(ReadPooledAction), isRandom};
}

std::optional<InterludeConfiguration> ReadInterludeConfiguration(std::string_view id) {
    const Json data = Content::ReadJson(INTERLUDE_SCENES.FileOf(id));
    if (data.IsNull())
        return std::nullopt;
    data.AllowOnly({"house", "paths", "onlyRoom", "machine", "alternativeStarts", "catRoom"});
    return InterludeConfiguration{
        .house = ReadHouse(data),
        .interludeModel = data.Has("machine") ? AnimatorController::Load(data["machine"].String()) : nullptr,
        .numberOfAlternativeStarts = data["alternativeStarts"].Int(),
        .catRoom = ReadEnum(data["catRoom"], RoomEnum::MAIN_ROOM)};
}

std::optional<ActionSequence> ReadActionSequence(const SceneFolder& kind, std::string_view id) {
    const Json data = Content::ReadJson(kind.FileOf(id));
    // Absent steps end here as well as empty ones, which keeps the promise that a sequence has a
    // first step.
    if (data["steps"].Items().empty()) {
        data.Report("a scene needs at least one step");
        return std::nullopt;
    }
    data.AllowOnly({"house", "paths", "onlyRoom", "at", "facing", "walk", "steps", "cat", "catRoom", "firefly"});
    ActionSequence scene{.house = ReadHouse(data),
                         .initialCharLocalPosition = ReadCharacterPlace(data.Require("at")),
                         .initialCharacterOrientation = data["facing"].Int(1),
                         .charMovementType = ReadEnum<MovementType>(data["walk"]),
                         .sequence = ReadSteps(data["steps"]),
                         .catRoom = ReadEnum(data["catRoom"], RoomEnum::MAIN_ROOM),
                         .fireflyBehaviour = ReadEnum<FIREFLY_BEHAVIOURS>(data["firefly"])};
    // The cat is optional, but once given it needs both keys. Its place is used as written,
    // without the height that is added for the character.
    if (const Json& cat = data["cat"]; !cat.IsNull())
        scene.cat = ScriptableCatConfiguration{cat.Require("at").ToVec2(), cat.Require("play").String()};
    return scene;
}

} // namespace veyla::scenes
