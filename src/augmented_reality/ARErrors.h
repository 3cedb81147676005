#pragma once

#include "foundation/Error.h"
#include "view_models/augmented_reality/FeatureViewModels.h"

namespace ol {

class OLMessageBoxFactory;

// A view model's failure in words. A value outside the cases gets a general text.
Error errorFor(OLARStartRecordingError failure);
Error errorFor(OLARStopRecordingError failure);
Error errorFor(OLARRecordingError failure);
Error errorFor(OLARScreenSharingError failure);
Error errorFor(OLARTranslationError failure);

/// A box with the product's picture. Does not block.
void showVantorError(OLMessageBoxFactory& messageBoxFactory, const Error& error);

/// A completion that shows such a box for a failure, unless `owner`, which holds the factory, has gone.
inline auto showingFailure(QObject* owner, OLMessageBoxFactory& messageBoxFactory)
{
    return weakCallback(owner,
                        [&messageBoxFactory]<typename Failure>(const tl::expected<void, Failure>& result) -> void {
                            if (!result)
                                showVantorError(messageBoxFactory, errorFor(result.error()));
                        });
}

} // namespace ol
