/*
 * Gives colours of the asset catalogue constant names, so that callers do not have to spell out
 * their paths.
 */
#pragma once

#include "core_ui/assets/Assets.h"

/// The catalogue's colours.
namespace ol::Asset {

inline constexpr ColorAsset smsPromoteBackground{u"vantortab/sms_promote/background"};
inline constexpr ColorAsset recordingCircleActive{u"vantortab/translation/recordingCircleActive"};
inline constexpr ColorAsset recordingCircleInactive{u"vantortab/translation/recordingCircleInactive"};

} // namespace ol::Asset
