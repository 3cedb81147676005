/*
 * Draws a pile of folders with a smaller picture on the front one, as a QIcon. The work is in a
 * custom icon engine, which computes its layout from the rectangle it is given, so no fixed-size
 * image is stored. The public functions just choose the overlay.
 */
#include "session_windows/file_transfer/StackedImages.h"

#include "core_ui/assets/Assets.h"
#include "foundation/Strings.h"

#include <QIconEngine>
#include <QPainter>

#include <cmath>

namespace ol {

namespace {

constexpr int StackCount = 3;
constexpr double OffsetFactor = 0.1;
// Opacity is this value to the power of the depth: 1 for the front folder, then 0.45, then about
// 0.2.
constexpr double FadePerStep = 0.45;

/// Paints when it is shown, so that the pile is sharp at any scale and follows the theme.
class StackedIconEngine : public QIconEngine {
public:
    explicit StackedIconEngine(QIcon overlay)
        : m_overlay(std::move(overlay))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // In a 100 by 100 rectangle the offset is 10 and the folder side 80, so the front folder
        // starts at (0, 20). The rearmost one is moved by (20, -20) and just touches the top right
        // corner.
        const int side = std::min(rect.width(), rect.height());
        const int offset = qRound(side * OffsetFactor);
        const int folderSide = side - (StackCount - 1) * offset;
        const QRect front(rect.left(), rect.bottom() + 1 - folderSide, folderSide, folderSide);

        painter->save();
        // Runs from back to front, so that nearer folders cover those behind them.
        for (int depth = StackCount - 1; depth >= 0; --depth) {
            painter->setOpacity(std::pow(FadePerStep, depth));
            m_folder.paint(painter, front.translated(depth * offset, -depth * offset), Qt::AlignCenter, mode);
        }
        // Brings the painter's earlier opacity back before the overlay is drawn.
        painter->restore();

        // A folder's tab takes its top, so the middle of its body is a little lower.
        const int inset = folderSide / 4;
        // With a folder side of 80 the inset is 20, which leaves a 40 by 40 overlay, one pixel
        // below the centre.
        m_overlay.paint(painter, front.adjusted(inset, inset + 1, -inset, -inset + 1), Qt::AlignCenter, mode);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new QPixmap has undefined content, so it must be cleared before painting on it.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new StackedIconEngine(m_overlay); }

private:
    QIcon m_folder = icon(u"file_type/folder"_s);
    QIcon m_overlay;
};

} // namespace

QIcon stackedImageWithOverlayImage(const QIcon& overlay)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new StackedIconEngine(overlay));
}

QIcon stackedUploadImage()
{
    return stackedImageWithOverlayImage(icon(u"FileTransfer_Upload_Folder"_s));
}

QIcon stackedDownloadImage()
{
    return stackedImageWithOverlayImage(icon(u"FileTransfer_Download_Folder"_s));
}

} // namespace ol
