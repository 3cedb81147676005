/*
 * Derives a toast's title, image and colour from its message in the constructor, and turns a
 * request to close into a flag that others observe.
 */
#pragma once

#include "view_models/shell_services/OLToastViewModel.h"

namespace ol::sample {

/// A connection that is under way or has failed, as its message says.
class SampleToastViewModel : public OLToastViewModel {
public:
    explicit SampleToastViewModel(OLToastMessageType message)
    {
        using enum OLToastMessageType;
        // A message not named here counts as under way: Authenticating gets the Connecting title
        // and yellow.
        const bool hasFailed =
            message == AuthenticationCanceled || message == ModeNotSupported || message == PartnerLoggedOut;
        titleType.set(hasFailed ? OLToastTitleType::ConnectionNotEstablished : OLToastTitleType::Connecting);
        messageType.set(message);
        imageType.set(hasFailed ? OLToastImageType::Alert : OLToastImageType::Connection);
        colorType.set(hasFailed ? OLToastColorType::Red : OLToastColorType::Yellow);
    }

    // Hides nothing itself; whoever shows the toast has to watch the flag.
    void close() override { isClosed.set(true); }

    Observable<bool> isClosed;
};

} // namespace ol::sample
