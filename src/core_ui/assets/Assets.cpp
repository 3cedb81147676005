/*
 * Finds pictures and colours by name. The `icon` overloads go through `makeIcon`, which asks
 * `pictureNamed` for an entry and hands it to an `IconEngine` that draws it later; `hasIcon` uses
 * the same lookup and so agrees with them. The asset structs stop the process when a name cannot
 * be resolved.
 */
#include "core_ui/assets/Assets.h"

#include "core_ui/assets/Catalogue.h"
#include "core_ui/assets/Glyphs.h"
#include "core_ui/assets/IconContext.h"
#include "core_ui/assets/IconEngine.h"

#include <QApplication>
#include <QWidget>

namespace ol {
namespace {

// The catalogue goes before the font: an entry that has only a colour gives nothing, even if a
// glyph has the same name.
std::optional<CatalogueEntry> pictureNamed(const QString& name)
{
    const auto& entries = Catalogue::shared().entries;
    if (const auto found = entries.constFind(name); found != entries.cend())
        return found->isPicture() ? std::optional(*found) : std::nullopt;
    if (!glyphOutline(name).isEmpty())
        return CatalogueEntry{.glyph = name};
    return std::nullopt;
}

QIcon makeIcon(const QString& name, const std::optional<AssetColor>& color)
{
    if (name.isEmpty())
        return {};
    auto entry = pictureNamed(name);
    if (!entry) {
        qWarning("Neither the catalogue nor the icon font has a picture named %s.", qUtf8Printable(name));
        return {};
    }
    // The caller's colour replaces the picture's own, while a badge keeps the colour of the entry.
    if (color)
        entry->color = color;
    return QIcon(new IconEngine(name, std::move(*entry)));
}

QPalette paletteOf(const QWidget* widget)
{
    return widget ? widget->palette() : QApplication::palette();
}

} // namespace

QIcon icon(const QString& name)
{
    return makeIcon(name, std::nullopt);
}

QIcon icon(const QString& name, ColorRole role)
{
    return makeIcon(name, role);
}

QIcon icon(const QString& name, const QColor& color)
{
    return makeIcon(name, color);
}

bool hasIcon(const QString& name)
{
    return pictureNamed(name).has_value();
}

QSize naturalSize(const QIcon& icon)
{
    return icon.availableSizes().value(0, QSize(0, 0));
}

QPixmap pixmapFor(const QIcon& icon, const QSize& size, const QWidget* widget)
{
    // Nothing below names it, but `icon.pixmap` finds its palette through it; without it the
    // colours would not be those of `widget`.
    const IconContext context(paletteOf(widget));
    return icon.pixmap(size, widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio());
}

QIcon applicationIcon()
{
    return icon(QStringLiteral("application_icon"));
}

QIcon ImageAsset::image() const
{
    if (!hasIcon(name))
        qFatal("Unable to load image asset named %s.", qUtf8Printable(name));
    return icon(name);
}

QColor ColorAsset::color(const QWidget* widget) const
{
    // An unknown name gives a default entry, which has no colour, so the one test below catches
    // both cases.
    const CatalogueEntry entry = Catalogue::shared().entries.value(name.toString());
    if (!entry.color)
        qFatal("Unable to load color asset named %s.", qUtf8Printable(name.toString()));
    return resolve(*entry.color, paletteOf(widget));
}

} // namespace ol
