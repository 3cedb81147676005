#pragma once

#include "core_ui/lists/OLTableView.h"
#include "session_windows/file_transfer/OLFileTransferFileTableEntry.h"

#include <memory>

class QMimeData;

namespace ol {

/// A table of files whose rows can be dragged to another one, as copies only.
class FileTableView : public OLTableView {
    Q_OBJECT

public:
    explicit FileTableView(const QString& accessibleName);

    /// What a drag that starts now would carry; null if it is refused.
    std::unique_ptr<QMimeData> dragData() const;

    /// Giving none refuses the drag.
    Callback<FileEntries()> entriesToDrag;
    Callback<bool(const FileTableView* source)> validateDrop;
    /// Runs after the drag has ended, so it may ask questions.
    Callback<void(const FileEntries& dragged)> acceptDrop;
    Callback<void()> didBecomeFirstResponder;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool takes(const QDropEvent& event) const;
    bool isBetweenRows(const QPoint& position) const;
    void setShowsDropTarget(bool shows);

    bool m_showsDropTarget = false;
};

} // namespace ol
