#include "shell/main_windows/InstantConnectController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "main_window_pages/PageTexts.h"
#include "shell/PrimeTexts.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <QLineEdit>

namespace ol {

namespace {

const QString partnerIdItem = u"partnerID"_s;
const QString connectButtonItem = u"connectButton"_s;

constexpr int fieldWidth = 120;
constexpr int shortestIdentifier = 6;
/// As in "1.1.1.1".
constexpr int shortestAddress = 7;

} // namespace

InstantConnectController::InstantConnectController(std::shared_ptr<OLMainWindowRCOutgoingViewModel> rcOutgoingViewModel,
                                                   OLToolbar* toolbar)
    : m_rcOutgoingViewModel(std::move(rcOutgoingViewModel))
    , m_toolbar(toolbar)
{
}

void InstantConnectController::setHidden(bool hidden)
{
    if (!m_toolbar)
        return;
    if (hidden) {
        m_toolbar->removeItem(partnerIdItem);
        m_toolbar->removeItem(connectButtonItem);
    } else if (!m_toolbar->item(partnerIdItem)) {
        insertField();
        insertButton();
    }
}

void InstantConnectController::insertField()
{
    QLineEdit* instantConnectID =
        ui::named(ui::textField(L10nGlobal::IDS_TOPMENU_INPUT_EMPTY_TEXT), L10nGlobal::IDS_TOPMENU_PARTNER_ID);
    bindText(instantConnectID, m_idString);
    onReturn(instantConnectID, [this] {
        if (instantConnectEnabled())
            connectOrAbort(OLConnectionMode::RemoteControl);
    });
    m_toolbar->addItem(
        {.identifier = partnerIdItem, .type = ToolbarItemType::View, .view = instantConnectID, .width = fieldWidth});
}

void InstantConnectController::insertButton()
{
    const auto connectBy = [this](OLConnectionMode mode) { return [this, mode] { connectOrAbort(mode); }; };
    const auto instantConnectMenu = makeMenu(
        this, {
                  {.title = L10nGlobal::IDS_BUDDY_REMOTE_CONTROL, .action = connectBy(OLConnectionMode::RemoteControl)},
                  {.title = L10nGlobal::IDS_FTRANS, .action = connectBy(OLConnectionMode::FileTransfer)},
              });
    m_toolbar->addItem({
        .identifier = connectButtonItem,
        .type = ToolbarItemType::Segmented,
        .enabled = [this] { return isConnecting() || instantConnectEnabled(); },
        .segments =
            {
                {.label = [this]() -> QString {
                     return isConnecting() ? L10nGlobal::IDS_CANCEL : L10nGlobal::IDS_CONNECT;
                 },
                 .action = connectBy(OLConnectionMode::RemoteControl)},
                {.tooltip = L10nGlobal::IDS_TOPMENU_CONNECTION_MODES, .menu = instantConnectMenu},
            },
    });
}

bool InstantConnectController::instantConnectEnabled() const
{
    const QString text = QString(m_idString.get()).remove(u' ').remove(u'\t');
    return text.size() >= (text.contains(u'.') ? shortestAddress : shortestIdentifier);
}

void InstantConnectController::connectOrAbort(OLConnectionMode mode)
{
    if (isConnecting()) {
        m_rcOutgoingViewModel->abortOutgoingConnection();
        return;
    }
    const QString identifier = m_idString.get();
    if (identifier.isEmpty())
        return;

    // A sheet on a window that has closed, as it does when the host tears the user interface down, would be seen
    // by nobody.
    const auto completion = weakCallback(this, [this](const std::optional<Error>& error) {
        if (error && m_toolbar && !OLWindow::of(m_toolbar)->isClosed())
            OLAlert::alertWithError(*error).beginSheet(m_toolbar);
    });
    if (mode == OLConnectionMode::FileTransfer)
        m_rcOutgoingViewModel->connectFileTransferWithId(identifier, completion, OLConnectionInitiator::Toolbar);
    else
        m_rcOutgoingViewModel->connectRemoteControlWithId(identifier, completion, OLConnectionInitiator::Toolbar);
}

} // namespace ol
