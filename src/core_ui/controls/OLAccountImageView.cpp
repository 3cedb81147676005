/*
 * Paints a person as a round picture with an optional indicator dot, for item delegates and for a
 * widget of its own. The widget only stores the account and repaints; the drawing is in a free
 * function that both can use. The round face, with a notch cut out for the dot, is rendered once
 * and kept in QPixmapCache. The dot is painted on top each time, so its colour can follow the
 * palette without a new face.
 */
#include "core_ui/controls/OLAccountImageView.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/OLColoredCircleView.h"
#include "core_ui/theme/Theme.h"

#include <QPainter>
#include <QPixmapCache>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

#include <algorithm>

namespace ol {
namespace {

// Gives the first grapheme that starts with a letter or digit, in upper case, so "(mara" gives
// "M". Going by graphemes keeps a letter together with its combining accents. The finder returns
// -1 past the end, which ends the loop, also for an empty word.
QString initialOf(const QString& word)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype start = 0, end; (end = graphemes.toNextBoundary()) > 0; start = end) {
        const QString grapheme = word.sliced(start, end - start);
        if (QChar::isLetterOrNumber(grapheme.toUcs4().first()))
            return grapheme.toUpper();
    }
    return {};
}

// Sits in the bottom right corner at 26% of the width, but at least 6: a picture of 32 gives a dot
// of 8 at (24, 24), and one of 16 would give 4 and so gets 6. Notch and dot both use this, which
// keeps them aligned.
QRectF indicatorRect(const QRectF& picture)
{
    const qreal diameter = qMax(6, qRound(picture.width() * 0.26));
    return {picture.right() - diameter, picture.bottom() - diameter, diameter, diameter};
}

// Fills the whole square; roundPicture() cuts it round afterwards.
void paintFace(QPainter& painter, int side, const AccountImage& account)
{
    const QRect square(0, 0, side, side);
    if (!account.image.isNull()) {
        // Scales to device pixels, so the picture stays sharp on dense screens, then crops the
        // middle. With a side of 32 at ratio 2, a 200 by 100 image becomes 128 by 64, and the crop
        // starts at x = 32.
        const int pixels = qRound(side * painter.device()->devicePixelRatioF());
        const QImage scaled =
            account.image.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(square, scaled,
                          QRect((scaled.width() - pixels) / 2, (scaled.height() - pixels) / 2, pixels, pixels));
        return;
    }

    // The colours are asked for in the light appearance whatever the current one is. The cache key
    // holds no appearance, so a colour that followed it would go stale.
    const QColor ink = Theme::color(ColorRole::TextOnAccent, Appearance::Light);
    QString initials = initialsOf(account.name);
    if (initials.isEmpty()) {
        painter.fillRect(square, Theme::color(ColorRole::TertiaryText, Appearance::Light));
        // A side of 32 gives an inset of 5 and leaves 22 for the silhouette.
        const int inset = side / 6;
        icon(u"person"_s, ink).paint(&painter, square.adjusted(inset, inset, -inset, -inset));
        return;
    }

    constexpr int SmallestForTwoLetters = 24;
    // Below 24 pixels only the first initial stays, so "MO" becomes "M".
    if (side < SmallestForTwoLetters)
        initials = initialOf(initials);
    QFont font = Theme::font(TypeStyle::Strong);
    // A side of 32 gives 12 pixels. One of 20 would give 8, and the lower limit lifts that to 9.
    font.setPixelSize(qMax(9, qRound(side * 0.38)));
    painter.fillRect(square, Theme::personColor(account.name));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(square, Qt::AlignCenter, initials);
}

/// The face, cut round and with a notch for the indicator.
QPixmap roundPicture(int side, qreal scale, const AccountImage& account)
{
    // Must name everything that changes the face. The indicator's colour and hollowness are left
    // out because the dot is painted separately. The name comes last and is appended after the
    // substitutions, so a "%1" in it stays as it is and its text cannot be mistaken for another
    // field.
    const QString key =
        u"account/%1/%2/%3/%4/"_s.arg(side).arg(scale).arg(account.hasIndicator).arg(account.image.cacheKey())
        + account.name;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    picture = QPixmap(QSize(side, side) * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    // Copied while still blank, so the mask has the same size, pixel ratio and transparency.
    QPixmap mask = picture;
    const QRectF square(0, 0, side, side);
    {
        QPainter painter(&mask);
        paintDot(painter, square, Qt::black);
        if (account.hasIndicator) {
            const qreal gap = side < 24 ? 1.5 : 2;
            // From here on painting erases: the dot's area, widened by the gap on each side, is
            // taken out of the disc.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            paintDot(painter, indicatorRect(square).adjusted(-gap, -gap, gap, gap), Qt::black);
        }
    }
    {
        QPainter painter(&picture);
        paintFace(painter, side, account);
        // Keeps the face only where the mask is opaque, which leaves the corners and the notch
        // transparent.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawPixmap(0, 0, mask);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

void paintAccountImage(QPainter& painter, const QRect& rect, const AccountImage& account, const QPalette& palette)
{
    const int side = qMin(rect.width(), rect.height());
    if (side <= 0)
        return;
    // Centres the largest square that fits: a rect of 40 by 32 gets a picture of 32, moved 4 to
    // the right.
    const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
    painter.drawPixmap(square.topLeft(), roundPicture(side, painter.device()->devicePixelRatioF(), account));
    if (account.hasIndicator)
        paintDot(painter, indicatorRect(square), account.indicatorColor.resolve(palette), account.indicatorHollow);
}

// Without a letter the result is empty, so "12345" gets the silhouette. Once there is a letter,
// digits count too: "Room 4" gives "R4". Words without an initial are skipped, and of three or
// more initials only the first and last are used.
QString initialsOf(const QString& name)
{
    // An identifier that stands in for a name has none.
    if (std::ranges::none_of(name.toUcs4(), [](char32_t character) { return QChar::isLetter(character); }))
        return {};

    QStringList initials;
    for (const QString& word : name.simplified().split(u' ')) {
        if (const QString initial = initialOf(word); !initial.isEmpty())
            initials.append(initial);
    }
    // value(0) gives an empty string for an empty list, where first() would not be allowed.
    return initials.size() > 1 ? initials.first() + initials.last() : initials.value(0);
}

OLAccountImageView::OLAccountImageView(int diameter, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(diameter, diameter);
}

void OLAccountImageView::setAccount(const AccountImage& account)
{
    m_account = account;
    // Also sets the accessible name and asks for the repaint, which covers the other fields just
    // copied.
    setName(account.name);
}

void OLAccountImageView::setName(const QString& name)
{
    m_account.name = name;
    setAccessibleName(name);
    update();
}

// A null image brings back the initials or the silhouette.
void OLAccountImageView::setImage(const QImage& image)
{
    m_account.image = image;
    update();
}

void OLAccountImageView::setHasIndicator(bool hasIndicator)
{
    // Selects a different cached face, as the notch comes and goes with the dot.
    m_account.hasIndicator = hasIndicator;
    update();
}

void OLAccountImageView::setIndicatorColor(Paint color)
{
    // Affects only the dot, so the cached face is used again.
    m_account.indicatorColor = color;
    update();
}

void OLAccountImageView::setIndicatorHollow(bool hollow)
{
    m_account.indicatorHollow = hollow;
    update();
}

void OLAccountImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintAccountImage(painter, rect(), m_account, palette());
}

} // namespace ol
