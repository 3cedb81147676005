/*
 * Fits the sidebar strip to its window, and paints picture buttons that change with the room they
 * get. The strip watches its window's resize events and switches between two fixed widths.
 * OLCompactButton knows nothing of the strip: on each paint it compares its own width with its
 * size hint.
 */
#include "core_ui/sidebar/OLNavigationContainerView.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace ol {

namespace {

constexpr int RegularWidth = 220;
constexpr int CompactWidth = 68;
// Measured on the window, not the strip: at 899 the strip is 68 wide, at 900 it is 220.
constexpr int NarrowestRegularWindow = 900;
constexpr int ImagePadding = 10;

} // namespace

OLNavigationContainerView::OLNavigationContainerView(QWidget* sidebarContainer, QWidget* footer)
    : OLColoredView(ColorRole::Sidebar)
{
    using namespace ui;
    setHairlines(Qt::RightEdge);
    embedSubview(this, Column{grow(sidebarContainer), aligned(footer, Align::Fill)}.margins(Gap::Small, Gap::Medium));
    setFixedWidth(RegularWidth);
}

void OLNavigationContainerView::showEvent(QShowEvent* event)
{
    // The strip may not be in its final window when it is constructed, so the filter is installed
    // on show. Repeating this on a later show is harmless, as Qt keeps one installation per filter
    // object.
    window()->installEventFilter(this);
    fitWindow();
    OLColoredView::showEvent(event);
}

bool OLNavigationContainerView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitWindow();
    return OLColoredView::eventFilter(watched, event);
}

void OLNavigationContainerView::fitWindow()
{
    setFixedWidth(window()->width() < NarrowestRegularWindow ? CompactWidth : RegularWidth);
}

OLCompactButton::OLCompactButton(const QString& name, QWidget* parent)
    : QAbstractButton(parent)
{
    setAccessibleName(name);
    setToolTip(plainToolTip(name));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void OLCompactButton::setImages(const QIcon& regular, const QIcon& compact)
{
    m_regularImage = regular;
    m_compactImage = compact;
    updateGeometry();
    update();
}

QSize OLCompactButton::sizeHint() const
{
    return naturalSize(m_regularImage).grownBy({ImagePadding, Gap::Small, ImagePadding, Gap::Small});
}

QSize OLCompactButton::minimumSizeHint() const
{
    // The width lets a layout shrink the button down to the compact picture, while the height
    // still follows the regular one, so it does not jump when the pictures change.
    return {naturalSize(m_compactImage).width(), sizeHint().height()};
}

void OLCompactButton::paintEvent(QPaintEvent*)
{
    // A regular picture 120 wide gives a hint of 140, so at 139 the compact one is drawn, centred.
    const bool isCompact = width() < sizeHint().width();
    const QIcon& image = isCompact ? m_compactImage : m_regularImage;
    const Qt::Alignment alignment = Qt::AlignVCenter | (isCompact ? Qt::AlignHCenter : Qt::AlignLeading);
    const QRect area = rect().adjusted(ImagePadding, 0, -ImagePadding, 0);

    QPainter painter(this);
    image.paint(&painter, QStyle::alignedRect(layoutDirection(), alignment, naturalSize(image), area));
    if (Theme::showsFocusRing(this))
        Theme::drawFocusRing(painter, rect(), palette());
}

} // namespace ol
