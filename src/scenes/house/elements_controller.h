#pragma once

#include "engine/render/sprite_renderer.h"
#include "scenes/interlude_events.h"
#include "scenes/vocabulary.h"

#include <map>
#include <set>

namespace veyla::scenes {

VEYLA_NAMED_ENUM(ElementsID, DESK, MAIN_ROOM_LEFT_DOOR, MAIN_ROOM_RIGHT_DOOR, FIREFLY, CAT, TOWEL, KEY, BROKEN_PLATES,
                 BOOKSHELF_KEY, SMALL_SHEETS, SMALL_SHEETS_FLOOR, SMALL_CLOCK, BIG_SHEETS, BIG_SHEETS_FLOOR, BIG_CLOCK,
                 BIG_CLOCK_FALLEN, OFFICE_CUSHION, OFFICE_SOFA_NO_CUSHION, OFFICE_SOFA_WITH_CUSHION,
                 OFFICE_FIREPLACE_FRONT, OFFICE_FIREPLACE_FRONT_LYING, ATTIC_TRUNK, ATTIC_TELESCOPE,
                 MAIN_ROOM_RIGHT_DOOR_WITH_BOOK, GREENHOUSE_TABLE_INITIAL, GREENHOUSE_TABLE_FINAL, ATTIC_HATCH,
                 GREENHOUSE_WINDOW, SACRED_BOOK_TABLE, PEACOCK, ATTIC_SHEET, ATTIC_ANUBIS, MOON, SACRED_BOOK_SOFA,
                 STAIRS_FROM_OFFICE_TO_ATTIC, FRIDGE, TOBOGGAN, ATTIC_TRUNK_OPENED, KITCHEN_PANTRY, KITCHEN_DOOR_DEBRIS,
                 POLAR_BEAR, RIGHT_COMPUERTA_INTERIOR, TUBOGGAN_MIRRORS, JANUS_OPEN_LEFT_DOOR, JANUS_OPEN_RIGHT_DOOR,
                 SKY, TUNNEL_UPPER_PARTS, BOOKSHELF_KNOB, ATTIC_LANTERN_SHEET, BASEMENT_VENTILATION, BASEMENT_BOX,
                 TUNNEL_UPPER_PARTS_2, POLAR_BEAR_END, LEFT_COMPUERTA_INTERIOR)

/// Implemented by the component that steers the firefly, on or below the firefly's object.
class FireflyRoutes {
public:
    virtual void MoveToBathroom() = 0;
    virtual void MoveToOffice() = 0;
    virtual void MoveToAttic() = 0;
    virtual void MoveToAtticFromOffice() = 0;
    virtual void MoveToWallFromAttic() = 0;
    virtual void MoveToGreenhouseFromAttic() = 0;
    virtual void MoveToHatchFromTunnel() = 0;
    virtual void MoveToGarbage() = 0;

protected:
    ~FireflyRoutes() = default;
};

/// Implemented likewise by the component that makes it blink.
class FireflyGlow {
public:
    virtual void DoFadeFirefly() = 0;

protected:
    ~FireflyGlow() = default;
};

/// Shows and hides the props of the house, by the rules of "house/props.json", and has the story remember some.
class ElementsController : public Singleton<ElementsController> {
public:
    using Props = std::map<ElementsID, Handle<SpriteRenderer>>;

    ElementsController(Props props, Handle<SpriteRenderer> monitorOnly, Handle<SpriteRenderer> drawnCurtains);

    void ConfigureElementsForHouseConfiguration(HouseId configuration);
    /// Comes after the house's configuration. Most ids change nothing.
    void ConfigureElementsForSequenceID(std::string_view actionSequenceId);

    void HideMainDesk() { ActiveElementIfNeeded(ElementsID::DESK, false); }
    void ShowAllElements();
    void PerformActionElement(InterludeElementEventID eventID, bool shouldEnableDisable);
    void ActiveElementIfNeeded(ElementsID elementID, bool isActive);

    /// Empty for FIREFLY and CAT, which are no props, and for a prop that "house/props.json" lacks, which is
    /// reported once with the place of its list.
    Handle<SpriteRenderer> Prop(ElementsID elementID) const;

    /// The terminal alone, in front of the other props.
    const Handle<SpriteRenderer> monitorOnly;
    /// Over the main room's window, which the story keeps covered.
    const Handle<SpriteRenderer> drawnCurtains;
    /// Set by the scene's builder; a scene may have neither.
    Handle<Object> firefly;
    Handle<Object> cat;

private:
    void OnCreate() override;
    void OnElementsEvent(const InterludeElementsEvent& event);
    void OnPersistentElementsEvent(const InterludePersistentElementsEvent& event);
    void OnAnimationEvent(const InterludeAnimationEvent& event);
    void OnScriptedRoomSceneStarts(const ScriptedRoomSceneStartsEvent& event);

    /// Takes a row's "show" and "hide" lists.
    void Apply(const Json& row);
    void ApplyStory();
    void ShowCompanions(bool withFirefly, bool withCat);
    /// The moon at once, and the stars over the sky's fade after `delay`. With `endsHerClip` the full sky reports the
    /// end of her running clip, so that a scene can hold on the sky until it is out.
    void ShowMoonAndSky(float delay, bool endsHerClip);
    void ReportFullSky();
    void SendFirefly(void (FireflyRoutes::*route)());

    Props props;
    mutable std::set<ElementsID> reported;
};

} // namespace veyla::scenes
