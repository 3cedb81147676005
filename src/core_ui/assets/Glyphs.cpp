/*
 * Turns an icon's name into an outline in the unit square. `glyphOutline` normally maps the
 * characters of the name to glyphs and looks that run up among the ligatures that `LigatureTable`
 * has read from the font's TrueType file. If no such file could be used, it has the name shaped by
 * Qt's text layout instead. The font is loaded once and each outline is cached, in a hash without
 * a lock, so calls must not overlap on different threads.
 */
#include "core_ui/assets/Glyphs.h"

#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>
#include <QtEndian>

#include <fontconfig/fontconfig.h>

namespace ol {
namespace {

const QString iconFamily = QStringLiteral("Material Icons");
// The pixel size at which outlines are taken from the font. `inUnitSquare` divides it out again,
// so both ways of finding a glyph must use it.
constexpr int em = 512;

/// The TrueType file of the icon font, which opens quickly; empty if only other forms of it are installed.
QString trueTypeFile()
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = iconFamily.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    QString found;
    for (int i = 0; fonts && i < fonts->nfont && found.isEmpty(); ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to the font set, so it is copied before the set is destroyed.
            const QString path = QFile::decodeName(reinterpret_cast<const char*>(file));
            if (path.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive))
                found = path;
        }
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return found;
}

/// Reads the ligatures of a font's glyph substitution table: each maps a run of glyphs to the one that replaces it.
class LigatureTable {
public:
    explicit LigatureTable(const QByteArray& table)
        : m_table(table)
    {
        // Offsets in the table count from the start of the structure that holds them, hence the
        // base added to each. The lookups are all read, whichever feature refers to them.
        const quint16 lookupList = word(8);
        for (int lookup = 0, count = word(lookupList); lookup < count; ++lookup)
            readLookup(lookupList + word(lookupList + 2 + 2 * lookup));
    }

    /// The glyph that replaces the run, keyed by the run's glyphs as the characters of a string.
    QHash<QString, quint32> ligatures;

private:
    quint16 word(qsizetype offset) const
    {
        // The table is big-endian. Reading outside it gives 0, which acts as an empty count, so a
        // missing table simply yields no ligatures.
        return offset >= 0 && offset + 2 <= m_table.size() ? qFromBigEndian<quint16>(m_table.constData() + offset) : 0;
    }

    quint32 longWord(qsizetype offset) const
    {
        return offset >= 0 && offset + 4 <= m_table.size() ? qFromBigEndian<quint32>(m_table.constData() + offset) : 0;
    }

    void readLookup(qsizetype lookup)
    {
        constexpr quint16 ligatureType = 4;
        constexpr quint16 extensionType = 7;
        const quint16 type = word(lookup);
        for (int subtable = 0, count = word(lookup + 4); subtable < count; ++subtable) {
            const qsizetype offset = lookup + word(lookup + 6 + 2 * subtable);
            // An extension wraps a subtable of another type behind a 32-bit offset, which counts
            // from the extension itself and not from the lookup.
            if (type == ligatureType)
                readLigatures(offset);
            else if (type == extensionType && word(offset + 2) == ligatureType)
                readLigatures(offset + longWord(offset + 4));
        }
    }

    /// The first glyphs of the runs, in the order of the subtable's sets.
    QList<quint16> coverage(qsizetype offset) const
    {
        QList<quint16> glyphs;
        if (word(offset) == 1) {
            for (int i = 0, count = word(offset + 2); i < count; ++i)
                glyphs.append(word(offset + 4 + 2 * i));
        } else if (word(offset) == 2) {
            for (int range = 0, count = word(offset + 2); range < count; ++range) {
                // A record holds the first glyph, the last one and a running index. The index is
                // not needed, as the glyphs are appended in order: 10 to 12 and then 20 to 21
                // serve sets 0 to 4.
                const qsizetype record = offset + 4 + 6 * range;
                // The counter is an int because a 16-bit one would wrap and never get past a last
                // glyph of 65535.
                for (int glyph = word(record); glyph <= word(record + 2); ++glyph)
                    glyphs.append(quint16(glyph));
            }
        }
        return glyphs;
    }

