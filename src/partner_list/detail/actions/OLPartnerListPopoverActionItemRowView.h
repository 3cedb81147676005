#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

class QPainter;

namespace ol {

/// How a command is drawn, in the table of actions as among a group's buttons.
struct OLPartnerListPopoverActionItemRowView {
    QIcon icon;
    QString title;
    QString subtitle;
    /// Under the pointer or selected, whether or not it has the focus.
    bool isEmphasized = false;
    bool showsFocusRing = false;

    /// Of a row with both lines.
    static int height();
    void paint(QPainter& painter, const QRect& rect, const QPalette& palette) const;
};

/// A button that looks like a row of the table of actions.
class ActionRowButton : public QPushButton {
public:
    explicit ActionRowButton(const QString& glyph);

    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ol
