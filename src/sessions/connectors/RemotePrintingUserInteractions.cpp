/*
 * Turns the events of remote printing into message boxes, user notifications and a progress
 * indicator on the dock tile. The client class reports failures and follows document transfers,
 * while the server class asks about the driver installation and reports its success. The two
 * factories at the end request a view model per call and hand it to serve() together with the
 * services the interaction needs. Each kind of box has a slot of its own, so one kind does not
 * take the place of another. The client also remembers whether it has put up the progress
 * indicator, because its destructor must take it down.
 */
#include "sessions/connectors/RemotePrintingUserInteractions.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Addresses.h"
#include "session_base/interactions/ConnectorPrompts.h"
#include "sessions/connectors/ConnectorTexts.h"
#include "shell_services/OLDockTileFacade.h"
#include "ui_base/ServeViewModel.h"
#include "ui_base/notifications/OLUserNotificationCenter.h"

#include <utility>

namespace ol {

using namespace L10nGlobal;

namespace {

// Maps each error type to its text. The switch has no default label, so a compiler that checks
// enumerators can point out a new one without a case. Until it gets one, such a value leaves the
// switch and receives the general text.
QString messageFor(OLRemotePrintingErrorType errorType)
{
    using enum OLRemotePrintingErrorType;
    switch (errorType) {
    case DocumentFormatNegotiation:
        return IDS_PRINT_ERROR_DOCUMENTFORMAT_NEGOTIATION;
    case PrintDocument:
        return IDS_PRINT_ERROR_PRINT_DOCUMENT;
    case ReceiveDocument:
        return IDS_PRINT_ERROR_RECEIVE_DOCUMENT;
    case Activation:
        return IDS_PRINT_ERROR_ACTIVATION;
    case Deactivation:
        return IDS_PRINT_ERROR_DEACTIVATION;
    case ClientOSUnsupported:
        return IDS_PRINT_ERROR_CLIENTOS_DOESNOT_SUPPORT_FEATURE;
    case ServerOSUnsupported:
        return IDS_PRINT_ERROR_SERVEROS_DOESNOT_SUPPORT_FEATURE;
    case XpsReaderRequired:
        return IDS_PRINT_ERROR_XPS_READER_REQUIRED;
    case PdfReaderRequired:
        return IDS_PRINT_ERROR_PDF_READER_REQUIRED;
    case ServerProductUnsupported:
        return IDS_PRINT_ERROR_SERVEROS_HAS_UNSUPPORTED_OLPRODUCT;
    }
    return IDS_PRINT_ERROR_GENERAL;
}

// Does nothing if the website address does not form a valid URL. It is a free function without
// captured state, so the box that stores it as a callback does not depend on the lifetime of the
// interaction.
void openXpsHelp()
{
    if (const QUrl url = Addresses::current().onWebsite(IDS_PRINT_ERROR_XPS_READER_REQUIRED_LINK); url.isValid())
        Desktop::current().openURL(url);
}

class OLRemotePrintingClientUserInteractions : public ConnectorPrompts,
                                               public OLRemotePrintingClientConnectorDelegate,
                                               public OLUserNotificationDelegate {
public:
    OLRemotePrintingClientUserInteractions(std::shared_ptr<void> viewModel,
                                           std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                           std::shared_ptr<OLUserNotificationCenter> userNotificationCenter,
                                           std::shared_ptr<OLDockTileFacade> dockTileFacade)
        : ConnectorPrompts(std::move(viewModel), std::move(messageBoxFactory))
        , m_userNotificationCenter(std::move(userNotificationCenter))
        , m_dockTileFacade(std::move(dockTileFacade))
    {
    }

    // An interaction can be released during a transfer, before a Finished status has cleared the
    // flag, and the indicator would then stay on the dock tile. The check matters because the
    // facade is shared with the factory and its other interactions: one that shows no progress
    // must leave the indicator alone.
    ~OLRemotePrintingClientUserInteractions() override
    {
        if (m_showsProgress)
            m_dockTileFacade->hideProgressIndicator();
    }

    void showAskForConfirmationFailed() override
    {
        m_askForConfirmationFailedMessageBox.show(
            newBox(IDS_ACCESS_ACCESSCONTROL_CAPTION_CONFIRMATION, IDS_ACCESS_NOCONFIRMATION_PRINTONMYPRINTER_SERVER));
    }

    void showErrorMessageWithErrorType(OLRemotePrintingErrorType errorType) override
    {
        const auto box = newBox(IDS_ERROR, messageFor(errorType));
        // Only this error comes with a remedy, a button that leads to the help page. The other
        // types keep the box as newBox() made it.
        if (errorType == OLRemotePrintingErrorType::XpsReaderRequired) {
            box->setAlternateButtonTitle(IDS_PRINT_ERROR_XPS_READER_REQUIRED_LEARN_MORE_BUTTON);
            box->setAlternateButtonCallback(&openXpsHelp);
            box->setDismissesWithoutAnswer(true);
        }
        m_errorMessageBox.show(box);
    }

    // Both states notify under the same job id and switch the dock tile indicator to match. The
    // destructor relies on m_showsProgress, so any new status that shows or hides the indicator
    // has to update the flag as well.
    void showDocumentTransferStatusWithJobId(qint64 jobId, const QString& documentName,
                                             OLRemotePrintingTransferStatusType status) override
    {
        switch (status) {
        case OLRemotePrintingTransferStatusType::InProgress:
            notify(jobId, IDS_PRINT_NOTIFICATION_TRANSFER_PROGRESS_P1(documentName));
            m_showsProgress = true;
            m_dockTileFacade->showProgressIndicator();
            break;
        case OLRemotePrintingTransferStatusType::Finished:
            notify(jobId, IDS_PRINT_NOTIFICATION_TRANSFER_FINISHED_P1(documentName));
            m_showsProgress = false;
            m_dockTileFacade->hideProgressIndicator();
            break;
        }
    }

    // The dock tile takes just a number, so the job id and the document name stay unused. The
    // value is passed on without scaling or clamping, and the caller must supply it in the range
    // that the facade expects.
    void showDocumentTransferProgressUpdateWithJobId(qint64, const QString&, double progress) override
    {
        m_dockTileFacade->setProgress(progress);
    }

private:
    // The job id becomes the identifier in decimal form, so job 42 sends both its progress and its
    // finished notification as "42". The center receives only a weak reference to this delegate,
    // and a delivered notification therefore does not keep the interaction alive.
    void notify(qint64 jobId, const QString& body)
    {
        m_userNotificationCenter->deliver(
            {.title = IDS_ORVALINK_TITLE, .informativeText = body, .identifier = QString::number(jobId)},
            weakFrom(this));
    }

    const std::shared_ptr<OLUserNotificationCenter> m_userNotificationCenter;
    const std::shared_ptr<OLDockTileFacade> m_dockTileFacade;
    // True from an InProgress status until the next Finished one. Only the destructor reads it.
    bool m_showsProgress = false;
    MessageBoxSlot m_errorMessageBox{MessageBoxResult::Default};
    MessageBoxSlot m_askForConfirmationFailedMessageBox{MessageBoxResult::Default};
};

class OLRemotePrintingServerUserInteractions : public ConnectorPrompts, public OLRemotePrintingServerConnectorDelegate {
public:
    using ConnectorPrompts::ConnectorPrompts;

