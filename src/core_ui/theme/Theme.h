#pragma once

#include "core_ui/theme/Roles.h"
#include "foundation/Observable.h"

#include <QColor>
#include <QFont>

#include <optional>

class QAbstractButton;
class QPainter;
class QPalette;
class QRectF;
class QWidget;

namespace ol {

/// A customer's own colours. An invalid one keeps the theme's; the remaining roles are derived so
/// that cards, fields and captions stay readable.
struct CustomerColors {
    QColor background;
    QColor text;
    QColor accent;
};

/// The look of the library. All colours travel in the palette, so ask for one while painting and
/// never keep it: a widget is repainted when its theme changes.
namespace Theme {

/// Gives the application our style and palette, and follows the current desktop's light or dark.
/// Call it once the `QApplication` exists; calling it again is cheap.
void install();

/// The application's appearance: the override if there is one, else the desktop's.
const Observable<Appearance>& appearance();
void setAppearanceOverride(std::optional<Appearance> appearance);

/// The appearance that a widget really has, which may be its own or an ancestor's.
Appearance appearanceOf(const QWidget* widget);
Appearance appearanceOf(const QPalette& palette);

/// Keeps a widget and its children light or dark; `nullopt` makes it follow its parent again.
/// This sets colours only: a child that should show a ground of its own needs `setBackgroundRole` too.
void setAppearance(QWidget* widget, std::optional<Appearance> appearance);

/// Shows a widget and its children in a customer's colours; `nullopt` ends that.
void setCustomerColors(QWidget* widget, const std::optional<CustomerColors>& colors);

/// Without a widget, the application's colour.
QColor color(ColorRole role, const QWidget* widget = nullptr);
QColor color(ColorRole role, const QPalette& palette);
QColor color(ColorRole role, Appearance appearance);
QPalette palette(Appearance appearance);

/// `from` moved towards `to` by `amount` (0 to 1), such as a faint ground for a warning.
QColor mix(const QColor& from, const QColor& to, double amount);

/// One of a few colours that tell people apart, always the same for a key. White is readable on it.
QColor personColor(const QString& key);

/// Derived from the application's font.
QFont font(TypeStyle style);

/// The family of Figure and Code; the system's fixed-width one unless set.
void setFixedFontFamily(const QString& family);

/// Colours the text of a label, field, check box or button, or the bar of a progress bar, through
/// every change of theme.
void setTextRole(QWidget* widget, ColorRole role);

/// Fills a widget with Window, Surface, Sidebar, Border, Selection, Hover or Canvas.
void setBackgroundRole(QWidget* widget, ColorRole role);

/// For push and tool buttons. Being a dialog's default button does not change the kind.
void setButtonKind(QAbstractButton* button, ButtonKind kind);
ButtonKind buttonKind(const QAbstractButton* button);

/// For a button that opens its menu or popover itself. One with `setMenu` has a chevron anyway.
void setShowsChevron(QAbstractButton* button, bool shows);
bool showsChevron(const QAbstractButton* button);

/// For widgets that paint themselves: whether it has the focus and got there by keyboard.
bool showsFocusRing(const QWidget* widget);

/// Draws the ring just inside `rect`.
void drawFocusRing(QPainter& painter, const QRectF& rect, const QPalette& palette,
                   double radius = Metric::ControlRadius);

/// A rounded rectangle with a crisp one-pixel border inside `rect`. Either colour may be invalid.
void drawPanel(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& border = {});

} // namespace Theme
} // namespace ol
