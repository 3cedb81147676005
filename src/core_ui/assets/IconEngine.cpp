/*
 * Draws a catalogue entry as a pixmap: picture, badge and label, in colours chosen at the time of
 * the request. `paint` and `pixmap` both fit the size with `actualSize`, pick a palette with
 * `paletteFor` and go through `cachedPixmap`, which calls `render` only if Qt's pixmap cache has
 * no match. Drawing works in units of the picture's height, so the same numbers hold at any size.
 * A living `IconContext` overrides the palette and can override colours too.
 */
#include "core_ui/assets/IconEngine.h"

#include "core_ui/assets/Glyphs.h"
#include "core_ui/assets/IconContext.h"
#include "core_ui/theme/Theme.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QWidget>

namespace ol {
namespace {

constexpr double disabledOpacity = 0.4;

// In units of the picture's height.
constexpr double labelGap = 0.3;
// The em size of the label's font: a picture 50 pixels high gets a label of 36 pixels.
constexpr double labelSize = 0.72;
constexpr double badgeSize = 0.54;

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Starts at x = 0, with its capitals centred on y = 0.5.
QPainterPath labelOutline(const QString& label)
{
    constexpr int em = 200;
    QFont font = Theme::font(TypeStyle::Title);
    font.setPixelSize(em);
    QPainterPath outline;
    // `addText` takes the baseline, so setting it half a capital's height below 0 centres the
    // capitals on 0. The last step moves that centre to 0.5.
    outline.addText(0, QFontMetricsF(font).capHeight() / 2, font, label);
    outline.translate(-outline.boundingRect().left(), 0);
    return QTransform::fromScale(labelSize / em, labelSize / em).map(outline).translated(0, 0.5);
}

void drawBadge(QPainter& painter, const QPointF& corner, const QString& glyph, const QColor& color)
{
    painter.save();
    painter.translate(corner - QPointF(badgeSize, badgeSize));
    painter.scale(badgeSize, badgeSize);
    QPainterPath clearing;
    // The circle is a little wider than the badge's square (radius 0.56 against 0.5) and is erased
    // from the picture first. This leaves a transparent ring that parts the badge from what lies
    // behind it.
    clearing.addEllipse(QPointF(0.5, 0.5), 0.56, 0.56);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(clearing, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(glyphOutline(glyph), color);
    painter.restore();
}

QPalette paletteFor(const QPaintDevice* device)
{
    // The context comes first because a caller sets it when the device cannot tell whom the icon
    // is for. Without one, a device that is no widget, or null, gets the application's palette.
    if (const IconContext* context = IconContext::current())
        return context->palette;
    const auto* widget = dynamic_cast<const QWidget*>(device);
    return widget ? widget->palette() : QApplication::palette();
}

} // namespace

IconEngine::IconEngine(QString name, CatalogueEntry entry)
    : m_name(std::move(name))
    , m_entry(std::move(entry))
{
    if (!m_entry.svg.isEmpty()) {
        const QSizeF box = QSvgRenderer(m_entry.svg).viewBoxF().size();
        // An SVG without a usable view box counts as square, which also keeps `actualSize` from
        // dividing by zero.
        m_pictureAspect = box.isEmpty() ? 1 : box.width() / box.height();
    }
    m_aspect = m_pictureAspect;
    if (!m_entry.label.isEmpty())
        m_aspect += labelGap + labelOutline(m_entry.label).boundingRect().width();
}

void IconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QSize size = actualSize(rect.size(), mode, state);
    const QPoint margin((rect.width() - size.width()) / 2, (rect.height() - size.height()) / 2);
    const QPaintDevice* device = painter->device();
    // The pixmap is made in device pixels and drawn into a rectangle of logical ones: at a ratio
    // of 2, a 24 by 24 icon is rendered at 48 by 48 and stays sharp.
    painter->drawPixmap(QRect(rect.topLeft() + margin, size),
                        cachedPixmap(size * device->devicePixelRatioF(), paletteFor(device), mode));
}

QPixmap IconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return cachedPixmap(actualSize(size, mode, state), paletteFor(nullptr), mode);
}

