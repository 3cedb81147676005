/*
 * Declares the icon engine that stands behind a catalogue entry. It keeps the name and the entry
 * but no pixels: each request works out its colours anew, and finished pixmaps are shared through
 * Qt's pixmap cache. A clone is built from the same name and entry.
 */
#pragma once

#include "core_ui/assets/Catalogue.h"

#include <QIconEngine>

namespace ol {

/// Draws a catalogue entry at the size, and in the colours, of the moment.
class IconEngine : public QIconEngine {
public:
    IconEngine(QString name, CatalogueEntry entry);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    QIconEngine* clone() const override;

private:
    struct Colors {
        QColor picture;
        QColor badge;
        QColor label;
    };

    Colors colorsFor(const QPalette& palette, QIcon::Mode mode) const;
    QPixmap cachedPixmap(const QSize& size, const QPalette& palette, QIcon::Mode mode);
    QPixmap render(const QSize& size, const Colors& colors, double opacity) const;

    QString m_name;
    CatalogueEntry m_entry;
    // Width over height of the picture alone. The badge is placed by it, and the label starts to
    // the right of it.
    double m_pictureAspect = 1;
    double m_aspect = 1; ///< Of picture and label together.
};

} // namespace ol
