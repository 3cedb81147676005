/*
 * Keeps the application's look in step with the desktop or an override, and stores the choices
 * made for single widgets. `install` sets the style and observes the wanted appearance;
 * `applyAppearance` turns it into the application's palette and then publishes it. What a widget
 * was given, such as a text role or button kind, lives in dynamic properties on the widget itself.
 * The drawing helpers at the end keep no state and restore the painter they are given.
 */
#include "core_ui/theme/Theme.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/theme/Palettes.h"
#include "core_ui/theme/style/Style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QToolTip>

namespace ol {
namespace {

constexpr char textRoleProperty[] = "olTextRole";
constexpr char buttonKindProperty[] = "olButtonKind";
constexpr char chevronProperty[] = "olShowsChevron";

// Shared by the whole process. `appearance` is what was last applied, `appearanceOverride` what
// was asked for.
struct State {
    Observable<Appearance> appearance{Appearance::Light};
    Observable<std::optional<Appearance>> appearanceOverride;
    QString fixedFontFamily;
    // Belongs to `qApp` and dies with it; the `QPointer` then turns null, so no dangling pointer
    // is left for `install` to delete.
    QPointer<QObject> desktopObserver;
};

State& state()
{
    static State state;
    return state;
}

void applyAppearance(Appearance appearance)
{
    // The palette goes first, so whoever hears of the new appearance already reads the new
    // colours. It is set even if the appearance is unchanged: the state starts as Light, yet a
    // light desktop still needs our palette the first time.
    const QPalette palette = Theme::palette(appearance);
    QApplication::setPalette(palette);
    // Tooltips have a palette of their own, which the application's does not replace.
    QToolTip::setPalette(palette);
    if (state().appearance.get() != appearance)
        state().appearance.set(appearance);
}

/// Gives a widget the colour of its text role anew whenever its palette changes.
class TextRoleKeeper : public QObject {
public:
    using QObject::QObject;

    // Overwrites the three slots that stock widgets draw text with. Theme roles live in other
    // slots, so the colour can be looked up again from the same palette. The disabled group is
    // left alone, so disabled text still looks disabled.
    static void apply(QWidget* widget)
    {
        const auto role = static_cast<ColorRole>(widget->property(textRoleProperty).toInt());
        const QColor color = Theme::color(role, widget);
        QPalette palette = widget->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            for (const auto textRole : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, textRole, color);
        }
        // Qt sends no further change for an equal palette, which ends the round.
        widget->setPalette(palette);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because `setTextRole` installs this filter on widgets only.
        if (event->type() == QEvent::PaletteChange)
            apply(static_cast<QWidget*>(watched));
        // The widget still has to handle the change itself.
        return false;
    }
};

/// Scales by the ratio of `size` to the 13 pixels of body text, whichever unit the font is in.
QFont scaled(QFont font, int size, QFont::Weight weight)
{
    // With body text of 13 pixels, a size of 22 gives 22; with 16 pixels it gives 27. A font set
    // in points has a pixel size of -1 and is scaled in points.
    const double factor = size / 13.0;
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * factor));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

QFont fixedFont()
{
    QFont font = QApplication::font();
    const QString& family = state().fixedFontFamily;
    // Only the family is replaced, so the size still follows the application's font.
    font.setFamilies({family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : family});
    font.setStyleHint(QFont::Monospace);
    // A password's "->" must not be joined into an arrow.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void restyle(QAbstractButton* button)
{
    // A button keeps its size hint until its content is set; this also repaints it.
    button->setIcon(button->icon());
}

} // namespace

void Theme::install()
{
    // The application owns its style, so a new one is made only where ours is not yet in use.
    if (!dynamic_cast<Style*>(QApplication::style()))
        QApplication::setStyle(new Style);

    // The former observer goes before a new one is made, so repeated calls do not pile them up. On
    // the first call the pointer is null and nothing is deleted.
    delete state().desktopObserver;
    state().desktopObserver = new QObject(qApp);
    observe(
        state().desktopObserver.data(),
        [] { return state().appearanceOverride.get().value_or(Desktop::current().appearance.get()); },
        &applyAppearance);
}

const Observable<Appearance>& Theme::appearance()
{
    return state().appearance;
}

void Theme::setAppearanceOverride(std::optional<Appearance> appearance)
{
    state().appearanceOverride.set(appearance);
}

