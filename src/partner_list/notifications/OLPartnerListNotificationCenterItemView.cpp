/*
 * Wraps a row's content in a widget that reports clicks and keys through two callbacks and paints
 * the hover and focus marks behind the content.
 */
#include "partner_list/notifications/OLPartnerListNotificationCenterItemView.h"

#include "core_ui/controls/Keys.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/theme/Theme.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace ol {

OLPartnerListNotificationCenterItemView::OLPartnerListNotificationCenterItemView(QWidget* content)
{
    // Makes Qt repaint when the pointer enters or leaves, which the underMouse test in paintEvent
    // depends on.
    setAttribute(Qt::WA_Hover);
    // The Tab key reaches the row, but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    embedSubview(this, content);
}

void OLPartnerListNotificationCenterItemView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (underMouse())
        Theme::drawPanel(painter, rect(), Metric::ControlRadius, Theme::color(ColorRole::Selection, this));
    if (Theme::showsFocusRing(this))
        Theme::drawFocusRing(painter, rect(), palette());
}

void OLPartnerListNotificationCenterItemView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mouseDownFromView();
    else if (event->button() == Qt::RightButton)
        rightMouseDownFromView();
}

void OLPartnerListNotificationCenterItemView::keyPressEvent(QKeyEvent* event)
{
    // The row's button passes on the keys that it does not want.
    const bool activates = event->key() == Qt::Key_Space || isReturn(*event);
    // A key that the button passes on arrives while the button has the focus. Without this test it
    // would also set off the row.
    if (activates && hasFocus())
        mouseDownFromView();
    else
        QWidget::keyPressEvent(event);
}

void OLPartnerListNotificationCenterItemView::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click can raise this event as well, and mousePressEvent has already handled it;
    // without the test the action would run twice.
    if (event->reason() == QContextMenuEvent::Keyboard)
        rightMouseDownFromView();
}

} // namespace ol
