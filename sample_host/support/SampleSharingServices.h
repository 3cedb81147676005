#pragma once

#include "core_ui/desktop/Desktop.h"

namespace ol::sample {

/// For `Desktop::sharingServicesForItems`: copying the files' paths, and a mail that names them.
QList<SharingService> sampleSharingServices(const QList<QUrl>& items);

} // namespace ol::sample
