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

int widthOf(const QString& text, const QFontMetrics& metrics)
{
    return metrics.size(0, text).width();
}

/// Unlike QLabel's own wrapping, this breaks a word that is too long for a line.
QStringList wrappedLines(QString text, const QFont& font, int width)
{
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
    if (wordWrap())
        return heightForWidth(width()) > height();
    return widthOf(text(), fontMetrics()) > contentsRect().width();
}

QSize OLLabel::sizeHint() const
{
    if (text().isEmpty())
        return QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    // The extra pixel makes up for the rounding of the text's width.
    const int natural = widthOf(text(), fontMetrics()) + 1 + margins.left() + margins.right();
    if (!wordWrap())
        return {qMin(natural, WidestLine), QLabel::sizeHint().height()};
    const int width = qBound(minimumWidth(), natural, qMax(minimumWidth(), qMin(WidestParagraph, maximumWidth())));
    return {width, heightForWidth(width)};
}

QSize OLLabel::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    return {qMin(hint.width(), CharactersNeverElided * fontMetrics().averageCharWidth()),
            wordWrap() ? fontMetrics().height() : hint.height()};
}

int OLLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int textWidth = width - margins.left() - margins.right();
    if (!breaksWordsAt(textWidth))
        return QLabel::heightForWidth(width);
    const QString wrapped = wrappedLines(text(), font(), textWidth).join(u'\n');
    return fontMetrics().size(0, wrapped).height() + margins.top() + margins.bottom();
}

bool OLLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(text()), this);
        return true;
    }
    return QLabel::event(event);
}

void OLLabel::paintEvent(QPaintEvent* event)
{
    const bool breaksWords = breaksWordsAt(contentsRect().width());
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
    return wordWrap() && width > 0
           && fontMetrics().boundingRect(0, 0, width, 0, Qt::TextWordWrap, text()).width() > width;
}

QString OLLabel::elidedText() const
{
    if (wordWrap()) {
        const int width = contentsRect().width();
        QStringList lines = wrappedLines(text(), font(), width);
        const int room = qMax(1, contentsRect().height() / fontMetrics().lineSpacing());
        if (isElided() && lines.size() > room) {
            lines.resize(room);
            lines.last() = fontMetrics().elidedText(lines.last() + u'…', Qt::ElideRight, width);
        }
        return lines.join(u'\n');
    }

    QStringList lines = text().split(u'\n');
    for (QString& line : lines)
        line = fontMetrics().elidedText(line, m_elideMode, contentsRect().width());
    return lines.join(u'\n');
}

} // namespace ol
