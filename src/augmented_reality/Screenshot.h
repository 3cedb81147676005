#pragma once

#include "core_ui/desktop/FilePanels.h"
#include "foundation/Error.h"

class QImage;

namespace ol {

/// Offers JPEG, GIF and PNG. Whatever would make `suggestedName` a path is replaced.
SavePanel screenshotPanel(const QString& suggestedName);

/// Writes the file that was chosen in that panel. After a failure, a file that was there is unchanged.
Result<> saveScreenshot(const QImage& image, const SaveChoice& choice);

} // namespace ol
