#pragma once

#include "platform/china/panels/panel.h"

#include <string_view>

namespace veyla {
class Text;
}

namespace veyla::platform {

class UiCanvas_EmailPanel : public EventPanel {
public:
    explicit UiCanvas_EmailPanel(const Buttons& buttons) : EventPanel(ClientEventType::OpenEmailPanel, buttons) {}
};

class UiCanvas_UserAgreement : public EventPanel {
public:
    explicit UiCanvas_UserAgreement(const Buttons& buttons)
        : EventPanel(ClientEventType::OpenUserAgreementPanel, buttons) {}
};

/// Unlike the others, it outlives its scene.
class UiCanvas_PrivacyPolicy : public Singleton<UiCanvas_PrivacyPolicy, EventPanel> {
public:
    explicit UiCanvas_PrivacyPolicy(const Buttons& buttons)
        : Singleton(ClientEventType::OpenPrivacyPolicyPanel, buttons) {}

private:
    void Prepare() override { GetObject().KeepAcrossScenes(); }
};

class UiCanvas_SettingPanel : public EventPanel {
public:
    explicit UiCanvas_SettingPanel(const Buttons& buttons) : EventPanel(ClientEventType::OpenSettingPanel, buttons) {}

    void Close() override;
};

/// Its main button trades a rewarded video for coins.
class UiCanvas_MoneyNotEnoughPanel : public EventPanel {
public:
    /// Stands for the number of coins in the text that tells of a grant.
    static constexpr std::string_view TOTAL = "TOTAL";

    explicit UiCanvas_MoneyNotEnoughPanel(const Buttons& buttons)
        : EventPanel(ClientEventType::ShowMoneyNotEnoughPanel, buttons) {}

    /// The panel's text, which offers the video and then tells what it gave.
    void SetMessage(Handle<Text> text) { message = text; }

private:
    void Prepare() override;
    void OnOpened() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;
    void OnClickGetReward();

    Handle<Text> message;
};

/// Its main button opens the game's page in the store.
class ScorePanelShow : public Panel {
public:
    using Panel::Panel;

private:
    void Prepare() override;
};

/// The age notice.
class UiCanvas_AgePanel : public Panel {
public:
    using Panel::Panel;
};

/// Opens the edition's settings panel. Two client events hide it and show it again.
class BtnSetting : public Component, public IClientEventListener {
public:
    explicit BtnSetting(Handle<GenericButtonScript> button) : button(button) {}

private:
    void OnStart() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;
    void OnClickBtn() { ClientEvents().DispatchClientEvent(ClientEventType::OpenSettingPanel); }

    Handle<GenericButtonScript> button;
};

/// Does one thing when the button on its object is clicked, or when a menu's own input handling asks.
class ButtonAction : public Component {
public:
    virtual void OnClickButton() = 0;

private:
    void OnStart() final;
};

class EmailButton : public ButtonAction {
public:
    void OnClickButton() override { ClientEvents().DispatchClientEvent(ClientEventType::OpenEmailPanel); }
};

/// Opens the publisher's page in the browser.
class PrivacyPolicyButton : public ButtonAction {
public:
    void OnClickButton() override;
};

/// Opens the publisher's page in the browser.
class UserAgreementButton : public ButtonAction {
public:
    void OnClickButton() override;
};

class MoreGame : public ButtonAction {
public:
    void OnClickButton() override;
};

inline constexpr Vec2 EDITION_BUTTONS_SIZE{62, 24};

/// For the start menu: adds the edition's panels to the scene, closed, and to `holder`, an object of a pixel canvas
/// with the size above, the row of buttons that leads to them.
void BuildEditionPanels(Object& scene, Object& holder);

} // namespace veyla::platform
