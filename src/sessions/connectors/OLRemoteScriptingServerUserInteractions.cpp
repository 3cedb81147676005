#include "sessions/connectors/OLRemoteScriptingServerUserInteractions.h"

#include "sessions/connectors/ConnectorTexts.h"
#include "ui_base/ServeViewModel.h"
#include "ui_base/notifications/OLUserNotificationCenter.h"

#include <QUuid>

#include <optional>
#include <utility>

namespace ol {

using namespace L10nGlobal;

namespace {

QString uniqueIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

class OLRemoteScriptingServerUserInteractions : public Object,
                                                public OLUserInteractions,
                                                public OLRemoteScriptingServerConnectorDelegate,
                                                public OLUserNotificationDelegate {
public:
    OLRemoteScriptingServerUserInteractions(std::shared_ptr<OLRemoteScriptingServerConnectorViewModel> viewModel,
                                            std::shared_ptr<OLUserNotificationCenter> userNotificationCenter)
        : m_viewModel(std::move(viewModel))
        , m_userNotificationCenter(std::move(userNotificationCenter))
    {
    }

    void showDownloadStatusNotificationWithStatus(OLRemoteScriptingDownloadStatus status,
                                                  const QString& operationIdentifier) override
    {
        switch (status) {
        case OLRemoteScriptingDownloadStatus::Downloading:
            notify(IDS_REMOTESCRIPTING_DOWNLOADING_SCRIPT, operationIdentifier);
            break;
        case OLRemoteScriptingDownloadStatus::Finished:
            notify(IDS_REMOTESCRIPTING_DOWNLOAD_SCRIPT_FINISHED, operationIdentifier);
            break;
        case OLRemoteScriptingDownloadStatus::Failed:
            notify(IDS_REMOTESCRIPTING_DOWNLOAD_SCRIPT_FAILED, operationIdentifier);
            break;
        }
    }

    void showStartExecutionNotificationWithScript(const QString& script, const QString& operationIdentifier) override
    {
        notify(IDS_REMOTESCRIPTING_EXECUTING_SCRIPT_P1(script), operationIdentifier);
    }

    void showFinishExecutionNotificationWithScript(const QString& script) override
    {
        notify(IDS_REMOTESCRIPTING_EXECUTING_SCRIPT_FINISHED_P1(script), std::nullopt);
    }

    void showFinishExecutionNotificationWithScript(const QString& script, qint64 resultCode) override
    {
        notify(IDS_REMOTESCRIPTING_EXECUTING_SCRIPT_FINISHED_WITH_RESULT_P2(script, resultCode), uniqueIdentifier());
    }

    void showExecutionFailedNotificationWithScript(const QString& script) override
    {
        notify(IDS_REMOTESCRIPTING_ERROR_WHILE_EXECUTING_SCRIPT_P1(script), uniqueIdentifier());
    }

    void showUnknownExtensionErrorWithFileExtension(const QString& fileExtension) override
    {
        notify(IDS_REMOTESCRIPTING_FILE_EXTENSION_NOT_SUPPORTED_ERROR_P1(fileExtension), uniqueIdentifier());
    }

private:
    void notify(const QString& body, const std::optional<QString>& identifier)
    {
        m_userNotificationCenter->deliver(
            {.title = IDS_ORVALINK_TITLE, .informativeText = body, .identifier = identifier}, weakFrom(this));
    }

    const std::shared_ptr<OLRemoteScriptingServerConnectorViewModel> m_viewModel;
    const std::shared_ptr<OLUserNotificationCenter> m_userNotificationCenter;
};

} // namespace

OLRemoteScriptingServerUserInteractionsFactory::OLRemoteScriptingServerUserInteractionsFactory(
    OLRemoteScriptingServerConnectorViewModelFactory viewModelFactory,
    std::shared_ptr<OLUserNotificationCenter> userNotificationCenter)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_userNotificationCenter(std::move(userNotificationCenter))
{
}

std::shared_ptr<OLUserInteractions> OLRemoteScriptingServerUserInteractionsFactory::newUserInteraction()
{
    return serve<OLRemoteScriptingServerUserInteractions>(
        m_viewModelFactory.newRemoteScriptingServerConnectorViewModel(), m_userNotificationCenter);
}

} // namespace ol
