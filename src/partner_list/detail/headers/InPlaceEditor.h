#pragma once

#include "core_ui/theme/Roles.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace ol {

/// A line of text with a pencil, which gives way to a field of the same size while it is edited.
/// It only reports what the user does: its owner starts and ends the editing.
class InPlaceEditor : public QWidget {
    Q_OBJECT

public:
    InPlaceEditor(TypeStyle style, const QString& accessibleName, const QString& editButtonName);
    /// Going away while it is edited is no focus that leaves it.
    ~InPlaceEditor() override;

    /// Also replaces what has been typed.
    void setText(const QString& text);
    /// Stands in for an empty text, in the label as in the field.
    void setPlaceholder(const QString& placeholder);
    void setEditable(bool editable);
    /// What has been typed is dropped when editing ends, so read it before.
    void setEditing(bool editing);

    QString editedText() const;
    QLineEdit* field() const { return m_field; }

Q_SIGNALS:
    void editRequested();
    void returnPressed();
    void escapePressed();
    void focusLeft();

private:
    void updateLabel();

    QLabel* const m_label;
    QToolButton* const m_editButton;
    QWidget* const m_mouseoverView;
    QLineEdit* const m_field;
    QString m_text;
};

} // namespace ol
