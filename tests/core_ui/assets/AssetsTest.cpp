/*
 * Checks the icons and pictures of the application from their catalogue to the painted pixel.
 * Catalogue entries must resolve to a valid picture or to a known glyph with a colour, and
 * mistakes in the data must be collected as faults. Glyph outlines read from the font file are
 * compared with those that text shaping gives for the same name. The last tests paint icons and
 * look at colour, scale, caching and proportions.
 */
#include "core_ui/assets/Assets.h"

#include "core_ui/assets/Catalogue.h"
#include "core_ui/assets/Glyphs.h"
#include "core_ui/theme/Theme.h"
#include "foundation/Strings.h"

#include <QPushButton>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace ol {
namespace {

// Works on image pixels, so a pixmap with a higher device pixel ratio is also sampled in its
// middle.
QColor centerOf(const QPixmap& pixmap)
{
    return pixmap.toImage().pixelColor(pixmap.rect().center());
}

TEST(Assets, EveryCatalogueEntryResolves)
{
    const Catalogue& catalogue = Catalogue::shared();
    // Joining the faults makes a failure print them all instead of a mere count.
    EXPECT_EQ(catalogue.faults.join(u'\n').toStdString(), "");
    ASSERT_FALSE(catalogue.entries.isEmpty());

    for (auto entry = catalogue.entries.begin(); entry != catalogue.entries.end(); ++entry) {
        SCOPED_TRACE(entry.key().toStdString());
        // A glyph has no colours of its own, so an entry that is not a picture has to name one.
        EXPECT_TRUE(entry->isPicture() || entry->color);
        EXPECT_TRUE(entry->svg.isEmpty() || QSvgRenderer(entry->svg).isValid());
        for (const QString& glyph : {entry->glyph, entry->badge})
            EXPECT_TRUE(glyph.isEmpty() || !glyphOutline(glyph).isEmpty()) << glyph.toStdString();
    }
}

TEST(Assets, MistakesInTheCatalogueAreReported)
{
    Catalogue catalogue;
    catalogue.read(u"a.json"_s, R"({"one": {"glyph": "add", "color": "Acent"}, "two": {"glyf": "add"}})");
    catalogue.read(u"b.json"_s, R"({"one": {"glyph": "add", "color": "#102030"}})");
    catalogue.read(u"c.json"_s, "{");
    // The four are a misspelt colour, a misspelt key, a second "one" in another file and a text
    // that is not complete JSON.
    EXPECT_EQ(catalogue.faults.size(), 4);
}

TEST(Assets, OnlyAWholeGlyphNameIsAnIcon)
{
    for (const QString& name : {u"refresh"_s, u"desktop_access_disabled"_s, u"3d_rotation"_s})
        EXPECT_TRUE(hasIcon(name)) << name.toStdString();
    // A prefix or a name with one letter too many must fail, or a typing mistake would be drawn as
    // letters.
    for (const QString& name : {u""_s, u"a"_s, u"refreshh"_s, u"banner/none"_s, u"?"_s})
        EXPECT_FALSE(hasIcon(name)) << name.toStdString();
}

// The outlines are read from the font's file; the font database's shaping of each name must agree with them.
TEST(Assets, AGlyphIsTheOneThatTheFontSpellsWithItsName)
{
    for (const QString& name : {u"refresh"_s, u"desktop_access_disabled"_s, u"3d_rotation"_s, u"zoom_out_map"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QPainterPath read = glyphOutline(name);
        const QPainterPath shaped = shapedGlyphOutline(name);
        // Without this, two empty outlines would count as agreeing.
        ASSERT_GT(read.elementCount(), 4);
        EXPECT_EQ(read.elementCount(), shaped.elementCount());
        // Scaling by 512 before rounding ignores tiny differences in floating point but still
        // notices a shifted or resized glyph.
        EXPECT_EQ((read.boundingRect().topLeft() * 512).toPoint(), (shaped.boundingRect().topLeft() * 512).toPoint());
        EXPECT_EQ((read.boundingRect().size() * 512).toSize(), (shaped.boundingRect().size() * 512).toSize());
    }
    for (const QString& name : {u"refreshh"_s, u"a"_s})
        EXPECT_TRUE(shapedGlyphOutline(name).isEmpty()) << name.toStdString();
}

TEST(Assets, AnIconTakesTheColoursOfWhatItIsPaintedOn)
{
    // The colours compared below come from the theme, so it is installed before the button is
    // made.
    Theme::install();
    QPushButton button(icon(u"circle"_s), {});
    // At its preferred size and without text, the button has the filled circle in its middle,
    // where the colour is read.
    button.resize(button.sizeHint());
    for (const auto appearance : {Appearance::Dark, Appearance::Light}) {
        Theme::setAppearance(&button, appearance);
        Theme::setButtonKind(&button, ButtonKind::Normal);
        EXPECT_EQ(centerOf(button.grab()), Theme::color(ColorRole::SecondaryText, appearance));
        Theme::setButtonKind(&button, ButtonKind::Accent);
        EXPECT_EQ(centerOf(button.grab()), Theme::color(ColorRole::TextOnAccent, appearance));
        // The button is still of the accent kind, so a role named by the icon itself must win over
        // the button's colour.
        EXPECT_EQ(centerOf(pixmapFor(icon(u"circle"_s, ColorRole::Bad), {16, 16}, &button)),
                  Theme::color(ColorRole::Bad, appearance));
    }
}

TEST(Assets, AnIconIsDrawnAtTheScreensScaleAndKept)
{
    const QIcon circle = icon(u"circle"_s);
    const QPixmap sharp = circle.pixmap({20, 20}, 2.0);
    EXPECT_EQ(sharp.size(), QSize(40, 40));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    // Equal keys mean that two icons made separately share one cached pixmap.
    EXPECT_EQ(circle.pixmap(20).cacheKey(), icon(u"circle"_s).pixmap(20).cacheKey());
    EXPECT_LT(centerOf(circle.pixmap(20, QIcon::Disabled)).alpha(), 128);
}

TEST(Assets, ALogoKeepsItsShape)
{
    const QIcon logo = ImageAsset{u"main_window/logo_standard"_s}.image();
    const QSize natural = naturalSize(logo);
    EXPECT_GT(natural.width(), 3 * natural.height());
    EXPECT_EQ(logo.pixmap(natural).size(), natural);
    // Height is the limit here; the spare width must not stretch the logo.
    EXPECT_EQ(logo.actualSize({1000, natural.height()}), natural);
}

} // namespace
} // namespace ol
