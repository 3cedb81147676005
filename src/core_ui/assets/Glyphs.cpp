#include "core_ui/assets/Glyphs.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

namespace ol {
namespace {

/// The font spells each glyph's name as a ligature, so a name that it knows shapes to one glyph.
QPainterPath shape(const QString& name)
{
    if (name.size() < 2)
        return {};

    constexpr int em = 512;
    const QString family = QStringLiteral("Material Icons");
    QFont font(family);
    font.setPixelSize(em);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);

    QTextLayout layout(name, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1 || runs[0].rawFont().familyName() != family)
        return {};
    const QPainterPath outline = runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes().constFirst());
    return QTransform::fromScale(1.0 / em, 1.0 / em).map(outline.translated(0, em));
}

} // namespace

QPainterPath glyphOutline(const QString& name)
{
    static QHash<QString, QPainterPath> outlines;
    auto found = outlines.constFind(name);
    if (found == outlines.cend())
        found = outlines.insert(name, shape(name));
    return *found;
}

} // namespace ol
