/*
 * Decides at the start whether the player must fill in the form, and afterwards holds a marked
 * minor to the limits. The marks are read from Preferences each time, so a form completed during
 * the run takes effect without a restart. Both limits end in the same OpenNonAge event.
 */
#include "platform/china/age/vertify_manager.h"

#include "engine/core/log.h"
#include "engine/resources/preferences.h"
#include "platform/china/age/id_card.h"
#include "platform/china/client_events.h"
#include "platform/china/sdk/sdk_manager.h"
#include "platform/kept_instance.h"

namespace veyla::platform {
namespace {

constexpr float CHECK_INTERVAL_SECONDS = 10;

bool IsSet(const char* key) {
    return Preferences::GetString(key) == VertifyTool::YES;
}

} // namespace

bool VertifyTool::IsNonAge() {
    return IsSet(VertifyTool::NonAge);
}

VertifyManager& VertifyManager::Instance() {
    return KeptInstance<VertifyManager>("VertifyManager");
}

// A verified adult matches neither branch, so no event is sent and no lookup made.
void VertifyManager::StartVertify() {
    if (!IsSet(VertifyTool::Verified)) {
        ClientEvents().DispatchClientEvent(ClientEventType::OpenVerfied);
        SDKManager::Instance().UmEvent("name02");
    } else if (IsSet(VertifyTool::NonAge)) {
        Start(CheckHoliday());
    }
}

Routine VertifyManager::CheckHoliday() {
    bool holiday = false;
    co_await IDCardVertifyUtils::IsHolidayByDate(Clock::LocalNow(), &holiday);
    Log::Debug("Today is {}", holiday ? "a holiday" : "a working day");
    // The verified tip starts this lookup for adults too; they stop here.
    if (!IsSet(VertifyTool::NonAge))
        co_return;
    if (holiday)
        IsOpenHealthSystem = true;
    else
        ClientEvents().DispatchClientEvent(ClientEventType::OpenNonAge);
}

int VertifyManager::GetTime() const {
    return static_cast<int>(Clock::RealTime() - createdAt);
}

void VertifyManager::OnCreate() {
    createdAt = Clock::RealTime();
    // A minor known from an earlier run is timed from the start, before any lookup has answered.
    IsOpenHealthSystem = IsSet(VertifyTool::NonAge);
}

void VertifyManager::OnUpdate() {
    if (!IsOpenHealthSystem)
        return;
    mTimerAdd += Clock::Delta();
    // The notice comes with the first check after 3600 seconds, so some ten seconds late at most,
    // and is sent again at each later check.
    if (mTimerAdd > CHECK_INTERVAL_SECONDS) {
        CheckNonAge();
        mTimerAdd = 0;
    }
}

void VertifyManager::CheckNonAge() {
    if (GetTime() >= VertifyTool::GameTime)
        ClientEvents().DispatchClientEvent(ClientEventType::OpenNonAge);
}

} // namespace veyla::platform
