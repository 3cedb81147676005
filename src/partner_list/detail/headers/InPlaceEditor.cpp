#include "partner_list/detail/headers/InPlaceEditor.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/Keys.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Theme.h"
#include "foundation/Strings.h"
#include "partner_list/detail/EventFilters.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace ol {

InPlaceEditor::InPlaceEditor(TypeStyle style, const QString& accessibleName, const QString& editButtonName)
    : m_label(ui::label())
    , m_editButton(ui::hidden(ui::iconButton(u"edit"_s, editButtonName)))
    , m_mouseoverView(ui::Row{m_label, ui::centered(m_editButton), ui::stretch}.gap(Gap::Tiny))
    , m_field(ui::named(ui::hidden(ui::textField()), accessibleName))
{
    m_label->setFont(Theme::font(style));
    m_field->setFont(Theme::font(style == TypeStyle::Title ? TypeStyle::Heading : style));
    m_editButton->setIconSize({Metric::SmallIcon, Metric::SmallIcon});
    embedSubview(this, ui::Stack{m_mouseoverView, m_field});
    // A press on a button below ends the editing, and must not move that button away before the release.
    setFixedHeight(std::max(m_label->sizeHint().height(), m_field->sizeHint().height()));

    connect(m_editButton, &QToolButton::clicked, this, &InPlaceEditor::editRequested);
    onMouseDown(m_label, [this] {
        if (!m_editButton->isHidden())
            Q_EMIT editRequested();
    });
    onFocusLeft(m_field, [this] { Q_EMIT focusLeft(); });
    onKeyPress(m_field, [this](const QKeyEvent& key) {
        if (isReturn(key))
            Q_EMIT returnPressed();
        else if (key.key() == Qt::Key_Escape)
            Q_EMIT escapePressed();
        else
            return false;
        return true;
    });
}

InPlaceEditor::~InPlaceEditor()
{
    // The field would otherwise lose the keyboard only as Qt deletes it, and report that to an editor that has gone.
    const QSignalBlocker silent(this);
    if (m_field->hasFocus())
        m_field->clearFocus();
}

void InPlaceEditor::setText(const QString& text)
{
    m_text = text;
    m_field->setText(text);
    updateLabel();
}

void InPlaceEditor::setPlaceholder(const QString& placeholder)
{
    m_field->setPlaceholderText(placeholder);
    updateLabel();
}

void InPlaceEditor::setEditable(bool editable)
{
    m_editButton->setVisible(editable);
}

void InPlaceEditor::setEditing(bool editing)
{
    if (editing) {
        m_field->show();
        // Were the focus hidden with the pencil, Qt would pass it on to any control.
        m_editButton->clearFocus();
        m_mouseoverView->hide();
        return;
    }
    m_mouseoverView->show();
    if (m_field->hasFocus())
        m_editButton->setFocus();
    m_field->hide();
    m_field->setText(m_text);
}

QString InPlaceEditor::editedText() const
{
    return m_field->text();
}

void InPlaceEditor::updateLabel()
{
    m_label->setText(m_text.isEmpty() ? m_field->placeholderText() : m_text);
    Theme::setTextRole(m_label, m_text.isEmpty() ? ColorRole::TertiaryText : ColorRole::Text);
}

} // namespace ol
