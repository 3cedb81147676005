#pragma once

#include "view_models/session_windows/file_transfer/OLFileTransferFileTableEntryViewModel.h"

#include <QTemporaryDir>

class QFileInfo;

namespace ol::sample {

/// The files of both computers of a sample transfer, in a temporary directory that goes with this object.
class SampleDisks {
public:
    /// Fills the directory, unless it could not be made.
    SampleDisks();

    bool isValid() const { return m_directory.isValid(); }
    /// Where the local pane starts.
    QString localHome() const;
    /// The real place of a path on the remote computer, which has a root of its own. Empty if it leads outside.
    QString realPathOf(const QString& remotePath) const;
    QString remotePathOf(const QString& realPath) const;

    /// Whether something exists there, inside the directory once links are followed. Nothing else is ever changed.
    bool contains(const QString& realPath) const;
    /// Whether a name that came from the user or the other side stays inside the folder that it is put in.
    static bool isPlainName(const QString& name);

private:
    QString remoteRoot() const;

    QTemporaryDir m_directory;
    QString m_root;
};

OLFileTransferFileTableEntryViewModel entryOfFile(const QFileInfo& file);

} // namespace ol::sample
