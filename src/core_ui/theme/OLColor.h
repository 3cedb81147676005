#pragma once

#include <QColor>
#include <QStringView>

namespace ol {

inline constexpr QStringView OLColorMainWindowBackgroundColor = u"MainWindowBackground";
inline constexpr QStringView OLColorSessionPlayerVideoBackgroundColor = u"SessionPlayerVideoBackground";
inline constexpr QStringView OLMint = u"Mint";

/// Colours by name, as they are in the application's present appearance. A widget that paints
/// should prefer `Theme::color`, which also knows the widget's own appearance.
class OLColor {
public:
    /// Takes one of the names above or that of a `ColorRole`; any other gives an invalid colour.
    static QColor colorWithName(QStringView name);
    static QColor controlAccentColor();
};

} // namespace ol
