#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "puzzles/furnace/furnace_code.h"

#include <array>

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

class PiezaFurnace;
class VisorButtonFurnace;

using FurnaceSlots = std::array<Handle<PiezaFurnace>, FURNACE_SLOTS>;
using FurnaceButtons = std::array<Handle<VisorButtonFurnace>, FURNACE_SYMBOLS>;

/// The pictures of a slot that holds each symbol.
struct PiezasFurnaceImages {
    Sprite piezaA;
    Sprite piezaB;
    Sprite piezaC;
    Sprite piezaD;
    Sprite piezaE;
    std::array<Sprite, FURNACE_SYMBOLS> array;

    void Initialize() { array = {piezaA, piezaB, piezaC, piezaD, piezaE}; }
    /// For TYPE_A to TYPE_E.
    Sprite GetSprite(PiezaFurnaceType type) const { return array.at(static_cast<std::size_t>(type)); }
};

/// One of the five slots of the code, which a touch selects.
class PiezaFurnace : public Component {
public:
    PiezaFurnace(int id, Handle<SpriteRenderer> highlightSprite, PiezasFurnaceImages piezasFurnaceImages)
        : id(id), highlightSprite(highlightSprite), piezasFurnaceImages(std::move(piezasFurnaceImages)) {}

    /// As by a touch.
    void DoSelect();
    void DoUnSelect();
    /// The empty slot for NO_TYPE.
    void ChangeImage(PiezaFurnaceType newType);

    int Id() const { return id; }
    PiezaFurnaceType Type() const { return type; }
    bool IsHighlighted() const;

private:
    void OnCreate() override;
    void OnStart() override;

    int id;
    Handle<SpriteRenderer> highlightSprite;
    PiezasFurnaceImages piezasFurnaceImages;
    PiezaFurnaceType type = PiezaFurnaceType::NO_TYPE;
    Sprite piezaBase;
    Handle<SpriteRenderer> sp;
};

/// One of the five symbol buttons. Its own sprite is the gamepad's focus frame; its face is a child.
class VisorButtonFurnace : public Component {
public:
    VisorButtonFurnace(PiezaFurnaceType type, Handle<SpriteRenderer> pieza, Sprite piezaHundidaSprite)
        : type(type), pieza(pieza), piezaHundidaSprite(std::move(piezaHundidaSprite)) {}

    void DoClick();
    /// Shown pressed in.
    void DoActive();
    void DoInactive();
    /// The gamepad's focus frame.
    void DoSelect();
    void DoUnSelect();

    PiezaFurnaceType Type() const { return type; }
    bool IsActive() const { return isActive; }
    bool IsFocused() const;

private:
    void OnCreate() override;
    void OnStart() override;

    PiezaFurnaceType type;
    Handle<SpriteRenderer> sp;
    Handle<SpriteRenderer> pieza;
    Sprite piezaHundidaSprite;
    Sprite piezaSprite;
    bool isActive = false;
};

/// The entry: which slot is being filled, and with what.
class InputFurnaceController : public Singleton<InputFurnaceController> {
public:
    InputFurnaceController(FurnaceSlots piezasFurnace, FurnaceButtons visorButtons)
        : piezasFurnace(piezasFurnace), visorButtons(visorButtons) {}

    void OnPiezaPressed(int id);
    /// Puts the symbol into the selected slot, if one is selected.
    void OnButtonTypePressed(PiezaFurnaceType type, VisorButtonFurnace& visorFurnace);
    /// The first button of that symbol; none for NO_TYPE.
    Handle<VisorButtonFurnace> FindVisorButtonForType(PiezaFurnaceType type) const;
    void UnHighlightPiezaInferior();
    void UnselectCurrentPieza();
    /// The entry.
    const FurnaceCombination& OnManivelaPressed() const { return inputStates; }
    /// Empties the slots.
    void Clear();

    const FurnaceSlots& Slots() const { return piezasFurnace; }
    const FurnaceButtons& Buttons() const { return visorButtons; }
    Handle<PiezaFurnace> PiezaSelected() const { return piezaSelected; }
    Handle<VisorButtonFurnace> VisorButtonSelected() const { return visorButtonSelected; }
    /// The symbol button that the right stick moved to last.
    Handle<VisorButtonFurnace> piezaInferiorHighlighted;

private:
    void OnCreate() override;

    FurnaceSlots piezasFurnace;
    FurnaceButtons visorButtons;
    FurnaceCombination inputStates = EMPTY_FURNACE_ENTRY;
    int totalInputs = FURNACE_SLOTS;
    Handle<PiezaFurnace> piezaSelected;
    Handle<VisorButtonFurnace> visorButtonSelected;
};

/// The crank that tries the entry. It rises once the entry is first complete, and stays up.
class ManivelaFurnaceController : public Singleton<ManivelaFurnaceController> {
public:
    float manivelaUpPosition = 66;
    float manivelaDownPosition = 14;
    static constexpr float SPEED = 1;
    static constexpr float RETURN_DELAY = 0.5f;

    explicit ManivelaFurnaceController(Handle<Object> manivelaGO) : manivelaGO(manivelaGO) {}

    void ActivateManivela();
    /// Tries the entry, and pulls the crank down and up again if it was complete.
    void OnClickManivela();

    bool IsActive() const { return isActive; }

private:
    void OnCreate() override;

    Handle<Object> manivelaGO;
    bool isActive = false;
};

/// The crank's collider.
class ManivelaFurnaceButton : public Component {
    void OnCreate() override;
};

/// The slots by the left stick or the pad's arrows, the symbols by the right stick; Action1 puts the symbol in,
/// Action3 pulls the crank.
class FurnaceGamepadController : public Component {
public:
    static constexpr float FOCUS_PITCH = 1.1f;

    int maxPositions = FURNACE_SLOTS;

    FurnaceGamepadController(FurnaceSlots piezasFurnace, FurnaceButtons visorButtons)
        : piezasFurnace(piezasFurnace), visorButtons(visorButtons) {}

    void CheckGamepad();

    Handle<PiezaFurnace> CurrentPieza() const { return currentPiezaFurnace; }
    Handle<VisorButtonFurnace> CurrentVisorButton() const { return currentVisorButton; }

private:
    void OnUpdate() override { CheckGamepad(); }
    void MoveAmongSlots();
    void MoveAmongButtons();

    FurnaceSlots piezasFurnace;
    FurnaceButtons visorButtons;
    Handle<PiezaFurnace> currentPiezaFurnace;
    int piezaFurnancePosition = 0;
    Handle<VisorButtonFurnace> currentVisorButton;
    int visorButtonPosition = 0;
};

} // namespace veyla::puzzles
