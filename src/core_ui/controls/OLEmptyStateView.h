#pragma once

#include <QIcon>
#include <QWidget>

class QLabel;

namespace ol {

class OLImageView;

/// What an empty list or page shows: a glyph, a heading, what to do about it, and buttons, all centred.
/// Whatever is left empty takes no room.
class OLEmptyStateView : public QWidget {
    Q_OBJECT

public:
    explicit OLEmptyStateView(QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    QString heading() const;
    void setHeading(const QString& heading);
    QString text() const;
    void setText(const QString& text);
    void addButton(QWidget* button);

private:
    OLImageView* m_icon;
    QLabel* m_heading;
    QLabel* m_text;
    QWidget* m_buttons;
};

} // namespace ol
