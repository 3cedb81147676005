#pragma once

#include "foundation/Observable.h"

namespace ol {

enum class OLToastTitleType { None = 0, Connecting = 1, ConnectionNotEstablished = 2 };

enum class OLToastMessageType {
    None = 0,
    Authenticating = 1,
    Connecting = 2,
    AuthenticationCanceled = 3,
    ModeNotSupported = 4,
    PartnerLoggedOut = 5,
    StartingMobileApp = 6,
};

enum class OLToastImageType { None = 0, Connection = 1, Alert = 2 };

enum class OLToastColorType { Clear = 0, Red = 1, Yellow = 2 };

/// The state of a connection that is being made.
class OLToastViewModel {
public:
    virtual ~OLToastViewModel() = default;

    /// The user wants the toast gone. It stays until its holder takes it away.
    virtual void close() = 0;

    Observable<OLToastTitleType> titleType;
    Observable<OLToastMessageType> messageType;
    Observable<OLToastImageType> imageType;
    Observable<OLToastColorType> colorType;
};

} // namespace ol
