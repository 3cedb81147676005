#pragma once

#include "core_ui/controls/Paint.h"

#include <QWidget>

namespace ol {

/// A container with an optional background, outline and hairlines. Transparent until it is given a colour.
class OLColoredView : public QWidget {
    Q_OBJECT

public:
    explicit OLColoredView(Paint color = {}, QWidget* parent = nullptr);

    /// The background as it is drawn now; invalid when there is none.
    QColor color() const;
    void setColor(Paint color);
    void setBorderColor(Paint color);
    void setCornerRadius(int radius);
    void setHairlines(Qt::Edges edges);
    /// Of the background alone: the content stays opaque.
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint m_color;
    Paint m_borderColor;
    int m_cornerRadius = 0;
    Qt::Edges m_hairlines;
    qreal m_opacity = 1;
};

} // namespace ol
