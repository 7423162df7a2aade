#pragma once

#include "engine/core/routine.h"
#include "framework/ports.h"

#include <string>

// What the conversation and the gamepad need of the things around them. A component implements a port and calls
// `Connect(this)`, in its constructor if its object starts inactive.
namespace veyla::chat {

/// Veyla at her keyboard. Her other animations are asked for through story::CharacterViewPort.
class TypistPort : public Port<TypistPort> {
public:
    virtual void LookUp() {}
    /// Ends once she is writing. The caller may stop it at any wait.
    virtual Routine LookDown() { return {}; }
    /// The name of something small to do in a pause; empty for nothing.
    virtual std::string ChoosePauseAnimation() { return {}; }
};

class BondingPanelPort : public Port<BondingPanelPort> {
public:
    virtual bool IsBondingShown() const { return false; }
    virtual void ShowBonding() {}
    virtual void HideBonding() {}
    /// Without a sound.
    virtual void ForceHideBonding() {}
};

/// The inventory's tab, its grid and the description of an object.
class InventoryTabPort : public Port<InventoryTabPort> {
public:
    virtual bool IsInventoryShown() const { return false; }
    /// As a press of that tab, with its sound. The first does nothing while its tab is hidden or disabled.
    virtual void InventoryButtonPressed() {}
    virtual void ChatButtonPressed() {}
    /// Without a sound.
    virtual void HideInventory() {}
    virtual void MakeInventoryButtonInteractable() {}

    virtual bool IsDescriptionShown() const { return false; }
    virtual void HideDescription() {}

    /// Highlights the neighbour towards which the left stick has just been pushed, or else the first cell.
    virtual void MoveHighlight() {}
    virtual void PressHighlightedItem() {}
    virtual void DoManualScroll(float /*value*/) {}
};

/// A phone's own keyboard, which rises over the picture. A desktop has none.
class OnScreenKeyboardPort : public Port<OnScreenKeyboardPort> {
public:
    /// In screen pixels; 0 while it is hidden.
    virtual float KeyboardHeight() const { return 0; }
};

enum class DisconnectID { CONTINUE = 0, DISCONNECT = 1 };

/// The save-and-quit prompt, which the menus add.
class QuitPromptPort : public Port<QuitPromptPort> {
public:
    virtual bool IsPromptShown() const { return false; }
    /// Opens it, with its sound.
    virtual void SaveDisconnectButtonPressed() {}
    virtual void HidePrompt() {}
    virtual void OnButtonClicked(DisconnectID) {}
    /// The key that gives this answer, for the gamepad's highlight. DISCONNECT is the left one.
    virtual Handle<Object> AnswerButton(DisconnectID) const { return {}; }
};

} // namespace veyla::chat
