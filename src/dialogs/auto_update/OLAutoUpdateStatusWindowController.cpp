#include "dialogs/auto_update/OLAutoUpdateStatusWindowController.h"

#include "dialogs/auto_update/OLAutoUpdateStatusWindow.h"
#include "foundation/CommonTexts.h"

#include <QLocale>

namespace ol {

using namespace L10nGlobal;

namespace {

Reader<QString> dateOr(const Observable<std::optional<QDateTime>>& date, const QString& absent)
{
    return
        [&date, absent] { return date() ? QLocale().toString(date()->toLocalTime(), QLocale::ShortFormat) : absent; };
}

Reader<QString> yesOrNo(const Observable<bool>& flag)
{
    return [&flag]() -> QString { return flag() ? IDS_YES : IDS_NO; };
}

} // namespace

OLAutoUpdateStatusWindowController::OLAutoUpdateStatusWindowController(
    std::shared_ptr<OLAutoUpdateStatusViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

OLAutoUpdateStatusWindowController::~OLAutoUpdateStatusWindowController() = default;

QWidget* OLAutoUpdateStatusWindowController::loadWindow()
{
    window()->setTitle(IDS_AUTOUPDATE_STATUS_TITLE);
    window()->setResizable(false);
    window()->setContentWidth(ui::OLAutoUpdateStatusWindow::width);
    m_view = std::make_unique<ui::OLAutoUpdateStatusWindow>();
    return m_view->root;
}

void OLAutoUpdateStatusWindowController::windowDidLoad()
{
    const OLAutoUpdateStatusViewModel& status = *m_viewModel;
    bindText(m_view->currentVersion, status.currentVersion);
    bindText(m_view->updateVersion, [&status] { return status.updateVersion().value_or(IDS_AUTOUPDATE_NO_UPDATE); });
    bindText(m_view->lastCheckDate, dateOr(status.lastCheckDate, IDS_AUTOUPDATE_NEVER));
    bindText(m_view->nextCheckDate, dateOr(status.nextCheckDate, IDS_AUTOUPDATE_NOT_PLANNED));

    bindText(m_view->updateMode, status.updateMode);
    bindText(m_view->updateCheckInterval, status.updateCheckInterval);
    bindText(m_view->timeUntilIdle, [&status] { return IDS_AUTOUPDATE_MINUTES_P1(status.timeUntilIdle().count()); });
    bindText(m_view->timeLeft, [this] { return timeLeftText(); });

    bindText(m_view->canAutoupdateRightNow, yesOrNo(status.canAutoupdateRightNow));
    bindText(m_view->canInstallAsRoot, yesOrNo(status.canInstallAsRoot));
    bindText(m_view->canInstallWithoutPassword, yesOrNo(status.canInstallWithoutPassword));
    bindText(m_view->needsPassword, yesOrNo(status.needsPassword));

    bindText(m_view->defaultPath, status.defaultPath);
    bindText(m_view->feedURL, [&status] { return status.feedURL().toDisplayString(); });
}

QString OLAutoUpdateStatusWindowController::timeLeftText() const
{
    if (!m_viewModel->isTimerRunning())
        return IDS_AUTOUPDATE_NOT_COUNTING;
    const std::chrono::seconds left = m_viewModel->timeLeft();
    const auto minutes = std::chrono::floor<std::chrono::minutes>(left);
    return IDS_AUTOUPDATE_TIME_LEFT_P2(minutes.count(), (left - minutes).count());
}

} // namespace ol
