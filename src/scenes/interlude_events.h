/*
 * Declares the messages by which clips and scene code reach the house without knowing who listens.
 * A sender queues an event, and a listener registers a handler whose parameter is the event's
 * type, as InterludeController does with InterludeAnimationEvent. The type thus picks the
 * listeners, and the ID inside it tells them what happened. Several events carry no data, because
 * their type says enough.
 */
#pragma once

#include "framework/events/event_manager.h"
#include "scenes/named_enum.h"

#include <string>

// The cues that the actors' clips give to the house, the camera, the lights and each other.

namespace veyla::scenes {

// Shared by the character's and the cat's events, so a change to these names touches both.
// PREPARE_TO_FALL is the one that InterludeController acts on: it builds the abyss and ends the
// scene three seconds later.
VEYLA_NAMED_ENUM(AnimationEventID, FINISHED, CHECK_END_POSITION, FINISHED_SAVE_END_POSITION, SAVE_END_POSITION,
                 FINISHED_AND_FORCE_END_POSITION, BOOK_TABLE_OVER_CHARACTER, BOOK_TABLE_UNDER_CHARACTER,
                 CHANGE_FIREFLY_SPOT_TO_BATHROOM, CHANGE_FIREFLY_SPOT_TO_OFFICE, LOCUST_EMERGING, MOVE_FIREFLY_TO_ATTIC,
                 MOVE_FIREFLY_TO_ATTIC_FROM_OFFICE, MOVE_FIREFLY_TO_WALL_FROM_ATTIC, FAKE_GUN_SUICIDE, TV_ON,
                 TV_KIDNAPPER, CHANGE_FIREFLY_SPOT_TO_GARBAGE, TV_PUZZLE, DEATH_ARCADE_START_ARCADE_LOOP,
                 DEATH_ARCADE_FINISH_ARCADE_LOOP, DEATH_FIRE_STATUES_START_FIRE_LOOP, DEATH_FOUNTAIN_CHORRO_LEFT,
                 DEATH_FOUNTAIN_CHORRO_CENTER, DEATH_FOUNTAIN_CHORRO_RIGHT, MIRROR_REFLEX_START, OFFICE_CURTAINS_START,
                 OFFICE_CURTAINS_END, OPEN_TUNNEL_HATCH, PREPARE_TO_FALL, FINISH_LEAVE_GREENHOUSE_WINDOW)

struct InterludeAnimationEvent : GameStandardEvent {
    using EventID = AnimationEventID;
    // The braces give the ID the value zero, not a marker for "unset", so a sender has to fill it
    // in. This holds for the other IDs below too.
    EventID eventID{};
};

/// The cat acts on FINISHED, CHECK_END_POSITION and FINISHED_SAVE_END_POSITION only.
struct InterludeCatAnimationEvent : GameStandardEvent {
    // The same enum in an event type of its own: a FINISHED from the cat's clip does not reach a
    // handler that takes InterludeAnimationEvent, so it cannot be taken for the character's.
    AnimationEventID eventID{};
};

VEYLA_NAMED_ENUM(CameraEventID, RS_INTERLUDE_2_EVENT_1, RS_OFFICE_ENTERED, RS_CROSSED_FIREPLACE,
                 RS_FINISH_CROSSED_FIREPLACE, RS_STAIRS_WALK_UP, RS_ATTIC_FIND_LANTERN, RS_MOON_CONTEMPLATING,
                 RS_ABYSS_FALLING, RS_ROOFTOP_TO_WALL, RS_WALL_TO_KITCHEN, RS_LEAVE_TUNNEL_ENTER_GREEHOUSE,
                 RS_START_TOBOGGAN, RS_END_TOBOGGAN, RS_GOTO_LEFT_KITCHEN, RS_GOTO_RIGHT_KITCHEN, RS_DUNES_DEATH_1,
                 RS_DUNES_DEATH_2, GARBAGE_DEATH, RS_END_TOBOGGAN_TO_MIRRORS, RS_EXIT_DUNES_ENTER_GYM,
                 RS_EXIT_FOUNTAIN_ENTER_PRAYER, RS_FINISH_ENTER_LEFT_HALL_DOOR, RS_FINISH_ENTER_DUNES,
                 RS_FINISH_ENTER_RIGHT_HALL_DOOR, RS_FINISH_ENTER_FOUNTAIN, RS_SLIDE_TO_MIRRORS_START,
                 RS_EXIT_LIVINGROOM, RS_ENTER_GREENHOUSE_FROM_RIGHT)

struct InterludeCameraEvent : GameStandardEvent {
    using EventID = CameraEventID;
    // The EventID alias gives template code one name for the enum, whichever of these events it is
    // handed. An event without the alias cannot be used by such code.
    EventID eventID{};
};

VEYLA_NAMED_ENUM(CameraFocusControlledEase, NO_EASE, EASE)

/// A clip takes the camera, which goes after the clip's focus object until CameraFocusControlledEndEvent.
struct CameraFocusControlledEvent : GameStandardEvent {
    // An enum in place of a bool, so that a choice given by name reads as EASE or NO_EASE.
    CameraFocusControlledEase isEased{};
};

// Has to follow each CameraFocusControlledEvent, or the camera stays with the clip's focus object.
struct CameraFocusControlledEndEvent : GameStandardEvent {};

VEYLA_NAMED_ENUM(ShakeEventID, STRONG_SHAKE)

struct InterludeShakeEvent : GameStandardEvent {
    using EventID = ShakeEventID;
    EventID eventID{};
};

VEYLA_NAMED_ENUM(CharacterPositionEventID, ATTIC_FINISH_ENTERS, ABYSS_FINISH_FIRST_ANIMATION)

/// The character's next animation starts at a marked place.
struct InterludeCharacterPositionEvent : GameStandardEvent {
    // Names the moment that was reached, not the place itself: the event has no coordinates, so
    // the listener has to know which mark belongs to the ID.
    CharacterPositionEventID eventID{};
};

VEYLA_NAMED_ENUM(MovementEventID, RESUME_MOVEMENT_TO_TARGET, STOP_SPEED, SPEED_TO_30)

struct InterludeMovementEvent : GameStandardEvent {
    using EventID = MovementEventID;
    EventID eventID{};
};

// Used by both the passing and the persistent event below, so one ID means the same prop in both,
// and the sender's choice of event decides whether the change is remembered.
VEYLA_NAMED_ENUM(InterludeElementEventID, MAIN_ROOM_DESK, MAIN_ROOM_DOORS, TOWEL, KEY, BROKEN_PLATES, BOOKSHELF_KEY,
                 SMALL_SHEETS_FLOOR, SMALL_SHEETS, SMALL_CLOCK, BIG_SHEETS_FLOOR, BIG_SHEETS, BIG_CLOCK,
                 BIG_CLOCK_FALLEN, OFFICE_CUSHION, OFFICE_SOFA_NO_CUSHION, OFFICE_SOFA_WITH_CUSHION,
                 OFFICE_FIREPLACE_FRONT, OFFICE_FIREPLACE_FRONT_LYING, ATTIC_TRUNK, ATTIC_TELESCOPE,
                 GREENHOUSE_TABLE_INITIAL, GREENHOUSE_TABLE_FINAL, ATTIC_HATCH, GREENHOUSE_WINDOW, SACRED_BOOK_TABLE,
                 ATTIC_SHEET, ATTIC_ANUBIS, MOON, SACRED_BOOK_SOFA, STAIRS_FROM_OFFICE_TO_ATTIC, FRIDGE, TOBOGGAN,
                 PEACOCK, ATTIC_TRUNK_OPENED, KITCHEN_PANTRY, KITCHEN_DOOR_DEBRIS, POLAR_BEAR, RIGHT_COMPUERTA_INTERIOR,
                 TUBOGGAN_MIRRORS, JANUS_OPEN_LEFT_DOOR, JANUS_OPEN_RIGHT_DOOR, SKY, TUNNEL_UPPER_PARTS, BOOKSHELF_KNOB,
                 ATTIC_LANTERN_SHEET, BASEMENT_VENTILATION, BASEMENT_BOX, TUNNEL_UPPER_PARTS_2, POLAR_BEAR_END,
                 LEFT_COMPUERTA_INTERIOR)

/// Shows or hides a prop for the rest of the scene.
struct InterludeElementsEvent : GameStandardEvent {
    InterludeElementEventID eventID{};
    // True shows the prop and false hides it, so an event that sets the ID alone hides it.
    // InterludeStartAtDeskBehaviour sends false for MAIN_ROOM_DESK.
    bool shouldEnableDisable = false;
};

/// Shows or hides a prop, and has the story remember it.
struct InterludePersistentElementsEvent : GameStandardEvent {
    InterludeElementEventID eventID{};
    // The default hides here as well, and the story remembers it, so a forgotten flag would
    // outlast the scene.
    bool shouldEnableDisable = false;
};

VEYLA_NAMED_ENUM(InterludeDeathElementEventID, TELESCOPE_PRE, TELESCOPE_POST)

struct InterludeDeathElementsEvent : GameStandardEvent {
    InterludeDeathElementEventID eventID{};
    // Works as in the prop events above, but with an enum of its own: a handler for those props
    // does not receive this event.
    bool shouldEnableDisable = false;
};

VEYLA_NAMED_ENUM(LightsEventID, COMPUTER_DISCONNECT, COMPUTER_MALFUNCTION, BATHROOM_ON, FIST_HIT_MONITOR,
                 MONITOR_RESTORED, OFFICE_ON, ENTERS_FIREPLACE, LIVINGROOM_TV_OFF, LIVINGROOM_TV_ON_SNOW,
                 WALKING_STAIRS_UP_TO_ATTIC)

struct InterludeLightsEvent : GameStandardEvent {
    using EventID = LightsEventID;
    EventID eventID{};
};

VEYLA_NAMED_ENUM(CatScriptedEventID, RUN_AWAY, RUN_AWAY_FROM_BOOK_THROW, RUN_AWAY_FROM_WALL_CRUMBLING)

struct InterludeCatScriptedEvent : GameStandardEvent {
    using EventID = CatScriptedEventID;
    EventID eventID{};
};

struct ScareCatIfNearEvent : GameStandardEvent {
    // Starts as false, so an event queued without a value does not ask for a scare.
    bool shouldScare = false;
};

// Sent without data, so a listener that needs to know later whether she is moving has to remember
// which of this and the next event came last.
struct CharacterStartedMovingEvent : GameStandardEvent {};

struct CharacterStoppedMovingEvent : GameStandardEvent {};

/// Queued when a room scene or a kill scene is loaded.
struct ScriptedRoomSceneStartsEvent : GameStandardEvent {
    // The event owns its copy of the ID, so it does not depend on the sender's string while it
    // waits in the queue. It is queued before the scene's data is read, so a listener can receive
    // an ID for which no sequence is found.
    std::string scriptedRoomSceneID;
};

} // namespace veyla::scenes
