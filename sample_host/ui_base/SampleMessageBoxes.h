#pragma once

#include "sample_host/ui_base/SampleAccountPictures.h"
#include "sample_host/ui_base/SampleWindowProtection.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol::sample {

/// The library's own message boxes, with the sample account pictures.
inline std::shared_ptr<OLMessageBoxFactory> messageBoxFactory()
{
    return std::make_shared<OLMessageBoxFactoryImpl>(std::make_shared<SampleAccountPictureLoaderFactory>(),
                                                     blockRemoteInputViewModelFactory());
}

} // namespace ol::sample