void Theme::setAppearance(QWidget* widget, std::optional<Appearance> appearance)
{
    // An empty palette sets no colour of its own, so the widget inherits again.
    // `setCustomerColors` writes to the same place, so the later of the two calls wins.
    widget->setPalette(appearance ? palette(*appearance) : QPalette());
}

void Theme::setCustomerColors(QWidget* widget, const std::optional<CustomerColors>& colors)
{
    widget->setPalette(colors ? customerPalette(*colors) : QPalette());
}

QFont Theme::font(TypeStyle style)
{
    const QFont body = QApplication::font();
    switch (style) {
    case TypeStyle::Body:
    case TypeStyle::Caption:
        break;
    case TypeStyle::Small:
        return scaled(body, 12, QFont::Normal);
    case TypeStyle::Strong:
        return scaled(body, 13, QFont::DemiBold);
    case TypeStyle::Heading:
        return scaled(body, 15, QFont::DemiBold);
    case TypeStyle::Title:
        return scaled(body, 22, QFont::DemiBold);
    case TypeStyle::Figure:
        return scaled(fixedFont(), 26, QFont::Medium);
    case TypeStyle::Code:
        return scaled(fixedFont(), 13, QFont::Normal);
    }
    // Body and Caption arrive here: the factor is 1, so the size stays and only the weight is set.
    return scaled(body, 13, QFont::Normal);
}

void Theme::setFixedFontFamily(const QString& family)
{
    state().fixedFontFamily = family;
}

void Theme::setTextRole(QWidget* widget, ColorRole role)
{
    // A valid property means that the filter is already there; a second one would do the work
    // twice. Later calls only change the role.
    if (!widget->property(textRoleProperty).isValid())
        widget->installEventFilter(new TextRoleKeeper(widget));
    // Has to precede `apply`, which reads the role from this property.
    widget->setProperty(textRoleProperty, static_cast<int>(role));
    TextRoleKeeper::apply(widget);
}

void Theme::setBackgroundRole(QWidget* widget, ColorRole role)
{
    // Names a slot rather than a colour, so the ground follows later palette changes. A role
    // without a slot falls back to Window.
    widget->setBackgroundRole(paletteRoleFor(role).value_or(QPalette::Window));
    widget->setAutoFillBackground(true);
}

void Theme::setButtonKind(QAbstractButton* button, ButtonKind kind)
{
    // The old kind is read before it is overwritten below. The cursor is reset only when leaving
    // Link, so one that was set for another reason stays.
    if (kind == ButtonKind::Link)
        button->setCursor(Qt::PointingHandCursor);
    else if (buttonKind(button) == ButtonKind::Link)
        button->unsetCursor();
    button->setProperty(buttonKindProperty, static_cast<int>(kind));
    restyle(button);
}

ButtonKind Theme::buttonKind(const QAbstractButton* button)
{
    // A kind that was set explicitly wins over what the button's type or `flat` property suggests.
    if (const QVariant kind = button->property(buttonKindProperty); kind.isValid())
        return static_cast<ButtonKind>(kind.toInt());
    const bool flat = qobject_cast<const QToolButton*>(button) || button->property("flat").toBool();
    return flat ? ButtonKind::Flat : ButtonKind::Normal;
}

void Theme::setShowsChevron(QAbstractButton* button, bool shows)
{
    button->setProperty(chevronProperty, shows);
    restyle(button);
}

bool Theme::showsChevron(const QAbstractButton* button)
{
    return button->property(chevronProperty).toBool();
}

bool Theme::showsFocusRing(const QWidget* widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void Theme::drawFocusRing(QPainter& painter, const QRectF& rect, const QPalette& palette, double radius)
{
    // A stroke lies half on each side of its path. At a width of 2 the path moves in by 1, and a
    // radius of 6 becomes 5, so the outer edge meets `rect`.
    constexpr double inset = Metric::FocusRingWidth / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color(ColorRole::Accent, palette), Metric::FocusRingWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.restore();
}

void Theme::drawPanel(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& border)
{
    // Half a pixel puts a one-pixel stroke exactly on the outermost pixels; without a border the
    // fill reaches the full rectangle.
    const double inset = border.isValid() ? 0.5 : 0.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    // An empty `QBrush` paints nothing, so only the border is drawn.
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.restore();
}

} // namespace ol
