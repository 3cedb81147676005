#include "partner_list/menus/OLPLContextMenuViewController.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/OLMenu.h"
#include "foundation/CommonTexts.h"
#include "partner_list/dialogs/OLPLUtils.h"
#include "partner_list/menus/PartnerMenuTexts.h"
#include "ui_base/message_boxes/PresentErrorIfAny.h"

namespace ol {

OLPLContextMenuViewController::OLPLContextMenuViewController(std::shared_ptr<OLPLItemContextMenuViewModel> viewModel,
                                                             std::shared_ptr<OLPLUtils> plUtils)
    : m_viewModel(std::move(viewModel))
    , m_plUtils(std::move(plUtils))
{
}

void OLPLContextMenuViewController::didConstruct()
{
    using namespace L10nGlobal;
    using Self = OLPLContextMenuViewController;
    const OLPLItemContextMenuViewModel& model = *m_viewModel;
    const auto entry = [](const QString& title, const Observable<bool>& hidden, void (Self::*action)()) {
        return MenuEntry{.title = title, .hidden = hidden, .action = action};
    };

    MenuEntries entries{
        entry(IDS_PL_MENU_REMOTE_CONTROL, model.remoteControlHidden, &Self::initiateRemoteControl),
        entry(IDS_PL_MENU_QUICK_ACCESS, model.remoteControlQuickAccessHidden, &Self::initiateRemoteControlQuickAccess),
        entry(IDS_PL_MENU_REMOTE_SUPPORT, model.remoteSupportHidden, &Self::initiateRemoteSupport),
        entry(IDS_PL_MENU_PRESENTATION, model.presentationHidden, &Self::initiatePresentation),
        entry(IDS_PL_MENU_VIDEO_CALL, model.videoCallHidden, &Self::initiateVideoCall),
        menuSeparator([this] { return firstSeparatorHidden(); }),
        entry(IDS_PL_MENU_CHAT, model.chatHidden, &Self::initiateChat),
        entry(IDS_FTRANS, model.fileTransferHidden, &Self::initiateFileTransfer),
        entry(IDS_PL_MENU_SEND_FILES, model.sendFileHidden, &Self::initiateSendFile),
        menuSeparator([this] { return secondSeparatorHidden(); }),
        entry(IDS_PL_MENU_DELETE, model.deleteHidden, &Self::deleteItem),
        entry(IDS_PL_MENU_PROPERTIES, model.propertiesHidden, &Self::openProperties),
    };
    m_menuTemplate = makeMenu(this, std::move(entries));
}

bool OLPLContextMenuViewController::firstSeparatorHidden() const
{
    return m_viewModel->chatHidden() && m_viewModel->fileTransferHidden() && m_viewModel->sendFileHidden();
}

bool OLPLContextMenuViewController::secondSeparatorHidden() const
{
    return m_viewModel->deleteHidden() && m_viewModel->propertiesHidden();
}

void OLPLContextMenuViewController::initiateRemoteControl()
{
    m_viewModel->initiateRemoteControlWithCompletion(completion(), sharedFrom(this));
}

void OLPLContextMenuViewController::initiateRemoteControlQuickAccess()
{
    m_viewModel->initiateRemoteControlQuickAccessWithCompletion(completion(), sharedFrom(this));
}

void OLPLContextMenuViewController::initiateRemoteSupport()
{
    m_viewModel->initiateRemoteSupportWithCompletion(completion());
}

void OLPLContextMenuViewController::initiatePresentation()
{
    m_viewModel->initiatePresentationWithCompletion(completion());
}

void OLPLContextMenuViewController::initiateVideoCall()
{
    m_viewModel->initiateVideoCallWithCompletion(completion());
}

void OLPLContextMenuViewController::initiateChat()
{
    m_viewModel->initiateChatWithCompletion(completion());
}

void OLPLContextMenuViewController::initiateFileTransfer()
{
    m_viewModel->initiateFileTransferWithCompletion(completion());
}

void OLPLContextMenuViewController::initiateSendFile()
{
    const QList<QUrl> files = Desktop::current().runOpenPanel({.allowsMultipleSelection = true});
    if (!files.isEmpty())
        m_viewModel->initiateSendFileWithFileURLs(files, completion());
}

void OLPLContextMenuViewController::deleteItem()
{
    const auto confirm = [utils = m_plUtils](const QString& message, const QString& buttonTitle) {
        return utils && utils->showConfirmDeleteMessage(message, buttonTitle);
    };
    m_viewModel->deleteItemWithCompletion(completion(), confirm);
}

void OLPLContextMenuViewController::openProperties()
{
    const auto properties = m_viewModel->propertiesViewModelFactory.newPLPropertiesViewModel();
    if (!properties || !m_plUtils)
        return;
    m_viewModel->propertiesTriggered();
    m_plUtils->showPropertiesWindowWithViewModel(properties);
}

/// The menu has closed long before the answer comes, so the completion keeps the controller and its view model.
OLPLItemContextMenuViewModel::Completion OLPLContextMenuViewController::completion()
{
    return [self = sharedFrom(this), present = presentingErrorIfAny()](const std::optional<Error>& error) {
        present(error);
    };
}

OLPLContextMenuViewControllerFactory::OLPLContextMenuViewControllerFactory(
    OLPLItemContextMenuViewModelFactory viewModelFactory, std::shared_ptr<OLPLUtils> plUtils)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_plUtils(std::move(plUtils))
{
}

std::shared_ptr<OLPLContextMenuViewController> OLPLContextMenuViewControllerFactory::newViewControllerWithItemViewModel(
    const std::shared_ptr<OLPLItemViewModel>& item) const
{
    auto viewModel = m_viewModelFactory.newItemContextMenuViewModelWithItemViewModel(item);
    return viewModel ? make<OLPLContextMenuViewController>(std::move(viewModel), m_plUtils) : nullptr;
}

} // namespace ol
