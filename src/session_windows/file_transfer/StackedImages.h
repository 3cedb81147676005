#pragma once

#include <QIcon>

namespace ol {

/// A pile of three folders, with `overlay` on the one in front.
QIcon stackedImageWithOverlayImage(const QIcon& overlay);
QIcon stackedUploadImage();
QIcon stackedDownloadImage();

} // namespace ol
