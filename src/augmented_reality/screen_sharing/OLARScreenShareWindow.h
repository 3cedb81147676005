#pragma once

#include "core_ui/windows/OLWindow.h"
#include "foundation/Callback.h"

#include <QMargins>

#include <optional>

class QPushButton;

namespace ol {

/// A frame around a region of the screen, above all other windows. The region is a real hole, so it needs no
/// compositor and lets the mouse through. The bar at the top moves the frame, and its other edges resize it.
class OLARScreenShareWindow : public OLWindow {
public:
    /// Of the hole. The minimum wins over the maximum, and the screen over both.
    struct SizeLimits {
        QSizeF minimum;
        QSizeF maximum;
        /// Height over width. None leaves the two independent.
        std::optional<double> aspectRatio;
    };

    /// What the frame adds to the hole.
    static constexpr QMargins border{10, 42, 10, 22};

    OLARScreenShareWindow();

    /// Moves `frame` onto the screen. If it is too large, its bottom left corner is.
    static QRect constrainFrameRect(QRect frame, const QRect& screen);

    /// The hole, in screen coordinates.
    QRect innerRect() const { return geometry() - border; }
    void setSizeLimits(const SizeLimits& limits) { m_limits = limits; }
    /// The size nearest to `wanted` that the hole may have.
    QSize allowedInnerSize(QSizeF wanted) const;
    /// Keeps it on its screen.
    void setFrame(const QRect& frame);

    QPushButton* stopButton() const { return m_stopButton; }
    Callback<void()> didFinishResizing;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drag {
        QPoint start;
        QRect frame;
        /// None for a move.
        Qt::Edges edges;
    };

    Qt::Edges edgesAt(QPoint position) const;
    void resizeBy(const QRect& frame, Qt::Edges edges, QPoint distance);
    void addArrowKey(Qt::Key key, QPoint step);

    QPushButton* const m_stopButton;
    SizeLimits m_limits;
    std::optional<Drag> m_drag;
};

} // namespace ol
