#include "sessions/connectors/FeatureUserInteractions.h"

#include "session_base/interactions/ConnectorPrompts.h"
#include "sessions/connectors/ConnectorTexts.h"
#include "ui_base/OLPreferencesMediator.h"
#include "ui_base/ServeViewModel.h"

#include <utility>

namespace ol {

using namespace L10nGlobal;

namespace {

class OLRemoteActionsUserInteractions : public Object,
                                        public OLUserInteractions,
                                        public OLRemoteActionsConnectorDelegate {
public:
    OLRemoteActionsUserInteractions(std::shared_ptr<OLRemoteActionsConnectorViewModel> viewModel,
                                    std::shared_ptr<OLPreferencesMediator> preferencesMediator)
        : m_viewModel(std::move(viewModel))
        , m_preferencesMediator(std::move(preferencesMediator))
    {
    }

    void openGeneralPreferences() override
    {
        m_preferencesMediator->openPreferencePaneWithType(OLPreferencePaneType::General);
    }
    void openSecurityPreferences() override
    {
        m_preferencesMediator->openPreferencePaneWithType(OLPreferencePaneType::Security);
    }

private:
    const std::shared_ptr<OLRemoteActionsConnectorViewModel> m_viewModel;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
};

QString messageFor(OLRemoteActionErrorType errorType)
{
    using enum OLRemoteActionErrorType;
    switch (errorType) {
    case RemoteAccessDenied:
        return IDS_TASKCHAINS_ACTIONERROR_REMOTEACCESSDENIED;
    case Timeout:
        return IDS_TASKCHAINS_ACTIONERROR_TIMEOUT;
    case EmptyPasswordOnSwitchUser:
        return IDS_TASKCHAINS_ACTIONERROR_EMPTY_PASSWORD_ON_SWITCHUSER;
    case RunningInRemoteSession:
        return IDS_TASKCHAINS_ACTIONERROR_OL_RUNNING_IN_REMOTE_SESSION;
    case Unknown:
    case Failed:
    case NotSupported:
        break;
    }
    return IDS_TASKCHAINS_ACTIONERROR_FAILED;
}

class OLTaskchainsClientUserInteractions : public ConnectorPrompts, public OLTaskchainsClientConnectorDelegate {
public:
    using ConnectorPrompts::ConnectorPrompts;

    void showErrorMessageWithErrorType(OLRemoteActionErrorType errorType) override
    {
        m_errorMessageBox.show(newBox(IDS_TASKCHAINS_ERROR_TITLE, messageFor(errorType)));
    }

private:
    MessageBoxSlot m_errorMessageBox{MessageBoxResult::Default};
};

} // namespace

OLRemoteActionsUserInteractionsFactory::OLRemoteActionsUserInteractionsFactory(
    OLRemoteActionsConnectorViewModelFactory viewModelFactory,
    std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_preferencesMediator(std::move(preferencesMediator))
{
}

std::shared_ptr<OLUserInteractions> OLRemoteActionsUserInteractionsFactory::newUserInteraction()
{
    return serve<OLRemoteActionsUserInteractions>(m_viewModelFactory.newRemoteActionsConnectorViewModel(),
                                                  m_preferencesMediator);
}

std::shared_ptr<OLUserInteractions> OLTaskchainsClientUserInteractionsFactory::newUserInteraction()
{
    return serve<OLTaskchainsClientUserInteractions>(m_viewModelFactory.newTaskchainsClientConnectorViewModel(),
                                                     m_messageBoxFactory);
}

} // namespace ol
