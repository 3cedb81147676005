/*
 * Stacks an icon, a heading, a note and a row of buttons, with stretches around them that keep the
 * group centred. The setters for icon and texts show or hide their part by whether it has content,
 * and the row appears with its first button.
 */
#include "core_ui/controls/OLEmptyStateView.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"

namespace ol {

using namespace ui;

namespace {

constexpr int WidestText = 340;

// Layouts skip hidden widgets, so an empty label is hidden and not just cleared; otherwise it
// would still take up a line and a gap.
void showText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

OLEmptyStateView::OLEmptyStateView(QWidget* parent)
    : QWidget(parent)
    , m_icon(hidden(imageView(Metric::HeroIcon)))
    , m_heading(hidden(wrapping(ui::heading())))
    , m_text(hidden(note()))
    , m_buttons(hidden(Row{}.margins(0, Gap::Small, 0, 0).widget()))
{
    // The text takes all the width up to its limit before the sides get any.
    QWidget* texts = Column{m_heading, m_text}.align(Align::Center).maximumWidth(WidestText);
    QWidget* centeredTexts = Row{stretch, grow(texts, WidestText), stretch};
    embedSubview(this, Page{stretch, centered(m_icon), centeredTexts, centered(m_buttons), stretch}.gap(Gap::Small));
}

void OLEmptyStateView::setIcon(const QIcon& icon)
{
    m_icon->setIcon(icon);
    m_icon->setVisible(!icon.isNull());
}

QString OLEmptyStateView::heading() const
{
    return m_heading->text();
}

void OLEmptyStateView::setHeading(const QString& heading)
{
    showText(m_heading, heading);
}

QString OLEmptyStateView::text() const
{
    return m_text->text();
}

void OLEmptyStateView::setText(const QString& text)
{
    showText(m_text, text);
}

void OLEmptyStateView::addButton(QWidget* button)
{
    append(m_buttons, button);
    // Runs for each button added; on a row that already shows it changes nothing.
    m_buttons->show();
}

} // namespace ol