    void showConfirmInstallPrinterDriverWithReplyCallback(Callback<void(bool)> replyCallback) override
    {
        // The reply callback goes straight into the question, so this class keeps no state about
        // the answer. The box is fully set up before the slot shows it.
        const auto box =
            newQuestion(IDS_PRINT_DRIVER_INSTALL_MSGBOX_CAPTION, IDS_PRINT_DRIVER_INSTALL_MSGBOX_TEXT, replyCallback);
        box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
        // Agreeing to a driver installation is a decision for the person at this computer, not for
        // input that arrives over the connection.
        box->setBlockedForRemoteInput(true);
        m_confirmInstallPrinterDriverMessageBox.show(box);
    }

    void showPrinterDriverInstalledMessage() override
    {
        m_printerDriverInstalledMessageBox.show(newBox(IDS_INFORMATION, IDS_PRINT_DRIVER_INSTALLATION_OK));
    }

private:
    MessageBoxSlot m_printerDriverInstalledMessageBox{MessageBoxResult::Default};
    // Alternate is the button titled Cancel above. The other slots use Default because their boxes
    // only inform, but a question that is closed unanswered must not count as consent.
    MessageBoxSlot m_confirmInstallPrinterDriverMessageBox{MessageBoxResult::Alternate};
};

} // namespace

// The base class keeps the view model factory and the message box factory. The two services stored
// here are those that only the client side needs.
OLRemotePrintingClientUserInteractionsFactory::OLRemotePrintingClientUserInteractionsFactory(
    OLRemotePrintingClientConnectorViewModelFactory viewModelFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
    std::shared_ptr<OLUserNotificationCenter> userNotificationCenter, std::shared_ptr<OLDockTileFacade> dockTileFacade)
    : PromptingUserInteractionsFactory(std::move(viewModelFactory), std::move(messageBoxFactory))
    , m_userNotificationCenter(std::move(userNotificationCenter))
    , m_dockTileFacade(std::move(dockTileFacade))
{
}

std::shared_ptr<OLUserInteractions> OLRemotePrintingClientUserInteractionsFactory::newUserInteraction()
{
    return serve<OLRemotePrintingClientUserInteractions>(m_viewModelFactory.newRemotePrintingClientConnectorViewModel(),
                                                         m_messageBoxFactory, m_userNotificationCenter,
                                                         m_dockTileFacade);
}

// The server interaction inherits the constructor of ConnectorPrompts, so a view model and the
// message box factory are all it takes.
std::shared_ptr<OLUserInteractions> OLRemotePrintingServerUserInteractionsFactory::newUserInteraction()
{
    return serve<OLRemotePrintingServerUserInteractions>(m_viewModelFactory.newRemotePrintingServerConnectorViewModel(),
                                                         m_messageBoxFactory);
}

} // namespace ol
