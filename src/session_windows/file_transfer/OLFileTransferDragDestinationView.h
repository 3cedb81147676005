#pragma once

#include "foundation/Callback.h"

#include <QStringList>
#include <QWidget>

namespace ol {

/// Takes one local file that is dragged in from another program. It links only, so the file stays where it is.
class OLFileTransferDragDestinationView : public QWidget {
    Q_OBJECT

public:
    /// `content` fills the view.
    explicit OLFileTransferDragDestinationView(QWidget* content);

    Callback<void(const QStringList& paths)> finishedCallback;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace ol
