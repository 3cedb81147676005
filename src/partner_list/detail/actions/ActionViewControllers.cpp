#include "partner_list/detail/actions/ActionViewControllers.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "partner_list/detail/DetailTexts.h"
#include "partner_list/detail/actions/OLMouseOverTableView.h"
#include "partner_list/dialogs/OLPLUtils.h"

namespace ol {

namespace {

using TableAction = OLPartnerListPopoverTableAction;
using ButtonState = OLPartnerListPopoverButtonState;

constexpr int MostItemsToMove = 10;

QIcon iconFor(TableAction::ImageType type)
{
    switch (type) {
    case TableAction::ImageType::RemoteControl:
        return icon(u"pl_detail_remotecontrol"_s);
    case TableAction::ImageType::RemoteControlWithPassword:
        return icon(u"pl_detail_remotecontrol_PW"_s);
    case TableAction::ImageType::Meeting:
        return icon(u"pl_detail_meeting"_s);
    case TableAction::ImageType::VideoCall:
        return icon(u"pl_detail_videocall"_s);
    case TableAction::ImageType::None:
        break;
    }
    return {};
}

Reader<ButtonState> stateOf(const OLPartnerListPopoverMenuDataSource::MenuItem* item)
{
    return [item] {
        if (!item || !item->get())
            return ButtonState::Hidden;
        return item->get()->enabled ? ButtonState::Enabled : ButtonState::Disabled;
    };
}

} // namespace

struct ui::OLPartnerListPopoverTableActionView {
    OLMouseOverTableView* tableView = new OLMouseOverTableView(L10nGlobal::IDS_PL_DETAIL_ACTIONS);

    QWidget* root = Column{tableView};
};

OLPartnerListPopoverTableActionViewController::OLPartnerListPopoverTableActionViewController(
    std::shared_ptr<OLPartnerListPopoverDataSource> dataSource, std::shared_ptr<OLPLUtils> plUtils)
    : ItemRequestViewController(std::move(dataSource), std::move(plUtils))
{
}

OLPartnerListPopoverTableActionViewController::~OLPartnerListPopoverTableActionViewController() = default;

QWidget* OLPartnerListPopoverTableActionViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListPopoverTableActionView>();
    return m_view->root;
}

void OLPartnerListPopoverTableActionViewController::viewDidLoad()
{
    OLMouseOverTableView* table = m_view->tableView;
    table->action = weakCallback(this, &OLPartnerListPopoverTableActionViewController::actionTableViewClick);
    observeChanges(this, table->hoveredRow, [table](int row) {
        if (row < 0)
            table->clearSelection();
        else
            table->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    });
    observe(this, m_dataSource->connectionDataSource->tableActions,
            &OLPartnerListPopoverTableActionViewController::updateView);
}

void OLPartnerListPopoverTableActionViewController::updateView(const QList<TableAction>& actions)
{
    m_view->tableView->clear();
    for (const TableAction& action : actions) {
        auto* item = new QListWidgetItem(iconFor(action.imageType), action.title, m_view->tableView);
        item->setData(Qt::AccessibleDescriptionRole, action.subtitle);
    }
}

void OLPartnerListPopoverTableActionViewController::actionTableViewClick(int row)
{
    const auto pane = holdPane();
    const TableAction::Kind kind = m_dataSource->connectionDataSource->tableActions().at(row).kind;
    closePopoverCallback();
    performTableAction(kind);
}

void OLPartnerListPopoverTableActionViewController::performTableAction(TableAction::Kind kind)
{
    auto& connection = *m_dataSource->connectionDataSource;
    switch (kind) {
    case TableAction::Kind::RemoteControlQuickAccess:
        return connection.remoteControlQuickAccessAction(completionHandler());
    case TableAction::Kind::RemoteControl:
        return connection.remoteControlAction(completionHandler());
    case TableAction::Kind::RemoteControlWinAuth:
        return connection.remoteControlWinAuthAction(completionHandler());
    case TableAction::Kind::RemoteSupport:
        return connection.remoteSupportAction(completionHandler());
    case TableAction::Kind::Presentation:
        return connection.presentationAction(completionHandler());
    case TableAction::Kind::VideoCall:
        return connection.videoCallAction(completionHandler());
    case TableAction::Kind::MoveItems:
        return moveItemsAction();
    }
}

