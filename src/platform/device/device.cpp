/*
 * Builds the platform settings from the caller's platform and server and one JSON table of the
 * game's content.
 */
#include "platform/device/device.h"

#include "engine/resources/content.h"
#include "engine/resources/json.h"

#include <array>

namespace veyla::platform {

PlatformSettings PlatformSettings::Load(Platform type, std::string holidayServer) {
    // The names the table may use for a channel: "Oppo" gives IsOppo, which makes SDKManager show
    // a splash on resume.
    constexpr std::array<EnumName<PelVersion>, 4> CHANNELS{{{"XiaoMi", PelVersion::IsXiaoMi},
                                                            {"Oppo", PelVersion::IsOppo},
                                                            {"Vivo", PelVersion::IsVivo},
                                                            {"233", PelVersion::Is233}}};
    const Json& table = Content::Table("ScriptedData/PlatformSettings.json");
    // The initializers must keep the order in which PlatformSettings declares its fields, so a new
    // field goes at the same place in both.
    return {.type = type,
            .holidayServer = std::move(holidayServer),
            .channel = table.Require("channel").Enum(CHANNELS, PelVersion::IsXiaoMi),
            .privacyPolicyUrl = table["privacyPolicyUrl"].String(),
            .userAgreementUrl = table["userAgreementUrl"].String(),
            .storeUrl = table["storeUrl"].String(),
            .androidAchievementPrefix = table["androidAchievementPrefix"].String(),
            .iosAchievementPrefix = table["iosAchievementPrefix"].String(),
            .xboxTitleId = table["xboxTitleId"].Int()};
}

} // namespace veyla::platform
