/*
 * Builds a frameless window for one notification and decides when it ends: on a click, on the
 * dismiss button, or when its time runs out. All three go through one method, which first tells
 * the owner and then runs the matching reaction. Setting another notification refills the same
 * window and starts its time afresh, unless the pointer is on it.
 */
#include "core_ui/desktop/system/NotificationPopup.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/DesktopTexts.h"
#include "core_ui/layout/Layout.h"

#include <QImageReader>
#include <QMouseEvent>

namespace ol {

namespace ui {

// `root` takes the widgets declared above it, and members are initialised in order of declaration,
// so it has to stay last.
struct NotificationPopupView {
    OLImageView* picture = imageView(Metric::DialogIcon);
    QLabel* titleLabel = strong();
    QLabel* textLabel = note();
    QToolButton* dismissButton = iconButton(u"close"_s, L10nGlobal::IDS_NOTIFICATION_DISMISS);

    QWidget* root =
        Row{
            Column{picture, stretch},
            grow(Column{stretch, titleLabel, textLabel, stretch}.gap(Gap::Tiny)),
            Column{dismissButton, stretch},
        }
            .gap(Gap::Medium)
            .margins(Gap::Large, Gap::Medium, Gap::Small, Gap::Medium)
            .background(ColorRole::Surface)
            .hairline(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
};

} // namespace ui

namespace {

constexpr int popupWidth = 360;
/// About three lines.
constexpr int longestTextWidth = 600;

QIcon pictureOf(const DesktopNotification& notification)
{
    // A remote or empty address gives no local path, and an unreadable file no picture; both show
    // the application's icon.
    const QString path = notification.imageUrl.toLocalFile();
    return !path.isEmpty() && QImageReader(path).canRead() ? QIcon(path) : Desktop::current().applicationIcon();
}

} // namespace

NotificationPopup::NotificationPopup(Callback<void(NotificationPopup*)> ended)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_view(std::make_unique<ui::NotificationPopupView>())
    , m_ended(std::move(ended))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
    setCursor(Qt::PointingHandCursor);
    embedSubview(this, m_view->root);
    m_view->dismissButton->setFocusPolicy(Qt::NoFocus);
    connect(m_view->dismissButton, &QToolButton::clicked, this, [this] { end(m_notification.dismissed); });
}

NotificationPopup::~NotificationPopup() = default;

void NotificationPopup::setNotification(const DesktopNotification& notification)
{
    m_notification = notification;
    setAccessibleName(notification.title);
    setWindowTitle(notification.title);
    setAccessibleDescription(notification.text);
    m_view->picture->setIcon(pictureOf(notification));
    m_view->titleLabel->setText(notification.title.simplified());
    m_view->textLabel->setText(
        m_view->textLabel->fontMetrics().elidedText(notification.text.simplified(), Qt::ElideRight, longestTextWidth));
    m_view->textLabel->setHidden(notification.text.isEmpty());
    // Measured last, since the texts and the hidden label change the height.
    setFixedSize(popupWidth, hasHeightForWidth() ? heightForWidth(popupWidth) : sizeHint().height());
    restartTimeout();
}

void NotificationPopup::enterEvent(QEnterEvent*)
{
    m_timeout.stop();
}

void NotificationPopup::leaveEvent(QEvent*)
{
    restartTimeout();
}

void NotificationPopup::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void NotificationPopup::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the window cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        end(m_notification.clicked);
}

void NotificationPopup::restartTimeout()
{
    // A popup refilled under the pointer gets no timeout here; leaving the window then starts a
    // full one.
    if (!underMouse())
        m_timeout.start(this, lifetime, [this] { end({}); });
}

void NotificationPopup::end(Callback<void()> reaction)
{
    // The owner may drop this popup here, so `reaction` is a copy of its own and no member is used
    // afterwards. After a timeout it is empty, and the notification hears nothing.
    m_ended(this);
    reaction();
}

} // namespace ol
