#pragma once

#include "core_ui/controls/Paint.h"

#include <QWidget>

namespace ol {

/// A status dot. Hollow stands for "off", so that colour is not the only sign.
class OLColoredCircleView : public QWidget {
    Q_OBJECT

public:
    explicit OLColoredCircleView(Paint color = {}, int diameter = Metric::StatusDot, QWidget* parent = nullptr);

    QColor color() const;
    void setColor(Paint color);
    bool isHollow() const { return m_hollow; }
    void setHollow(bool hollow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint m_color;
    bool m_hollow = false;
};

/// The same dot, for item delegates.
void paintDot(QPainter& painter, const QRectF& rect, const QColor& color, bool hollow = false);

} // namespace ol
