#include "main_window_pages/recent_partners/OLMRUPanel.h"

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/OLMouseDownComboBox.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Popups.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/NotificationCenter.h"
#include "foundation/OLOSActivityManager.h"
#include "main_window_pages/recent_partners/OutsideClickMonitor.h"
#include "main_window_pages/recent_partners/RecentPartnerList.h"
#include "shell_services/OLDiscoveryMediator.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace ol {

namespace {

/// Between the rounded edge and the rows, as in a combo box's list.
constexpr int FrameInset = Gap::Tiny;

/// The keyboard stays in the field throughout, so the user can always go on typing. Once a row is selected, the
/// field's arrow, Return and Delete keys work the list.
class OLMRUPanelController final : public OLWindowController, public OLMRUPanel {
public:
    OLMRUPanelController(std::shared_ptr<OLMRURemoteControlViewModel> viewModel,
                         std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                         std::shared_ptr<OLDiscoveryMediator> discoveryMediator, OLMouseDownComboBox* mruComboBox,
                         QWidget* remoteControlView)
        : m_viewModel(std::move(viewModel))
        , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
        , m_discoveryMediator(std::move(discoveryMediator))
        , m_comboBox(mruComboBox)
        , m_remoteControlView(remoteControlView)
    {
    }

    void initializeMRU() override;
    void cleanupMRU() override;
    void connectionStringWithCallback(OLMRURemoteControlViewModel::ConnectionStringCallback callback,
                                      OLConnectionMode connectionMode) override;

private:
    OLWindow* createWindow() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool isOpen() const { return isWindowVisible(); }
    void bindToNormalList() { m_showsFilteredList.set(false); }
    void bindToFilteredList() { m_showsFilteredList.set(true); }
    void openMRU();
    void openNormalList();
    void closeMRU();
    void adjustMRUPanelHeight();

    void controlTextDidChange(const QString& text);
    bool handleKey(const QKeyEvent& event);
    void moveSelection(int step);
    void selectItem(const OLMRURemoteControlItem& item) { m_viewModel->selectItem(item, recentPartnerText(item)); }
    void tableViewSelectionDidChange();
    void tableViewSingleAction();
    void deleteItem(const OLMRURemoteControlItem& item);

    const std::shared_ptr<OLMRURemoteControlViewModel> m_viewModel;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLDiscoveryMediator> m_discoveryMediator;
    QPointer<OLMouseDownComboBox> m_comboBox;
    const QPointer<QWidget> m_remoteControlView;

