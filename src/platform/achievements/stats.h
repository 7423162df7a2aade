#pragma once

#include "platform/device/device.h"
#include "platform/global_object.h"

#include <memory>
#include <string>
#include <string_view>

namespace veyla::platform {

class IStatPlatform {
public:
    virtual ~IStatPlatform() = default;

    virtual void UpdateStat(std::string_view statId, int total) = 0;
    virtual void GetAllStats() = 0;
    virtual void OnCurrentUserLoggedOut(int currentUserID) = 0;
};

/// For a platform without a statistics service.
class GenericStats : public IStatPlatform {
public:
    void UpdateStat(std::string_view, int) override {}
    void GetAllStats() override {}
    void OnCurrentUserLoggedOut(int) override {}
};

/// The title keeps no statistics with the console's service either.
class XboxStats : public GenericStats {
public:
    std::string GetStat(std::string_view /*statId*/) const { return {}; }
};

/// Tells the platform's back-end of the trophy counts, and of the console's user coming and going.
class StatsWrapper : public GlobalObject<StatsWrapper> {
public:
    void UpdateStat(std::string_view statId, int total) { current->UpdateStat(statId, total); }
    void GetUserStats() { current->GetAllStats(); }
    void OnCurrentUserLoggedOut(int currentUserID) { current->OnCurrentUserLoggedOut(currentUserID); }

private:
    std::unique_ptr<IStatPlatform> current =
        Device::Settings().type == Platform::XBOX ? std::make_unique<XboxStats>() : std::make_unique<GenericStats>();
};

} // namespace veyla::platform
