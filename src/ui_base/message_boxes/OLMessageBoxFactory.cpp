/*
 * Prepares message boxes for callers, who then show them. The helpers for texts and for errors
 * build on the virtual `newMessageBox`, so they work with any implementation of the factory. A box
 * made from an error borrows its texts and icon from `OLAlert`, which keeps both presentations
 * alike.
 */
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

std::shared_ptr<OLMessageBox> OLMessageBoxFactory::newMessageBoxWithTitle(const QString& title, const QString& message)
{
    auto box = newMessageBox();
    box->setTitle(title);
    box->setMessage(message);
    return box;
}

std::shared_ptr<OLMessageBox> OLMessageBoxFactory::newMessageBoxWithError(const Error& error)
{
    const OLAlert alert = OLAlert::alertWithError(error);
    auto box = newMessageBoxWithTitle(alert.messageText, alert.informativeText);
    box->setImage(alert.icon);
    // With no options the box keeps its lone OK button without a callback. Going on would make
    // that button attempt option 0, which does not exist.
    if (error.recoveryOptions.isEmpty())
        return box;

    // The inner lambda copies the recovery function and the index, since the button is pressed
    // after `error` may be gone.
    const auto recovery = [&](int option) { return [attempt = error.attemptRecovery, option] { attempt(option); }; };
    // `value` gives an empty string past the end, and a box leaves out untitled buttons. With two
    // options, the other and miscellaneous buttons do not appear and their callbacks never run.
    box->setDefaultButtonTitle(error.recoveryOptions.value(0));
    box->setDefaultButtonCallback(recovery(0));
    box->setAlternateButtonTitle(error.recoveryOptions.value(1));
    box->setAlternateButtonCallback(recovery(1));
    box->setOtherButtonTitle(error.recoveryOptions.value(2));
    box->setOtherButtonCallback(recovery(2));
    box->setMiscellaneousButtonTitle(error.recoveryOptions.value(3));
    box->setMiscellaneousButtonCallback(recovery(3));
    return box;
}

OLMessageBoxFactoryImpl::OLMessageBoxFactoryImpl(
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory)
    : m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_blockRemoteInputViewModelFactory(std::move(blockRemoteInputViewModelFactory))
{
}

std::shared_ptr<OLMessageBox> OLMessageBoxFactoryImpl::newMessageBox()
{
    return make<OLMessageBox>(m_accountPictureLoaderFactory,
                              m_blockRemoteInputViewModelFactory.newBlockRemoteInputViewModel());
}

} // namespace ol
