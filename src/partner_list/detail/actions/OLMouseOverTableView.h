#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QListWidget>

namespace ol {

/// A short list of commands, always as high as its rows. Each has an icon, a title and, as its accessible
/// description, a second line.
class OLMouseOverTableView : public QListWidget {
    Q_OBJECT

public:
    explicit OLMouseOverTableView(const QString& accessibleName, QWidget* parent = nullptr);

    void reset() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// -1 while the pointer is on no row.
    Observable<int> hoveredRow{-1};
    /// A row was clicked, or Return or Space was pressed on it.
    Callback<void(int row)> action;

protected:
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setHoveredRow(int row);
};

} // namespace ol
