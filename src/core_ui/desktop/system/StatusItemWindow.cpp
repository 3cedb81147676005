/*
 * Builds a small fixed window that shows an icon, a name and a button for a menu set from outside.
 * The button and an attempt to close the window both open the menu beside the button, while a
 * context click opens it at the pointer. Until a menu is set nothing opens, though the window
 * still refuses the user's close.
 */
#include "core_ui/desktop/system/StatusItemWindow.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/DesktopTexts.h"
#include "core_ui/layout/Layout.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace ol {

namespace ui {

struct StatusItemView {
    OLImageView* iconView = imageView(Metric::LargeIcon);
    QLabel* nameLabel = strong();
    QPushButton* menuButton = button(L10nGlobal::IDS_STATUS_ITEM_MENU);

    QWidget* root =
        Row{
            iconView,
            grow(Column{nameLabel, smallCaption(L10nGlobal::IDS_STATUS_ITEM_RUNNING)}.gap(Gap::None)),
            menuButton,
        }
            .gap(Gap::Medium)
            .margins(Gap::Medium);
};

} // namespace ui

namespace {

constexpr int windowWidth = 280;

} // namespace

// The hints name only the title and the minimise button, so the frame is asked for without a close
// button.
StatusItemWindow::StatusItemWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
    , m_view(std::make_unique<ui::StatusItemView>())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    embedSubview(this, m_view->root);
    Theme::setShowsChevron(m_view->menuButton, true);
    connect(m_view->menuButton, &QPushButton::clicked, this, &StatusItemWindow::openMenu);

    // Sized before it is placed, since the position is counted back from the screen's corner by
    // the window's own size.
    setFixedSize(windowWidth, sizeHint().height());
    // Where a tray would be, with room for the frame that the window is about to get.
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().bottomRight();
    move(corner - QPoint(width() + Gap::Window, height() + Gap::Window + Metric::ControlHeight));
}

StatusItemWindow::~StatusItemWindow() = default;

void StatusItemWindow::setIcon(const QIcon& icon)
{
    m_view->iconView->setIcon(icon);
}

void StatusItemWindow::setText(const QString& text)
{
    m_view->nameLabel->setText(text);
}

void StatusItemWindow::setMenu(QMenu* menu)
{
    // Not owned: the guarded pointer turns null when the menu is destroyed.
    m_menu = menu;
}

void StatusItemWindow::closeEvent(QCloseEvent* event)
{
    // Only a close that comes from the window system is refused; one made by the application
    // itself goes through.
    if (!event->spontaneous())
        return;
    event->ignore();
    openMenu();
}

void StatusItemWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_menu)
        m_menu->popup(event->globalPos());
}

void StatusItemWindow::openMenu()
{
    if (!m_menu)
        return;
    const QWidget* button = m_view->menuButton;
    const QSize size = m_menu->sizeHint();
    QPoint position = button->mapToGlobal(QPoint(button->width() - size.width(), button->height() + Gap::Tiny));
    // A menu that would pass the bottom of the screen moves above the button. With a button 30
    // high, a menu of 100 and a gap of 4, its top goes from 34 to -104, so it ends 4 above the
    // button.
    if (position.y() + size.height() > screen()->availableGeometry().bottom())
        position.ry() -= size.height() + button->height() + 2 * Gap::Tiny;
    m_menu->popup(position);
}

} // namespace ol
