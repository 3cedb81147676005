#pragma once

#include "foundation/Strings.h"
#include "view_models/session_windows/file_transfer/OLFileTransferStartupViewModel.h"

#include <QString>

namespace ol::sample {

/// The partner of a sample file transfer, and how it answers.
struct FileTransferPartner {
    QString name = u"Workstation 2"_s;
    quint64 accountId = 0;
    /// Takes a few seconds to answer, while the user is told to wait.
    bool asksForConfirmation = false;
    OLFileTransferStartupResult answer = OLFileTransferStartupResult::Granted;
    /// Without a queue the window shows its log, and each transfer has a progress window.
    bool supportsQueuing = true;
};

/// For `OLFileTransferUIController`. Each window gets two computers of its own, as folders in a temporary directory.
OLFileTransferStartupViewModelFactory fileTransferStartupViewModelFactory(const FileTransferPartner& partner = {});

} // namespace ol::sample
