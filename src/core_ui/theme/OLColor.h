#pragma once

#include <QColor>
#include <QStringView>

class QWidget;

namespace ol {

inline constexpr QStringView OLColorMainWindowBackgroundColor = u"MainWindowBackground";
inline constexpr QStringView OLColorSessionPlayerVideoBackgroundColor = u"SessionPlayerVideoBackground";
inline constexpr QStringView OLMint = u"Mint";

/// Colours by name. Like a palette's, they are as a widget shows them, in its own appearance or colours; without
/// a widget, as the application shows them now.
class OLColor {
public:
    /// Takes one of the names above or that of a `ColorRole`; any other gives an invalid colour.
    static QColor colorWithName(QStringView name, const QWidget* widget = nullptr);
    static QColor controlAccentColor(const QWidget* widget = nullptr);
};

} // namespace ol
