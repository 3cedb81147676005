#pragma once

#include "core_ui/windows/OLWindow.h"

#include <QPainterPath>
#include <QPointer>

namespace ol {

/// The bubble of an `OLPopover`. It stays beside its anchor and on screen, and closes when the anchor is hidden.
class PopoverWindow : public OLWindow {
    Q_OBJECT

public:
    explicit PopoverWindow(bool transient);

    void pointAt(const QRect& rect, QWidget* anchor, Qt::Edge preferredEdge);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect targetOnScreen() const;
    void place();

    QPointer<QWidget> m_anchor;
    /// The anchor and the widgets around it, any of which can move it.
    QList<QPointer<QWidget>> m_watched;
    QRect m_rect;
    Qt::Edge m_preferredEdge = Qt::BottomEdge;
    QPainterPath m_outline;
    bool m_placing = false;
};

} // namespace ol
