#pragma once

#include "foundation/Callback.h"

#include <QWidget>

namespace ol {

/// The ground of a notification's row: it lights up under the pointer, and takes clicks and keys.
class OLPartnerListNotificationCenterItemView final : public QWidget {
public:
    explicit OLPartnerListNotificationCenterItemView(QWidget* content);

    /// A click, Space or Return; not the second click of a double click.
    Callback<void()> mouseDownFromView;
    /// A right click or the menu key.
    Callback<void()> rightMouseDownFromView;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace ol
