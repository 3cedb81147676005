/*
 * Measures, wraps, elides and paints plain text where QLabel would clip it. Size queries go
 * through a cache that measures() resets once the text or a property that shapes it has changed.
 * Painting is left to QLabel unless the text does not fit, a word must be broken or an ampersand
 * would be read as a shortcut; then elidedText() supplies what is drawn. The tooltip relies on the
 * same isElided() test as the painting.
 */
#include "core_ui/controls/OLLabel.h"

#include "core_ui/controls/PlainText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

namespace ol {
namespace {

// However long a name from outside is, it does not make a window wider than this.
constexpr int WidestLine = 560;
constexpr int WidestParagraph = 360;
// Short labels keep their whole text when a long neighbour needs room.
constexpr int CharactersNeverElided = 12;
constexpr int MeasuredWidths = 32;

// For text with newlines this is the width of the widest line.
int widthOf(const QString& text, const QFontMetrics& metrics)
{
    return metrics.size(0, text).width();
}

/// Unlike QLabel's own wrapping, this breaks a word that is too long for a line.
QStringList wrappedLines(QString text, const QFont& font, int width)
{
    // QTextLayout does not break at a newline, but does at a line separator. One character
    // replaces one in the local copy, so the line positions below still fit it. trimmed() later
    // drops the separator, or joining the lines would break twice.
    QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

OLLabel::OLLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void OLLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

bool OLLabel::isElided() const
{
    // Wrapped text runs out of height, unwrapped text out of width.
    if (wordWrap())
        return heightForWidth(width()) > height();
    return widthOf(text(), fontMetrics()) > contentsRect().width();
}

OLLabel::Measures& OLLabel::measures() const
{
    Measures& m = m_measures;
    if (m.text != text() || m.font != font() || m.margins != contentsMargins() || m.margin != margin()
        || m.indent != indent() || m.alignment != alignment() || m.wordWrap != wordWrap()) {
        // The fields not named here start empty, which discards all the sizes measured for the old
        // state. Comparing on each access means that no setter of QLabel has to be intercepted.
        m = {.text = text(),
             .font = font(),
             .margins = contentsMargins(),
             .margin = margin(),
             .indent = indent(),
             .alignment = alignment(),
             .wordWrap = wordWrap()};
    }
    // A window that is dragged wider asks for every width on the way.
    if (m.heights.size() > MeasuredWidths || m.breaksWords.size() > MeasuredWidths) {
        // The natural width does not depend on the label's width, so it is kept.
        m.heights.clear();
        m.breaksWords.clear();
    }
    return m;
}

QSize OLLabel::sizeHint() const
{
    if (text().isEmpty())
        return QLabel::sizeHint();
    Measures& measured = measures();
    if (!measured.naturalWidth)
        measured.naturalWidth = widthOf(text(), fontMetrics());
    const QMargins margins = contentsMargins();
    // The extra pixel makes up for the rounding of the text's width.
    const int natural = *measured.naturalWidth + 1 + margins.left() + margins.right();
    if (!wordWrap())
        return {qMin(natural, WidestLine), QLabel::sizeHint().height()};
    // A natural width of 500 becomes 360, or 300 if that is the maximum width. The inner qMax
    // keeps the upper bound from falling below the lower one when the minimum width exceeds 360.
    const int width = qBound(minimumWidth(), natural, qMax(minimumWidth(), qMin(WidestParagraph, maximumWidth())));
    return {width, heightForWidth(width)};
}

QSize OLLabel::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    // With word wrap a layout may squeeze the label down to one line; isElided() then reports the
    // lost height.
    return {qMin(hint.width(), CharactersNeverElided * fontMetrics().averageCharWidth()),
            wordWrap() ? fontMetrics().height() : hint.height()};
}

int OLLabel::heightForWidth(int width) const
{
    Measures& measured = measures();
    if (const auto known = measured.heights.constFind(width); known != measured.heights.cend())
        return *known;

    const QMargins margins = contentsMargins();
    const int textWidth = width - margins.left() - margins.right();
    int height = 0;
    // This calls measures() again, which may empty the hashes, so no iterator into them may be
    // kept across it.
    if (!breaksWordsAt(textWidth)) {
        height = QLabel::heightForWidth(width);
    } else {
        const QString wrapped = wrappedLines(text(), font(), textWidth).join(u'\n');
        // QLabel's own answer includes the margins; here they have to be added.
        height = fontMetrics().size(0, wrapped).height() + margins.top() + margins.bottom();
    }
    measured.heights.insert(width, height);
    return height;
}

bool OLLabel::event(QEvent* event)
{
    // The same font may measure differently in another style or on another screen.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ScreenChangeInternal)
        m_measures = {};
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(text()), this);
        return true;
    }
    return QLabel::event(event);
}

void OLLabel::paintEvent(QPaintEvent* event)
{
    const bool breaksWords = breaksWordsAt(contentsRect().width());
    // With a buddy, QLabel would swallow the ampersand and underline the next letter. The drawing
    // below passes no mnemonic flag, so the ampersand shows as it is.
    const bool wouldShowMnemonic = buddy() && text().contains(u'&');
    if (!isElided() && !breaksWords && !wouldShowMnemonic) {
        QLabel::paintEvent(event);
        return;
    }

    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), alignment().toInt(), palette(), isEnabled(), elidedText(),
                          foregroundRole());
}

bool OLLabel::breaksWordsAt(int width) const
{
    if (!wordWrap() || width <= 0)
        return false;
    Measures& measured = measures();
    if (const auto known = measured.breaksWords.constFind(width); known != measured.breaksWords.cend())
        return *known;
    // This wraps between words only, so a longer word sticks out: at a width of 50, a word 80 wide
    // gives 80 and counts as broken.
    const bool breaks = fontMetrics().boundingRect(0, 0, width, 0, Qt::TextWordWrap, text()).width() > width;
    measured.breaksWords.insert(width, breaks);
    return breaks;
}

QString OLLabel::elidedText() const
{
    if (wordWrap()) {
        const int width = contentsRect().width();
        QStringList lines = wrappedLines(text(), font(), width);
        // Whole lines only: a height of 50 at a spacing of 16 has room for 3. At least one line is
        // kept, however low the label.
        const int room = qMax(1, contentsRect().height() / fontMetrics().lineSpacing());
        if (isElided() && lines.size() > room) {
            lines.resize(room);
            // The added ellipsis shows that lines were dropped even if the last one fits; if it
            // does not fit, eliding shortens it.
            lines.last() = fontMetrics().elidedText(lines.last() + u'…', Qt::ElideRight, width);
        }
        return lines.join(u'\n');
    }

    // Each line is elided by itself, so short ones stay whole beside a long one.
    QStringList lines = text().split(u'\n');
    for (QString& line : lines)
        line = fontMetrics().elidedText(line, m_elideMode, contentsRect().width());
    return lines.join(u'\n');
}

} // namespace ol
