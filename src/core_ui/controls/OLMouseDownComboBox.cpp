/*
 * Turns requests for a combo box's list into a callback. Presses on the box itself arrive in
 * mousePressEvent(), those on the inner line edit through the event filter, and keys through
 * QComboBox; all end in showPopup(), which opens no list.
 */
#include "core_ui/controls/OLMouseDownComboBox.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace ol {

OLMouseDownComboBox::OLMouseDownComboBox(const QString& placeholder, QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(placeholder);
    lineEdit()->setPlaceholderText(placeholder);
    lineEdit()->installEventFilter(this);
}

void OLMouseDownComboBox::showPopup()
{
    m_mouseDownCallback();
}

void OLMouseDownComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        showPopup();
}

bool OLMouseDownComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && isEnabled())
        showPopup();
    // The press is not consumed here, so the line edit can still take it.
    return QComboBox::eventFilter(watched, event);
}

} // namespace ol