void OLPartnerListPopoverTableActionViewController::moveItemsAction()
{
    auto& connection = *m_dataSource->connectionDataSource;
    if (const int excess = connection.validSelectedItemsCount() - MostItemsToMove; excess > 0)
        m_plUtils->showSelectionLimitExceededMessage(quint64(excess));
    else
        connection.requestMoveItems(opening(&OLPLUtils::showSelectGroupDialogWithSelectViewModel), completionHandler());
}

struct ui::OLPartnerListPopoverButtonActionView {
    QPushButton* chat = button(L10nGlobal::IDS_PL_DETAIL_CHAT, u"chat"_s);
    QPushButton* filetransfer = button(L10nGlobal::IDS_FTRANS, u"swap_horiz"_s);
    QPushButton* sendFile = button(L10nGlobal::IDS_PL_DETAIL_SEND_FILE, u"upload_file"_s);
    QPushButton* wakeOnLAN = button(L10nGlobal::IDS_PL_DETAIL_WAKE, u"power_settings_new"_s);
    QPushButton* assignToMe = button(L10nGlobal::IDS_PL_DETAIL_ASSIGN_TO_ME, u"assignment_ind"_s);
    QPushButton* invite = button(L10nGlobal::IDS_PL_DETAIL_INVITE, u"mail_outline"_s);
    QPushButton* closeCase = button(L10nGlobal::IDS_PL_DETAIL_CLOSE_CASE, u"task_alt"_s);

    QWidget* root = Column{Row{chat, filetransfer, sendFile, wakeOnLAN}, Row{assignToMe, invite, closeCase}};
};

OLPartnerListPopoverButtonActionViewController::OLPartnerListPopoverButtonActionViewController(
    std::shared_ptr<OLPartnerListPopoverDataSource> dataSource, std::shared_ptr<OLPLUtils> plUtils)
    : ItemRequestViewController(std::move(dataSource), std::move(plUtils))
{
}

OLPartnerListPopoverButtonActionViewController::~OLPartnerListPopoverButtonActionViewController() = default;

QWidget* OLPartnerListPopoverButtonActionViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListPopoverButtonActionView>();
    return m_view->root;
}

void OLPartnerListPopoverButtonActionViewController::viewDidLoad()
{
    auto& connection = *m_dataSource->connectionDataSource;
    bindButton(m_view->chat, connection.chatButton, [&connection] { connection.requestChat(completionHandler()); });
    bindButton(m_view->filetransfer, connection.filetransferButton,
               [&connection] { connection.requestFiletransfer(completionHandler()); });
    bindButton(m_view->sendFile, connection.sendFileButton, [this] { actionSendFile(); });
    bindButton(m_view->wakeOnLAN, connection.wakeOnLANButton,
               [&connection] { connection.requestWakeOnLAN(completionHandler()); });
    bindButton(
        m_view->assignToMe, connection.assignServiceCaseToMeButton,
        [&connection] { connection.requestAssignServiceCaseToMe(completionHandler()); }, Afterwards::StayOpen);

    const auto& menu = m_dataSource->menuDataSource;
    bindButton(m_view->invite, stateOf(menu ? &menu->inviteToServiceCaseMenuItem : nullptr),
               [this] { inviteToServiceCase(); });
    bindButton(m_view->closeCase, stateOf(menu ? &menu->closeServiceCaseMenuItem : nullptr),
               [this] { closeServiceCase(); });
}

void OLPartnerListPopoverButtonActionViewController::bindButton(QAbstractButton* button,
                                                                const Reader<ButtonState>& state,
                                                                Callback<void()> request, Afterwards afterwards)
{
    bindHidden(button, [state] { return state() == ButtonState::Hidden; });
    bindEnabled(button, [state] { return state() == ButtonState::Enabled; });
    onClick(button, [this, request = std::move(request), afterwards] {
        const auto pane = holdPane();
        commitHeaderTextfieldsCallback();
        request();
        if (afterwards == Afterwards::ClosePopover)
            closePopoverCallback();
    });
}

void OLPartnerListPopoverButtonActionViewController::actionSendFile()
{
    const QList<QUrl> files = Desktop::current().runOpenPanel({.allowsMultipleSelection = true});
    if (!files.isEmpty())
        m_dataSource->connectionDataSource->requestSendFile(files, completionHandler());
}

} // namespace ol
