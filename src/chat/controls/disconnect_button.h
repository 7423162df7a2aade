#pragma once

#include "chat/ports.h"
#include "engine/core/component.h"
#include "framework/audio/general_audio_holder.h"

namespace veyla::chat {

/// An answer of the save-and-quit prompt. It goes on the key that QuitPromptPort::AnswerButton names.
class DisconnectButton : public Component {
public:
    explicit DisconnectButton(DisconnectID itemID) : itemID(itemID) {}

    void DoClick() const {
        PlaySound(itemID == DisconnectID::DISCONNECT ? "itemMenu_Select" : "itemMenu_Unselect");
        QuitPromptPort::Get().OnButtonClicked(itemID);
    }

private:
    DisconnectID itemID;
};

} // namespace veyla::chat
