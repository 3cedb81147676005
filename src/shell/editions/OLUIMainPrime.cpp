#include "shell/editions/OLUIMainPrime.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/CommonTexts.h"
#include "shell/PrimeTexts.h"
#include "shell/main_menus/OLMainMenuViewController.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

namespace {

/// Empty for a name such as ".rec", which is a hidden file without an extension.
QString pathExtension(const QString& path)
{
    const QString name = path.section(u'/', -1, -1, QString::SectionSkipEmpty);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.mid(dot + 1) : QString();
}

std::optional<QString> recoverySuggestion(OLControlFileError error)
{
    switch (error) {
    case OLControlFileError::IllegalId:
        return L10nGlobal::IDS_ILLEGALID();
    case OLControlFileError::InvalidContent:
        return L10nGlobal::IDS_COMMAND_LINE_NOT_VALID();
    default:
        return std::nullopt;
    }
}

} // namespace

OLUIMainPrime::OLUIMainPrime(Dependencies dependencies,
                             std::shared_ptr<MainWindowMenuViewControllerFactory> mainMenuViewControllerFactory,
                             Documents documents)
    : MainUserInterface(std::move(dependencies))
    , m_mainMenuViewControllerFactory(std::move(mainMenuViewControllerFactory))
    , m_documents(std::move(documents))
{
}

void OLUIMainPrime::activate(bool showMainWindow)
{
    createMainWindow();
    installMainMenu(m_mainMenuViewControllerFactory->newMainMenuViewControllerWithMainWindowController(
        mainWindowControllerForAppDelegate()));
    createUserInteractions();
    if (showMainWindow)
        this->showMainWindow();
}

void OLUIMainPrime::teardown()
{
    const auto self = sharedFrom(this);
    MainUserInterface::teardown();
    if (m_documents.sessionReportingViewModel)
        m_documents.sessionReportingViewModel->clearUnzippedSessionReportData();
}

bool OLUIMainPrime::openFile(const QString& path)
{
    const auto self = sharedFrom(this);
    const QString extension = pathExtension(path);
    if (m_documents.playRecordingStartViewModel && m_documents.validRecordingExtensions.contains(extension)) {
        m_documents.playRecordingStartViewModel->playRecordedSessionWithPath(path);
        return true;
    }
    if (m_documents.controlFileViewModel && m_documents.validControlFileExtensions.contains(extension))
        return openControlFile(path);
    if (m_documents.sessionReportingViewModel && m_documents.validSessionReportFileExtensions.contains(extension))
        return openSessionReport(path);
    return false;
}

bool OLUIMainPrime::openControlFile(const QString& path)
{
    showMainWindow();
    const auto result = m_documents.controlFileViewModel->startConnectionWithControlFilePath(path);
    if (result)
        return true;
    if (const auto suggestion = recoverySuggestion(result.error()))
        presentError({.errorDescription = L10nGlobal::IDS_ORVALINK_TITLE, .recoverySuggestion = *suggestion});
    return false;
}

bool OLUIMainPrime::openSessionReport(const QString& path) const
{
    OLSessionReportingViewModel& reports = *m_documents.sessionReportingViewModel;
    // After a failure the page would be that of an earlier report.
    if (!reports.unzipSessionReportAndSaveDataJsFileWithSessionReportFilePath(path))
        return false;
    const std::optional<QUrl> page = reports.localHtmlUrl();
    return page && Desktop::current().openURL(*page);
}

} // namespace ol
