/*
 * Runs the permissions window: it checks the status repeatedly while open and turns the view
 * model's list into rows. `showWindow` starts the first check, and each answer starts the timer
 * for the next until the window closes. Rows are rebuilt only when the kinds in the list change; a
 * change of status reaches the existing row through its binding. Until the first answer an empty
 * list means that the check is still running, which `m_hasAnswer` tells apart from a list that is
 * really empty.
 */
#include "os_permissions/OLOSPermissionsWindowController.h"

#include "core_ui/desktop/Desktop.h"
#include "os_permissions/OLOSPermissionsWindow.h"

namespace ol {

using namespace L10nGlobal;

namespace {

constexpr int windowWidth = 520;

} // namespace

OLOSPermissionsWindowController::OLOSPermissionsWindowController(std::shared_ptr<OLOSPermissionsViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

OLOSPermissionsWindowController::~OLOSPermissionsWindowController() = default;

void OLOSPermissionsWindowController::showWindow()
{
    setInstance(sharedFrom(this));
    OLWindowController::showWindow();
    refresh();
}

QWidget* OLOSPermissionsWindowController::loadWindow()
{
    window()->setTitle(IDS_OSPERMISSION_TITLE);
    window()->setResizable(false);
    window()->setContentWidth(windowWidth);
    m_view = std::make_unique<ui::OLOSPermissionsWindow>();
    return m_view->root;
}

void OLOSPermissionsWindowController::windowDidLoad()
{
    const auto isEmpty = [this] { return m_viewModel->permissions().isEmpty(); };
    observe(this, m_viewModel->permissions, &OLOSPermissionsWindowController::showRows);
    bindHidden(m_view->permissionList, isEmpty);
    // An empty list shows the progress row only before the first answer; after it, both the list
    // and the progress row stay hidden.
    bindVisible(m_view->progress, [this, isEmpty] { return isEmpty() && !m_hasAnswer(); });
    bindTextOrHide(m_view->summaryLabel, [this] { return summary(); });
    bindChecked(m_view->startupCheckBox, m_viewModel->checksAtStartup);
    onClick(m_view->closeButton, &OLOSPermissionsWindowController::close);
}

void OLOSPermissionsWindowController::windowWillClose()
{
    // A check already under way can still answer after this, so `refresh` tests for a closed
    // window before it starts the timer again.
    m_refreshTimer.stop();
}

void OLOSPermissionsWindowController::cancelOperation()
{
    close();
}

// With an interval of 2 seconds, a check that takes 5 seconds is followed by the next one about 7
// seconds after it began.
void OLOSPermissionsWindowController::refresh()
{
    // The next check is timed from this one's answer, so that a slow system gets no pile of them.
    m_viewModel->updateStatusWithReadyCallback(weakCallback(this, [this](OLOSPermissionsOverallStatus) {
        m_hasAnswer.set(true);
        if (!window()->isClosed())
            m_refreshTimer.start(this, refreshInterval, [this] { refresh(); });
    }));
}

void OLOSPermissionsWindowController::showRows()
{
    QList<OLOSPermissionKind> kinds;
    for (const OLOSPermission& permission : m_viewModel->permissions())
        kinds.append(permission.kind);
    // Rows follow their own status; making them anew at each check would lose the keyboard focus.
    if (std::exchange(m_shownKinds, kinds) == kinds)
        return;

    ui::clear(m_view->permissionList);
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        // Separators go between rows only: three kinds get two, before the second and the third.
        if (i > 0)
            ui::append(m_view->permissionList, ui::separator());
        addRow(kinds[i]);
    }
}

void OLOSPermissionsWindowController::addRow(OLOSPermissionKind kind)
{
    const ui::OLOSPermissionRow row{describe(kind)};
    ui::append(m_view->permissionList, row.root);

    const auto status = [this, kind] { return statusOf(kind); };
    // The row is captured by value because the local struct ends with this method; its copy still
    // points to the same widgets.
    bind(row.root, status, [row](OLOSPermissionStatus current) {
        const bool isDenied = current == OLOSPermissionStatus::Denied;
        const QString action = isDenied ? IDS_OSPERMISSION_OPEN_SETTINGS : IDS_ALLOW;
        ui::setTitle(row.actionButton, action);
        row.actionButton->setAccessibleName(IDS_OSPERMISSION_ACTION_FOR_P2(action, row.permission.name));
        row.actionButton->setHidden(current == OLOSPermissionStatus::Granted);
        row.grantedMark->setHidden(current != OLOSPermissionStatus::Granted);
        row.detailLabel->setText(isDenied ? IDS_OSPERMISSION_DENIED : row.permission.purpose);
        Theme::setTextRole(row.detailLabel, isDenied ? ColorRole::Warning : ColorRole::SecondaryText);
    });
    onClick(row.actionButton, [this, kind] { resolve(kind); });
}

void OLOSPermissionsWindowController::resolve(OLOSPermissionKind kind)
{
    // A denied permission has to be changed in the system's settings, so these are opened instead
    // of asking again. The error shows if they fail to open, and a later success hides it.
    if (statusOf(kind) == OLOSPermissionStatus::Denied)
        m_view->errorLabel->setHidden(Desktop::current().openPrivacySettings());
    else
        m_viewModel->requestPermission(kind);
}

OLOSPermissionStatus OLOSPermissionsWindowController::statusOf(OLOSPermissionKind kind) const
{
    for (const OLOSPermission& permission : m_viewModel->permissions()) {
        if (permission.kind == kind)
            return permission.status;
    }
    // A kind that is no longer in the list still needs a status for its row's binding, and counts
    // as not asked.
    return OLOSPermissionStatus::NotAsked;
}

QString OLOSPermissionsWindowController::summary() const
{
    const auto& permissions = m_viewModel->permissions();
    // The empty text hides the label, so nothing is claimed about the permissions before the first
    // answer.
    if (permissions.isEmpty() && !m_hasAnswer())
        return {};
    return overallStatusOf(permissions) == OLOSPermissionsOverallStatus::AllGranted ? IDS_OSPERMISSION_ALL_GRANTED
                                                                                    : IDS_OSPERMISSION_SOME_MISSING;
}

std::shared_ptr<OLWindowController> OLOSPermissionsWindowControllerFactoryImpl::newWindowControllerWithViewModel(
    std::shared_ptr<OLOSPermissionsViewModel> viewModel)
{
    return viewModel ? make<OLOSPermissionsWindowController>(std::move(viewModel)) : nullptr;
}

} // namespace ol
