/*
 * Gives the edition's panels and buttons their behaviour. Buttons mostly dispatch a client event
 * or open a web page, while the coin panel has a longer path: its main button asks SDKManager for
 * a rewarded video, and the callback raises the stored coins, announces them and rewrites the
 * panel's text. The number of coins lives in Preferences under "Gold", and is read afresh whenever
 * it is needed.
 */
#include "platform/china/panels/edition_panels.h"

#include "engine/core/application.h"
#include "engine/resources/preferences.h"
#include "engine/ui/text.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/localized_text.h"
#include "platform/china/sdk/sdk_manager.h"
#include "platform/device/device.h"

namespace veyla::platform {
namespace {

constexpr const char* COINS_TERM = "Edition/[COINS]";

// The new total is stored and flushed before UpdateCoin goes out, so a listener that reads "Gold"
// finds it: 50 coins become 150.
void GrantCoins() {
    constexpr int COINS_PER_VIDEO = 100;
    Preferences::SetInt("Gold", Preferences::GetInt("Gold") + COINS_PER_VIDEO);
    Preferences::Flush();
    ClientEvents().DispatchClientEvent(ClientEventType::UpdateCoin);
}

void Rate() {
    Preferences::SetInt("ChapterScore", 1);
    Application::OpenUrl(Device::Settings().storeUrl);
}

} // namespace

void UiCanvas_SettingPanel::Close() {
    // Closed first, so that listeners to the event find the panel already gone.
    EventPanel::Close();
    ClientEvents().DispatchClientEvent(ClientEventType::HidenSettingPanel);
}

void UiCanvas_MoneyNotEnoughPanel::Prepare() {
    // A second event beside the one given to EventPanel, which is why the handler below has to
    // sort them.
    ClientEvents().RegisterClientEventListener(ClientEventType::HidenMoneyNotEnoughPanel, this);
    buttons.main->buttonPressedCallback.Connect(this, &UiCanvas_MoneyNotEnoughPanel::OnClickGetReward);
}

void UiCanvas_MoneyNotEnoughPanel::OnClientEventHandler(ClientEventType type, const ClientEventParams& param) {
    // The rest must reach the base, or the event that opens this panel would be swallowed.
    if (type == ClientEventType::HidenMoneyNotEnoughPanel)
        Close();
    else
        EventPanel::OnClientEventHandler(type, param);
}

void UiCanvas_MoneyNotEnoughPanel::OnOpened() {
    // Brings the offer back, since an earlier grant may have left its own text here.
    if (message)
        SetTerm(*message, COINS_TERM);
}

// The player sees what the video has earned, and how many coins there are now.
void UiCanvas_MoneyNotEnoughPanel::OnClickGetReward() {
    SDKManager::Instance().ShowReward({this, [this] {
                                           GrantCoins();
                                           // The coins are granted before this test, so a panel
                                           // without a text still pays.
                                           if (!message)
                                               return;
                                           // The finished sentence is plain text with a number in
                                           // it, so no term may stay attached to the label.
                                           SetTerm(*message, {});
                                           std::string granted = Localize("Edition/[COINS_GRANTED]");
                                           // A translation without the placeholder is shown
                                           // unchanged.
                                           if (const std::size_t at = granted.find(TOTAL); at != granted.npos)
                                               granted.replace(at, TOTAL.size(),
                                                               std::to_string(Preferences::GetInt("Gold")));
                                           message->SetText(std::move(granted));
                                       }});
}

void ScorePanelShow::Prepare() {
    buttons.main->buttonPressedCallback.Connect(this, Rate);
}

void BtnSetting::OnStart() {
    for (const ClientEventType type : {ClientEventType::HidenSetingBtn, ClientEventType::ShowSettingBtn})
        ClientEvents().RegisterClientEventListener(type, this);
    button->buttonPressedCallback.Connect(this, &BtnSetting::OnClickBtn);
}

void BtnSetting::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
    // Only the two events of OnStart arrive here, so whatever is not the show event hides the
    // button.
    GetObject().SetActive(type == ClientEventType::ShowSettingBtn);
}

void ButtonAction::OnStart() {
    // On an object without a button nothing is connected, and the action runs only when other code
    // calls OnClickButton.
    if (GenericButtonScript* button = GetObject().Get<GenericButtonScript>())
        button->buttonPressedCallback.Connect(this, &ButtonAction::OnClickButton);
}

void PrivacyPolicyButton::OnClickButton() {
    Application::OpenUrl(Device::Settings().privacyPolicyUrl);
}

void UserAgreementButton::OnClickButton() {
    Application::OpenUrl(Device::Settings().userAgreementUrl);
}

void MoreGame::OnClickButton() {
    SDKManager::Instance().OpenMoreGame();
}

} // namespace veyla::platform
