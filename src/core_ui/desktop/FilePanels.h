#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

namespace ol {

/// A request to choose files that exist, or one folder.
struct OpenPanel {
    QString title; ///< Empty for the system's own.
    bool choosesFolder = false;
    bool allowsMultipleSelection = false;
    QStringList allowedExtensions; ///< Without the dot. Empty allows every file.
};

struct FileFormat {
    QString title;     ///< As shown, such as "PNG (*.png)".
    QString extension; ///< Without the dot.
};

/// A request to name a file to write.
struct SavePanel {
    QString title; ///< Empty for the system's own.
    QString suggestedName;
    QList<FileFormat> formats; ///< The first is selected.
};

struct SaveChoice {
    /// Already ends with the format's extension, and the user has agreed to replace what is there.
    QUrl url;
    int formatIndex = 0;
};

/// `url` with ".extension" appended, unless it ends so already.
QUrl withExtension(const QUrl& url, const QString& extension);

/// `name` as a suggestion for `SavePanel`: a hyphen stands for each separator of folders or drives, and for leading
/// dots or tildes, so that the name neither leads into another folder nor hides the file.
QString safeFileName(const QString& name);

} // namespace ol
