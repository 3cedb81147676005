#pragma once

#include "core_ui/theme/Roles.h"

#include <QColor>
#include <QHash>
#include <QStringList>

#include <optional>
#include <variant>

class QPalette;

namespace ol {

/// A role, or a colour that is the same in every theme.
using AssetColor = std::variant<ColorRole, QColor>;

QColor resolve(const AssetColor& color, const QPalette& palette);

struct CatalogueEntry {
    QString glyph;
    QString svg; ///< A resource path.
    QString label;
    QString badge;
    std::optional<AssetColor> color;
    AssetColor badgeColor = ColorRole::Accent;
    int size = 24;

    bool isPicture() const { return !glyph.isEmpty() || !svg.isEmpty(); }
};

/// The files of resources/catalogue/, read on first use. Assets.h describes their form.
struct Catalogue {
    static const Catalogue& shared();

    void read(const QString& fileName, const QByteArray& json);

    QHash<QString, CatalogueEntry> entries;
    QStringList faults; ///< Broken files, unknown keys and colours, and names that stand twice.
};

} // namespace ol
