#pragma once

#include "ui_base/pictures/OLAccountPictureLoader.h"

namespace ol::sample {

/// A square portrait, always the same for an account. Null for account 0.
QImage accountPicture(quint64 accountId, int size);

/// Its loaders answer with `accountPicture` on a later turn of the event loop.
class SampleAccountPictureLoaderFactory : public OLAccountPictureLoaderFactory {
public:
    std::shared_ptr<OLAccountPictureLoader> newAccountPictureLoader() override;
};

} // namespace ol::sample
