#pragma once

#include "foundation/Callback.h"

#include <QString>

#include <memory>

namespace ol {

enum class OLRemotePrintingErrorType : unsigned {
    DocumentFormatNegotiation = 0,
    PrintDocument = 1,
    ReceiveDocument = 2,
    Activation = 3,
    Deactivation = 4,
    ClientOSUnsupported = 5,
    ServerOSUnsupported = 6,
    XpsReaderRequired = 7,
    PdfReaderRequired = 8,
    ServerProductUnsupported = 9,
};

enum class OLRemotePrintingTransferStatusType : unsigned { InProgress = 0, Finished = 1 };

class OLRemotePrintingClientConnectorDelegate {
public:
    virtual ~OLRemotePrintingClientConnectorDelegate() = default;

    /// The partner has refused remote printing.
    virtual void showAskForConfirmationFailed() = 0;
    virtual void showErrorMessageWithErrorType(OLRemotePrintingErrorType errorType) = 0;
    virtual void showDocumentTransferStatusWithJobId(qint64 jobId, const QString& documentName,
                                                     OLRemotePrintingTransferStatusType status) = 0;
    /// `progress` goes from 0 to 1.
    virtual void showDocumentTransferProgressUpdateWithJobId(qint64 jobId, const QString& documentName,
                                                             double progress) = 0;
};

/// Brings documents from the partner's computer to this one's printer.
class OLRemotePrintingClientConnectorViewModel {
public:
    virtual ~OLRemotePrintingClientConnectorViewModel() = default;

    std::weak_ptr<OLRemotePrintingClientConnectorDelegate> delegate;
};

struct OLRemotePrintingClientConnectorViewModelFactory {
    Callback<std::shared_ptr<OLRemotePrintingClientConnectorViewModel>()> newRemotePrintingClientConnectorViewModel;
};

class OLRemotePrintingServerConnectorDelegate {
public:
    virtual ~OLRemotePrintingServerConnectorDelegate() = default;

    /// Only the person at this computer can answer. The reply comes once, and is no unless they agree.
    virtual void showConfirmInstallPrinterDriverWithReplyCallback(Callback<void(bool installs)> replyCallback) = 0;
    virtual void showPrinterDriverInstalledMessage() = 0;
};

/// Lets this computer print on a partner's printer.
class OLRemotePrintingServerConnectorViewModel {
public:
    virtual ~OLRemotePrintingServerConnectorViewModel() = default;

    std::weak_ptr<OLRemotePrintingServerConnectorDelegate> delegate;
};

struct OLRemotePrintingServerConnectorViewModelFactory {
    Callback<std::shared_ptr<OLRemotePrintingServerConnectorViewModel>()> newRemotePrintingServerConnectorViewModel;
};

} // namespace ol
