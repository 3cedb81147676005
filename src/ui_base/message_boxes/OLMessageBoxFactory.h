#pragma once

#include "foundation/Error.h"
#include "ui_base/message_boxes/OLMessageBox.h"
#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"

#include <memory>

namespace ol {

class OLMessageBoxFactory {
public:
    virtual ~OLMessageBoxFactory() = default;

    /// An empty box, not yet shown.
    virtual std::shared_ptr<OLMessageBox> newMessageBox() = 0;

    /// A box with just these texts and an OK button, not yet shown.
    std::shared_ptr<OLMessageBox> newMessageBoxWithTitle(const QString& title, const QString& message);

    /// A box with the error's description as its title and its recovery suggestion as its text.
    /// Its buttons are the first four recovery options, and pressing one attempts that recovery.
    std::shared_ptr<OLMessageBox> newMessageBoxWithError(const Error& error);
};

class OLMessageBoxFactoryImpl : public OLMessageBoxFactory {
public:
    /// The first gives the boxes their account pictures. Through the second the host hears of each
    /// box that is blocked for remote input, for as long as it is open.
    explicit OLMessageBoxFactoryImpl(std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory = {},
                                     OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory = {});

    std::shared_ptr<OLMessageBox> newMessageBox() override;

private:
    std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    OLBlockRemoteInputViewModelFactory m_blockRemoteInputViewModelFactory;
};

} // namespace ol