QSize IconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // The largest height at which the whole width still fits. With an aspect of 2.5, a box of 50
    // by 30 gives a height of 20 and a width of 50; the min below stops rounding up from leaving
    // the box.
    const int height = std::min(size.height(), qFloor(size.width() / m_aspect));
    return {std::min(size.width(), qCeil(height * m_aspect)), height};
}

QList<QSize> IconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    // The first is the natural size; window managers and trays choose among the others.
    QList<QSize> sizes;
    for (const int height : {m_entry.size, 16, 32, 48, 128})
        sizes << QSize(qCeil(height * m_aspect), height);
    return sizes;
}

QString IconEngine::iconName()
{
    return m_name;
}

QIconEngine* IconEngine::clone() const
{
    return new IconEngine(m_name, m_entry);
}

IconEngine::Colors IconEngine::colorsFor(const QPalette& palette, QIcon::Mode mode) const
{
    const IconContext* context = IconContext::current();
    const auto all = [](const QColor& color) { return Colors{color, color, color}; };
    // The order sets the precedence: disabled beats a forced colour, which beats the entry's own,
    // which beats the neutral one.
    if (mode == QIcon::Disabled)
        return all(Theme::color(ColorRole::SecondaryText, palette));
    if (context && context->forcedColor.isValid())
        return all(context->forcedColor);

    const AssetColor neutral = context && context->neutralColor.isValid() ? AssetColor(context->neutralColor)
                                                                          : AssetColor(ColorRole::SecondaryText);
    return {resolve(m_entry.color.value_or(neutral), palette), resolve(m_entry.badgeColor, palette),
            Theme::color(ColorRole::Text, palette)};
}

QPixmap IconEngine::cachedPixmap(const QSize& size, const QPalette& palette, QIcon::Mode mode)
{
    if (size.isEmpty())
        return {};
    const Colors colors = colorsFor(palette, mode);
    const bool disabled = mode == QIcon::Disabled;
    // The cache is shared by the whole application, so the key must hold everything that changes
    // the pixels. The disabled flag is there because the fading is not part of the colours.
    const QString key = m_name
                        + QString::asprintf(":ol:%dx%d:%x:%x:%x:%d", size.width(), size.height(), colors.picture.rgba(),
                                            colors.badge.rgba(), colors.label.rgba(), disabled);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = render(size, colors, disabled ? disabledOpacity : 1);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap IconEngine::render(const QSize& size, const Colors& colors, double opacity) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The SVG is drawn before the painter is scaled, in pixels; what follows uses units of the
    // height.
    if (!m_entry.svg.isEmpty()) {
        QSvgRenderer(contentsOf(m_entry.svg).replace("currentColor", colors.picture.name().toLatin1()))
            .render(&painter, QRectF(0, 0, size.height() * m_pictureAspect, size.height()));
    }
    painter.scale(size.height(), size.height());
    if (!m_entry.glyph.isEmpty())
        painter.fillPath(glyphOutline(m_entry.glyph), colors.picture);
    // The corner is that of the picture and not of the image, so with a label the badge still sits
    // on the picture.
    if (!m_entry.badge.isEmpty())
        drawBadge(painter, {m_pictureAspect, 1}, m_entry.badge, colors.badge);
    if (!m_entry.label.isEmpty())
        painter.fillPath(labelOutline(m_entry.label).translated(m_pictureAspect + labelGap, 0), colors.label);

    // Fading the finished image, and not each part, keeps overlapping parts from showing through
    // one another. `DestinationIn` multiplies what is there by the alpha: 0.4 gives 102 of 255.
    // The transform is reset because the rectangle is in pixels.
    if (opacity < 1) {
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), QColor(0, 0, 0, qRound(255 * opacity)));
    }
    // The painter must let go of the image before it is moved away.
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace ol
