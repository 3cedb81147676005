#pragma once

#include "core_ui/theme/Roles.h"

#include <QColor>
#include <QIcon>
#include <QString>

class QWidget;

/// \file
/// Pictures and colours by name. A name is an entry of the catalogue, or simply a glyph of the
/// Material Icons font ("refresh", "desktop_windows"), drawn in SecondaryText.
/// `scripts/glyphs WORD` lists the glyph names that the installed font has.
///
/// The catalogue is resources/catalogue/FOLDER.json, a file for each folder; a name stands in one only:
///
///     "banner/info":  { "glyph": "info", "color": "Accent" },
///     "alerted":      { "glyph": "computer", "color": "Good", "badge": "error", "badgeColor": "Bad" },
///     "logo":         { "svg": "logos/mark.svg", "color": "Accent", "label": "Orvalink", "size": 28 },
///     "recording":    { "color": "Bad" }
///
/// "color" is a `ColorRole` or "#RRGGBB", and is an SVG's `currentColor`. "size" is the natural height,
/// 24 unless given. A "label" is set beside the picture. An entry with only a colour is a `ColorAsset`.

namespace ol {

/// An icon that is sharp at any size and scale, has a disabled form, and takes its colours from the
/// widget on which it is painted. So keep the icon and `paint` it, and never keep a pixmap of it.
/// An empty name gives a null icon; an unknown one gives that and a warning.
QIcon icon(const QString& name);
QIcon icon(const QString& name, ColorRole role);
QIcon icon(const QString& name, const QColor& color);

bool hasIcon(const QString& name);

/// The size at which a picture is meant to be shown; a logo is wider than high.
QSize naturalSize(const QIcon& icon);

/// A pixmap in the present colours and at the scale of `widget`, for what cannot take an icon.
QPixmap pixmapFor(const QIcon& icon, const QSize& size, const QWidget* widget);

QIcon applicationIcon();

/// A picture that must exist: an unknown name stops the process.
struct ImageAsset {
    QString name;

    QIcon image() const;
};

/// A colour that must exist: an unknown name stops the process.
struct ColorAsset {
    QStringView name;

    /// As it is on `widget`, or in the application.
    QColor color(const QWidget* widget = nullptr) const;
};

} // namespace ol
