#pragma once

#include "core_ui/controls/OLColoredView.h"
#include "session_base/screen/OLImageBufferView.h"
#include "view_models/session_windows/session_player/OLSessionPlayerViewModel.h"

#include <QList>

namespace ol {

/// The tile of one video.
class OLSessionPlayerVideoCollectionViewItem : public OLImageBufferView {
public:
    static constexpr QSize tileSize{160, 120};

    explicit OLSessionPlayerVideoCollectionViewItem(const OLSessionPlayerVideoViewModel& video);
};

/// A column of video tiles that scrolls: presenters first, then by identifier. Its width is fixed.
class OLSessionPlayerVideoCollectionView : public OLColoredView {
    Q_OBJECT

public:
    static constexpr int areaWidth = OLSessionPlayerVideoCollectionViewItem::tileSize.width() + 2 * Gap::Medium;

    explicit OLSessionPlayerVideoCollectionView(QWidget* parent = nullptr);

    void setVideos(QList<OLSessionPlayerVideoViewModel> videos);
    /// From top to bottom.
    const QList<OLImageBufferView*>& tiles() const { return m_tiles; }

private:
    QWidget* m_column;
    QList<OLImageBufferView*> m_tiles;
};

} // namespace ol
