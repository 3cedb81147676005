#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace ol {

/// What the tables say and draw for one kind of file.
struct FileType {
    FileType(QString text, QString icon);

    /// Judges by the extension alone, so it never reads the disk, and looks each extension up once.
    /// The result stays valid. Main thread only.
    static const FileType& ofFileName(const QString& name);

    QString description;
    QString iconName;
    QCollatorSortKey sortKey;
};

} // namespace ol
