#include "core_ui/controls/OLLabel.h"

#include "core_ui/controls/PlainText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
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
    return !wordWrap() && widthOf(text(), fontMetrics()) > contentsRect().width();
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
    return fontMetrics().boundingRect(0, 0, textWidth, 0, Qt::TextWrapAnywhere, text()).height() + margins.top()
           + margins.bottom();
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

    const int wrapping = breaksWords ? Qt::TextWrapAnywhere : wordWrap() ? Qt::TextWordWrap : 0;
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), alignment().toInt() | wrapping, palette(), isEnabled(),
                          isElided() ? elidedText() : text(), foregroundRole());
}

bool OLLabel::breaksWordsAt(int width) const
{
    return wordWrap() && width > 0
           && fontMetrics().boundingRect(0, 0, width, 0, Qt::TextWordWrap, text()).width() > width;
}

QString OLLabel::elidedText() const
{
    QStringList lines = text().split(u'\n');
    for (QString& line : lines)
        line = fontMetrics().elidedText(line, m_elideMode, contentsRect().width());
    return lines.join(u'\n');
}

} // namespace ol