    QPointer<RecentPartnerList> m_list;
    QPointer<OLColoredView> m_frame;
    Observable<bool> m_showsFilteredList;
    OutsideClickMonitor m_clickMonitor;
};

OLWindow* OLMRUPanelController::createWindow()
{
    auto* panel = new OLWindow(Qt::ToolTip | Qt::FramelessWindowHint);
    panel->setShouldBecomeKeyWindow(false);
    return panel;
}

QWidget* OLMRUPanelController::loadWindow()
{
    m_list = new RecentPartnerList(m_accountPictureLoaderFactory);
    m_frame = ui::Column{ui::grow(m_list.get())}
                  .margins(FrameInset)
                  .background(ColorRole::Surface)
                  .radius(Metric::PopupRadius);
    return m_frame;
}

void OLMRUPanelController::windowDidLoad()
{
    NotificationCenter::addObserver(this, MainWindowMRUPopupShouldCloseNotification, &OLMRUPanelController::closeMRU);

    m_list->singleAction = weakCallback(this, &OLMRUPanelController::tableViewSingleAction);
    m_list->deleteAction = weakCallback(this, &OLMRUPanelController::deleteItem);
    on(m_list->items.selectionModel(), &QItemSelectionModel::selectionChanged,
       &OLMRUPanelController::tableViewSelectionDidChange);

    const auto shownItems = [this] {
        return m_showsFilteredList() ? m_viewModel->filteredItemList() : m_viewModel->itemList();
    };
    bind(m_list.get(), shownItems, [this](const QList<OLMRURemoteControlItem>& items) {
        m_list->items.setItems(items);
        if (items.isEmpty())
            closeMRU();
        else if (isOpen())
            adjustMRUPanelHeight();
    });

    observeChanges(this, m_viewModel->displayString, [this](const QString& text) {
        if (m_comboBox && m_comboBox->currentText() != text)
            m_comboBox->setEditText(text);
    });
    observeChanges(this, m_viewModel->selectedItem, [this](const std::optional<OLMRURemoteControlItem>& item) {
        if (item && recentPartnerText(*item) != m_viewModel->displayString())
            selectItem(*item);
    });
}

void OLMRUPanelController::initializeMRU()
{
    window();
    m_comboBox->setMouseDownCallback(weakCallback(this, &OLMRUPanelController::openNormalList));
    m_comboBox->installEventFilter(this);
    m_comboBox->lineEdit()->installEventFilter(this);
    on(m_comboBox->lineEdit(), &QLineEdit::textEdited, &OLMRUPanelController::controlTextDidChange);
}

void OLMRUPanelController::cleanupMRU()
{
    closeMRU();
    if (!m_comboBox)
        return;
    m_comboBox->setMouseDownCallback({});
    m_comboBox->lineEdit()->disconnect(this);
    m_comboBox.clear();
}

void OLMRUPanelController::connectionStringWithCallback(OLMRURemoteControlViewModel::ConnectionStringCallback callback,
                                                        OLConnectionMode connectionMode)
{
    if (!callback || !m_comboBox)
        return;
    closeMRU();

    switch (connectionMode) {
    case OLConnectionMode::RemoteControl:
        OLOSActivityManager::breadcrumbForAction(OLActivityAction::ConnectRemoteControl);
        m_viewModel->connectRemoteControlWithCallback(std::move(callback), m_comboBox->currentText());
        break;
    case OLConnectionMode::FileTransfer:
        OLOSActivityManager::breadcrumbForAction(OLActivityAction::ConnectFileTransfer);
        m_viewModel->connectFileTransferWithCallback(std::move(callback), m_comboBox->currentText());
        break;
    }
}

/// Watches the field, and from the first opening on whatever holds it.
bool OLMRUPanelController::eventFilter(QObject* watched, QEvent* event)
{
    const auto self = sharedFrom(this);
    if (!self || !m_comboBox)
        return false;

    const bool isField = watched == m_comboBox || watched == m_comboBox->lineEdit();
    switch (event->type()) {
    case QEvent::KeyPress:
        return isField && handleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
        if (isField)
            closeMRU();
        break;
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        closeMRU();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (isOpen())
            adjustMRUPanelHeight();
        break;
    default:
        break;
    }
    return false;
}

void OLMRUPanelController::openMRU()
{
    OLWindow* host = OLWindow::of(m_remoteControlView);
    if (!host || !m_list || !m_comboBox || !m_comboBox->isVisible() || m_list->items.count() == 0)
        return;

    for (QWidget* holder = m_comboBox->parentWidget(); holder; holder = holder->parentWidget())
        holder->installEventFilter(this);

    // Drawn as a menu is, in the colours of the theme that holds now.
    m_frame->setBorderColor(popupBorderColor(m_frame->palette()));
    adjustMRUPanelHeight();
    host->addChildWindow(window());
    window()->orderFront();
    m_list->scrollToTop();
    m_clickMonitor.start(window(), weakCallback(this, &OLMRUPanelController::closeMRU));
}

void OLMRUPanelController::openNormalList()
{
    bindToNormalList();
    openMRU();
}

void OLMRUPanelController::closeMRU()
{
    m_clickMonitor.stop();
    if (!m_list)
        return;
    m_list->items.selectRows({});
    window()->orderOut();
    // Left with the window, the panel would be deleted along with it.
    if (auto* host = qobject_cast<OLWindow*>(window()->parentWidget()))
        host->removeChildWindow(window());
}

void OLMRUPanelController::adjustMRUPanelHeight()
{
    const QPoint corner = m_comboBox->mapToGlobal(QPoint(0, m_comboBox->height()));
    const int room = m_comboBox->screen()->availableGeometry().bottom() + 1 - corner.y() - 2 * FrameInset;
    const int rows = std::min(m_list->items.count(), std::max(1, room / RecentPartnerList::RowHeight));

    window()->setFixedSize(m_comboBox->width(), rows * RecentPartnerList::RowHeight + 2 * FrameInset);
    window()->move(corner);
    window()->setMask(maskOf(window()->rect(), Metric::PopupRadius));
}

void OLMRUPanelController::controlTextDidChange(const QString& text)
{
    m_list->items.selectRows({});
    m_viewModel->filterWithString(text);
    bindToFilteredList();

    if (text.isEmpty())
        closeMRU();
    else if (!isOpen())
        openMRU();
    m_viewModel->updateAddPartnerVisibility();
}

bool OLMRUPanelController::handleKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Down) {
        if (!isOpen())
            openNormalList();
        moveSelection(1);
        return true;
    }
    if (!isOpen())
        return false;

    const auto selected = m_list->items.selectedItem();
    switch (event.key()) {
    case Qt::Key_Escape:
        closeMRU();
        return true;
    case Qt::Key_Up:
        moveSelection(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tableViewSingleAction();
        return selected.has_value();
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The user is back at the text, so the next Delete is meant for a character.
        m_list->items.selectRows({});
        return false;
    case Qt::Key_Delete:
        if (selected && !selected->discovery)
            deleteItem(*selected);
        return selected.has_value();
    default:
        return false;
    }
}

void OLMRUPanelController::moveSelection(int step)
{
    if (!isOpen())
        return;
    auto& items = m_list->items;
    const int row = items.hasSelection() ? items.selectedRows().front() + step : 0;
    items.selectRows({std::clamp(row, 0, items.count() - 1)});
    m_list->scrollToSelection();
}

void OLMRUPanelController::tableViewSelectionDidChange()
{
    if (const auto item = m_list->items.selectedItem())
        selectItem(*item);
    m_viewModel->updateAddPartnerVisibility();
}

void OLMRUPanelController::tableViewSingleAction()
{
    const auto item = m_list->items.selectedItem();
    if (!item)
        return;

    if (!item->discovery)
        selectItem(*item);
    closeMRU();
    if (item->discovery && m_discoveryMediator)
        m_discoveryMediator->showDiscoveryWindow();
}

void OLMRUPanelController::deleteItem(const OLMRURemoteControlItem& item)
{
    // In this order, so that deleting the only match does not close the panel.
    m_list->items.selectRows({});
    bindToNormalList();
    m_viewModel->deleteItem(item);
}

} // namespace

OLMRUPanelControllerFactoryImpl::OLMRUPanelControllerFactoryImpl(
    std::shared_ptr<OLMRURemoteControlViewModel> viewModel,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLDiscoveryMediator> discoveryMediator)
    : m_viewModel(std::move(viewModel))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_discoveryMediator(std::move(discoveryMediator))
{
}

std::shared_ptr<OLMRUPanel>
OLMRUPanelControllerFactoryImpl::newMRUPanelControllerWithMruComboBox(OLMouseDownComboBox* mruComboBox,
                                                                      QWidget* remoteControlView)
{
    return make<OLMRUPanelController>(m_viewModel, m_accountPictureLoaderFactory, m_discoveryMediator, mruComboBox,
                                      remoteControlView);
}

} // namespace ol
