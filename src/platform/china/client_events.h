#pragma once

#include "platform/global_object.h"

#include <map>
#include <string>
#include <vector>

namespace veyla::platform {

enum class ClientEventType {
    GetCoin,
    UpdateCoin,
    HidenSplash,
    ReturnGame,
    OpenPrivacyPolicyPanel,
    OpenUserAgreementPanel,
    HidenSetingBtn,
    ShowSettingBtn,
    OpenEmailPanel,
    OpenSettingPanel,
    HidenSettingPanel,
    ChangeGrap2Color,
    ChangeGrap1Color,
    ChangeBgColor,
    ShowMoneyNotEnoughPanel,
    HidenMoneyNotEnoughPanel,
    SetBgColor,
    MoreGame,
    OpenNonAge,
    OpenVerfied,
    OpenVerFiedTip,
    ShowTip,
};

using ClientEventParams = std::vector<std::string>;

class IClientEventListener {
public:
    virtual void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) = 0;

protected:
    ~IClientEventListener() = default;
};

namespace Kelvork {

/// The Chinese edition's own event channel. Unlike the game's bus it has no queue, and the listener that registered
/// last hears first. A listener leaves by itself when it is destroyed.
class EventManager : public GlobalObject<EventManager> {
public:
    void RegisterClientEventListener(ClientEventType type, Handle<IClientEventListener> listener);
    void UnRegisterClientEventListener(ClientEventType type, Handle<IClientEventListener> listener);
    /// A listener that joins during the pass, or leaves before its turn, is not called.
    void DispatchClientEvent(ClientEventType type, const ClientEventParams& param = {});

private:
    std::map<ClientEventType, std::vector<Handle<IClientEventListener>>> clientEventListener;
};

} // namespace Kelvork

inline Kelvork::EventManager& ClientEvents() {
    return Kelvork::EventManager::Instance();
}

} // namespace veyla::platform
