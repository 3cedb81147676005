#pragma once

#include "foundation/Observable.h"

namespace ol {

enum class OLScalingMode {
    Original = 0, ///< At the picture's own size.
    Scaled = 1,   ///< As large as fits, with its proportions.
};

/// The scaling that the remote screens of a session, and its widget panel, have in common.
class OLClientSessionScalingMediator {
public:
    Observable<OLScalingMode> scalingMode{OLScalingMode::Scaled};
};

using OLClientWindowContentScalingMediator = OLClientSessionScalingMediator;

} // namespace ol