    void readLigatures(qsizetype subtable)
    {
        if (word(subtable) != 1)
            return;
        const QList<quint16> firstGlyphs = coverage(subtable + word(subtable + 2));
        // A set finds its first glyph by its position in the coverage, so sets beyond the end of
        // that list are left out.
        const int setCount = qMin<int>(word(subtable + 4), int(firstGlyphs.size()));
        for (int set = 0; set < setCount; ++set) {
            const qsizetype setOffset = subtable + word(subtable + 6 + 2 * set);
            for (int ligature = 0, count = word(setOffset); ligature < count; ++ligature) {
                const qsizetype offset = setOffset + word(setOffset + 2 + 2 * ligature);
                QString run(1, QChar(firstGlyphs[set]));
                // The component count includes the first glyph, which only the coverage names. A
                // count of 3 therefore reads two more, at offsets 4 and 6.
                for (int component = 1, components = word(offset + 2); component < components; ++component)
                    run.append(QChar(word(offset + 4 + 2 * (component - 1))));
                ligatures.insert(run, word(offset));
            }
        }
    }

    QByteArray m_table;
};

/// The icon font read straight from its TrueType file.
class IconFont {
public:
    static const IconFont& shared()
    {
        static const IconFont font;
        return font;
    }

    // Judged by the ligatures, so a font file in which none were found also sends `glyphOutline`
    // to the shaping way.
    bool isLoaded() const { return !m_ligatures.isEmpty(); }

    QPainterPath outline(const QString& name) const
    {
        QString run;
        // Glyph 0 stands for a character that the font lacks. The run must equal a whole ligature,
        // so a part of a name finds nothing.
        for (const quint32 glyph : m_font.glyphIndexesForString(name)) {
            if (glyph == 0)
                return {};
            run.append(QChar(char16_t(glyph)));
        }
        const quint32 glyph = m_ligatures.value(run);
        return glyph ? m_font.pathForGlyph(glyph) : QPainterPath();
    }

private:
    IconFont()
    {
        if (const QString file = trueTypeFile(); !file.isEmpty())
            m_font = QRawFont(file, em, QFont::PreferNoHinting);
        if (m_font.isValid())
            m_ligatures = LigatureTable(m_font.fontTable("GSUB")).ligatures;
    }

    QRawFont m_font;
    QHash<QString, quint32> m_ligatures;
};

QPainterPath inUnitSquare(const QPainterPath& outline)
{
    // A glyph stands on the baseline at y = 0 and rises into negative y. Moving it down by one em
    // brings it into the square: (256, -128) becomes (256, 384) and then (0.5, 0.75).
    return QTransform::fromScale(1.0 / em, 1.0 / em).map(outline.translated(0, em));
}

} // namespace

QPainterPath glyphOutline(const QString& name)
{
    // Empty outlines are kept as well, so an unknown name is searched for only once.
    static QHash<QString, QPainterPath> outlines;
    auto found = outlines.constFind(name);
    if (found == outlines.cend()) {
        const IconFont& font = IconFont::shared();
        found = outlines.insert(name, font.isLoaded() ? inUnitSquare(font.outline(name)) : shapedGlyphOutline(name));
    }
    return *found;
}

// The font spells each glyph's name as a ligature. The font database may hold the face as a compressed web font,
// which takes longer to open than a whole window takes to build.
QPainterPath shapedGlyphOutline(const QString& name)
{
    // A single character would pass the test below as one glyph and come out as a plain letter.
    if (name.size() < 2)
        return {};
    QFont font(iconFamily);
    font.setPixelSize(em);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);

    QTextLayout layout(name, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Several characters end as one glyph only if a ligature joined them. The family is compared
    // because the database may answer with a substitute font.
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1 || runs[0].rawFont().familyName() != iconFamily)
        return {};
    return inUnitSquare(runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes().constFirst()));
}

} // namespace ol
