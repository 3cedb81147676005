/*
 * Loads the JSON catalogue from the resources into a hash of entries, once, on the first call of
 * `shared`. `readResources` passes each file to `read`, which fills the entries through
 * `readField` and collects problems in `faults` instead of stopping. A role stays a role until
 * `resolve` is given a palette, so the loaded data need not change with the theme.
 */
#include "core_ui/assets/Catalogue.h"

#include "core_ui/theme/Palettes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace ol {
namespace {

// The # is required because Qt also knows colours by plain names: "red" gives nothing here,
// "#FF0000" a fixed colour.
std::optional<AssetColor> colorNamed(const QString& name)
{
    if (const auto role = colorRoleNamed(name))
        return *role;
    if (name.startsWith(u'#') && QColor::isValidColorName(name))
        return QColor::fromString(name);
    return std::nullopt;
}

/// False if the key or its value means nothing.
bool readField(CatalogueEntry& entry, const QString& key, const QJsonValue& value)
{
    const QString text = value.toString();
    // A size or colour that cannot be used fails its test and falls through to the end: a size of
    // 0 returns false and leaves the 24 in place.
    if (key == u"glyph")
        entry.glyph = text;
    else if (key == u"svg")
        entry.svg = u":/ol/"_s + text;
    else if (key == u"label")
        entry.label = text;
    else if (key == u"badge")
        entry.badge = text;
    else if (key == u"size" && value.toInt() > 0)
        entry.size = value.toInt();
    else if (key == u"color" && colorNamed(text))
        entry.color = colorNamed(text);
    else if (const auto color = colorNamed(text); color && key == u"badgeColor")
        entry.badgeColor = *color;
    else
        return false;
    return true;
}

Catalogue readResources()
{
    Catalogue catalogue;
    for (const QFileInfo& info : QDir(u":/ol/catalogue"_s).entryInfoList({u"*.json"_s})) {
        QFile file(info.filePath());
        // A file that cannot be opened is read as empty, which does not parse, so it too ends up
        // in `faults`.
        catalogue.read(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return catalogue;
}

} // namespace

QColor resolve(const AssetColor& color, const QPalette& palette)
{
    const auto* role = std::get_if<ColorRole>(&color);
    return role ? Theme::color(*role, palette) : std::get<QColor>(color);
}

const Catalogue& Catalogue::shared()
{
    static const Catalogue catalogue = readResources();
    return catalogue;
}

void Catalogue::read(const QString& fileName, const QByteArray& json)
{
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError)
        faults << u"%1: %2"_s.arg(fileName, error.errorString());

    for (auto named = root.begin(); named != root.end(); ++named) {
        CatalogueEntry entry;
        const QJsonObject fields = named->toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            // A bad field is noted and skipped; the rest of the entry is kept.
            if (!readField(entry, field.key(), *field))
                faults << u"%1: %2 has a bad \"%3\""_s.arg(fileName, named.key(), field.key());
        }
        if (entries.contains(named.key()))
            faults << u"%1: %2 is also in another file"_s.arg(fileName, named.key());
        // This replaces an earlier entry of the same name, so the file read last wins.
        entries.insert(named.key(), entry);
    }
}

} // namespace ol
