#pragma once

#include "core_ui/controls/Paint.h"

#include <QLabel>

namespace ol {

/// A count or a short word in a pill. Draws nothing while its text is empty.
class OLBadge : public QLabel {
    Q_OBJECT

public:
    explicit OLBadge(const QString& text = {}, QWidget* parent = nullptr);

    void setColor(Paint color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint m_color = ColorRole::Accent;
};

/// The same pill, for item delegates.
QSize badgeSize(const QString& text);
/// The pill drawn tight, a circle around a single character: for a badge on a picture's corner.
QSize tightBadgeSize(const QString& text);
void paintBadge(QPainter& painter, const QRect& rect, const QString& text, const QPalette& palette,
                Paint color = ColorRole::Accent);

} // namespace ol
