#include "session_windows/session_player/OLSessionPlayerVideoCollectionView.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/OLColor.h"
#include "core_ui/theme/Theme.h"
#include "session_windows/session_player/SessionPlayerTexts.h"

#include <algorithm>
#include <utility>

namespace ol {

using namespace L10nGlobal;

OLSessionPlayerVideoCollectionViewItem::OLSessionPlayerVideoCollectionViewItem(
    const OLSessionPlayerVideoViewModel& video)
{
    setAccessibleName(video.isPresenter ? IDS_PLAYER_VIDEO_PRESENTER : IDS_PLAYER_VIDEO_PARTICIPANT);
    setImageBufferViewModel(video.imageBufferViewModel);
    setFixedSize(tileSize);
}

OLSessionPlayerVideoCollectionView::OLSessionPlayerVideoCollectionView(QWidget* parent)
    : OLColoredView(OLColor::colorWithName(OLColorSessionPlayerVideoBackgroundColor), parent)
    , m_column(ui::Column{}.gap(Gap::Medium).margins(Gap::Medium, Gap::Medium, Gap::None, Gap::Medium))
{
    Theme::setAppearance(this, Appearance::Dark);
    setHairlines(Qt::LeftEdge);
    setFixedWidth(areaWidth);
    embedSubview(this, ui::named(ui::Scroll(m_column).widget(), IDS_PLAYER_VIDEOS));
}

void OLSessionPlayerVideoCollectionView::setVideos(QList<OLSessionPlayerVideoViewModel> videos)
{
    // The tiles are deleted late, and must not keep their view models until then.
    for (OLImageBufferView* tile : std::exchange(m_tiles, {}))
        tile->setImageBufferViewModel(nullptr);
    ui::clear(m_column);

    std::ranges::stable_sort(videos, {},
                             [](const auto& video) { return std::pair(!video.isPresenter, video.videoIdentifier); });
    for (const OLSessionPlayerVideoViewModel& video : std::as_const(videos)) {
        auto* tile = new OLSessionPlayerVideoCollectionViewItem(video);
        ui::append(m_column, ui::leading(tile));
        m_tiles.append(tile);
    }
    ui::append(m_column, ui::stretch);
}

} // namespace ol
