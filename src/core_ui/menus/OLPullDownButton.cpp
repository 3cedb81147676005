/*
 * Draws a tool button by hand and drops a menu from it. `setFace` decides whether the title shows;
 * `shownTitle` and `contentWidth` turn that into a width that `sizeHint` and `paintEvent` share,
 * so measuring and painting must change together. A left press, a click and the Down key all end
 * in `popUp`, which asks the provider for a menu if there is one. A flag keeps the button looking
 * pressed until the menu hides.
 */
#include "core_ui/menus/OLPullDownButton.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/theme/Theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace ol {

namespace {

constexpr int IconPadding = (Metric::ControlHeight - Metric::Icon) / 2;
constexpr int ChevronSize = 18;
/// The glyph has wide margins of its own, which may overlap its neighbours.
constexpr int ChevronAdvance = 14;

} // namespace

OLPullDownButton::OLPullDownButton(const QString& title, const QIcon& icon, QWidget* parent)
    : QToolButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setIconSize({Metric::Icon, Metric::Icon});
    setFace(title, icon);
    // A mouse press opens the menu sooner; this serves the space bar and assistive tools.
    connect(this, &QAbstractButton::clicked, this, &OLPullDownButton::popUp);
}

void OLPullDownButton::setFace(const QString& title, const QIcon& icon, bool showsTitleBesideIcon)
{
    // Without an icon the title shows whatever the caller asked for, or the button would be blank.
    const bool showsTitle = icon.isNull() || showsTitleBesideIcon;
    // Kept unescaped, because `paintEvent` measures and draws it as it is.
    m_title = title;
    setToolButtonStyle(showsTitle ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    setText(escapeMnemonics(title));
    setIcon(icon);
    setAccessibleName(title);
    setToolTip(showsTitle || title.isEmpty() ? QString() : plainToolTip(title));
}

void OLPullDownButton::setBordered(bool bordered)
{
    m_isBordered = bordered;
    update();
}

void OLPullDownButton::setPullDownMenu(std::shared_ptr<OLMenu> menu)
{
    m_menu = std::move(menu);
    updateGeometry();
    update();
}

void OLPullDownButton::setMenuProvider(Callback<std::shared_ptr<OLMenu>()> provider)
{
    m_menuProvider = std::move(provider);
    updateGeometry();
    update();
}

void OLPullDownButton::popUp()
{
    // The provider's menu replaces one that was set before, and a null one opens nothing.
    if (m_menuProvider)
        m_menu = m_menuProvider();
    if (!m_menu || !m_menu->popUpBelow(this))
        return;

    // Otherwise a click on the button would close the menu and open it again.
    m_menu->setNoReplayFor(this);
    // Set after `popUpBelow`, which hides a menu that is still open: that runs the earlier
    // `release` and would clear the flag.
    m_isOpen = true;
    update();
    const auto release = [this] {
        m_isOpen = false;
        update();
    };
    connect(m_menu.get(), &QMenu::aboutToHide, this, release, Qt::SingleShotConnection);
}

QSize OLPullDownButton::sizeHint() const
{
    const int padding = shownTitle().isEmpty() ? IconPadding : Gap::Medium;
    return {contentWidth() + 2 * padding, Metric::ControlHeight};
}

QSize OLPullDownButton::minimumSizeHint() const
{
    return sizeHint();
}

void OLPullDownButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(painter);

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // An icon that is given no room for the chevron stands alone.
    const bool showsChevron = dropsMenu() && (!shownTitle().isEmpty() || width() >= sizeHint().width());
    // `contentWidth` counts the chevron, so its 14 pixels are given back when it is left out. With
    // a 20-pixel icon in a button 24 wide, (24 - 34 + 14) / 2 puts the icon at 2, which is the
    // middle.
    int x = (width() - contentWidth() + (dropsMenu() && !showsChevron ? ChevronAdvance : 0)) / 2;
    if (!icon().isNull()) {
        icon().paint(&painter, QRect(x, 0, iconSize().width(), height()), Qt::AlignCenter, mode);
        x += iconSize().width() + (shownTitle().isEmpty() ? 0 : Gap::Small);
    }
    if (const QString title = shownTitle(); !title.isEmpty()) {
        const int titleWidth = fontMetrics().horizontalAdvance(title);
        painter.setPen(Theme::color(isEnabled() ? ColorRole::Text : ColorRole::TertiaryText, this));
        painter.drawText(QRect(x, 0, titleWidth, height()), Qt::AlignVCenter | Qt::TextDontClip, title);
        x += titleWidth + Gap::Tiny;
    }
    if (showsChevron) {
        // The box is 18 wide where the layout counts 14, so it starts 2 pixels early and overlaps
        // by 2 on either side.
        const QRect box(x - (ChevronSize - ChevronAdvance) / 2, 0, ChevronSize, height());
        ol::icon(u"arrow_drop_down"_s).paint(&painter, box, Qt::AlignCenter, mode);
    }
    if (Theme::showsFocusRing(this))
        Theme::drawFocusRing(painter, rect(), palette());
}

void OLPullDownButton::mousePressEvent(QMouseEvent* event)
{
    // The press is not passed on, so the base class makes no click of it and `popUp` does not run
    // a second time.
    if (dropsMenu() && event->button() == Qt::LeftButton)
        popUp();
    else
        QToolButton::mousePressEvent(event);
}

void OLPullDownButton::keyPressEvent(QKeyEvent* event)
{
    if (dropsMenu() && event->key() == Qt::Key_Down)
        popUp();
    else
        QToolButton::keyPressEvent(event);
}

bool OLPullDownButton::dropsMenu() const
{
    return m_menu || m_menuProvider;
}

QString OLPullDownButton::shownTitle() const
{
    return toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : m_title;
}

int OLPullDownButton::contentWidth() const
{
    int width = icon().isNull() ? 0 : iconSize().width();
    // The tiny gap lies between title and chevron, so it counts only when a menu can drop.
    if (const QString title = shownTitle(); !title.isEmpty())
        width += (width > 0 ? Gap::Small : 0) + fontMetrics().horizontalAdvance(title) + (dropsMenu() ? Gap::Tiny : 0);
    return width + (dropsMenu() ? ChevronAdvance : 0);
}

void OLPullDownButton::paintPanel(QPainter& painter) const
{
    QColor fill;
    // The first match wins: pressed, checked or open comes before hover, and hover before the
    // bordered surface. With none of them `fill` stays an invalid colour.
    if (isDown() || isChecked() || m_isOpen)
        fill = Theme::color(ColorRole::Selection, this);
    else if (isEnabled() && underMouse())
        fill = Theme::color(ColorRole::Hover, this);
    else if (m_isBordered)
        fill = Theme::color(ColorRole::Surface, this);

    const QColor border = m_isBordered ? Theme::color(ColorRole::Border, this) : QColor();
    Theme::drawPanel(painter, rect(), Metric::ControlRadius, fill, border);
}

} // namespace ol
