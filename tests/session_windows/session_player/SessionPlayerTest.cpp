/*
 * Shows a recorded session in a client window and checks its buttons, toolbar, video tiles and
 * sizes. Tests may change the sample model first; open() then hands it to the client window, which
 * builds the player content through the factory. After that, player() reaches the content and
 * later changes to the model must show in it. Playback time moves only through desktop->advance().
 */
#include "core_ui/menus/OLPullDownButton.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/session_windows/session_player/SamplePlayer.h"
#include "session_base/client_window/OLClientWindow.h"
#include "session_base/screen/OLImageBufferView.h"
#include "session_windows/session_player/OLSessionPlayerVideoCollectionView.h"
#include "session_windows/session_player/OLSessionPlayerViewController.h"
#include "session_windows/session_player/SessionPlayerTexts.h"
#include "tests/support/Menus.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QScrollArea>

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int AreaWidth = OLSessionPlayerVideoCollectionView::areaWidth;

class SessionPlayerTest : public UiTest {
protected:
    void open()
    {
        clientWindow->setClientWindowContentViewModel(
            model, {OLSessionPlayerClientWindowContentAbstractFactoryImpl().remoteScreenFactoryWithViewModel(model)},
            nullptr);
        settle();
    }

    OLWindow* window() const { return clientWindow->window(); }
    OLSessionPlayerViewController& player() const
    {
        // Throws std::bad_cast if the window holds other content, and needs open() to have
        // produced some.
        return dynamic_cast<OLSessionPlayerViewController&>(*clientWindow->clientWindowContent());
    }

    /// A video whose picture is as wide as its identifier, which tells its tile apart.
    static OLSessionPlayerVideoViewModel video(int identifier, bool isPresenter = false)
    {
        const auto picture = make<sample::SampleRemoteDesktop>();
        // Identifier 7 gives a picture 7 wide and 1 high, so pictureSize().width() on a tile
        // returns the identifier.
        picture->size.set(QSizeF(identifier, 1));
        return {isPresenter, identifier, picture->newImageBufferViewModel()};
    }

    const std::shared_ptr<sample::SamplePlayer> model = make<sample::SamplePlayer>(make<sample::SampleSession>());
    const std::shared_ptr<OLClientWindow> clientWindow = make<OLClientWindow>();
};

TEST_F(SessionPlayerTest, ButtonsDriveThePlaybackAndFollowIt)
{
    open();
    EXPECT_EQ(window()->title(), model->player->title());
    EXPECT_FALSE(findButton(window(), IDS_PLAYER_PAUSE)->isEnabled());

    // Two seconds pass after each click. Playing reaches 00:02, pausing holds it there, forward
    // adds ten seconds twice, rewind takes ten off and stop returns to zero. Playback is paused
    // during the jumps, so the two seconds add nothing to them.
    const std::pair<QString, QString> steps[] = {
        {IDS_PLAYER_PLAY, u"00:02"_s},    {IDS_PLAYER_PAUSE, u"00:02"_s},  {IDS_PLAYER_FORWARD, u"00:12"_s},
        {IDS_PLAYER_FORWARD, u"00:22"_s}, {IDS_PLAYER_REWIND, u"00:12"_s}, {IDS_PLAYER_STOP, u"00:00"_s},
    };
    for (const auto& [button, position] : steps) {
        click(window(), button);
        desktop->advance(2s);
        EXPECT_TRUE(shows(window(), position + u" / 01:30"_s)) << qPrintable(button);
    }
}

TEST_F(SessionPlayerTest, ToolbarItemsComeAndGoInTheirPlaces)
{
    open();
    player().playerHidden.set(true);
    EXPECT_THAT(toolbarIdentifiers(toolbarOf(window())), ElementsAre(u"Timer"_s));
    player().playerHidden.set(false);
    // The player item returns to its place before the timer; appending it would give the reverse
    // order.
    EXPECT_THAT(toolbarIdentifiers(toolbarOf(window())), ElementsAre(u"Player"_s, u"Timer"_s));
    player().timerHidden.set(true);
    EXPECT_THAT(toolbarIdentifiers(toolbarOf(window())), ElementsAre(u"Player"_s));
}

TEST_F(SessionPlayerTest, TheScreenGivesWayOnlyForTheFirstVideoAndTheLast)
{
    open();
    const QSize whole = window()->size();
    // Covers the first video, a repeated count, more and fewer videos, none twice, and a first
    // video again. The window keeps its size throughout, and the scroll view gives up one fixed
    // width however many videos there are.
    for (const int count : {2, 2, 3, 12, 2, 0, 0, 1}) {
        model->videoList->videos.set(QList<OLSessionPlayerVideoViewModel>(count));
        settle();
        EXPECT_EQ(window()->size(), whole) << count;
        EXPECT_EQ(player().scrollView()->width(), whole.width() - (count ? AreaWidth : 0)) << count;
    }
}

TEST_F(SessionPlayerTest, PresentersComeFirstThenByIdentifier)
{
    // Given as 5, 9, 2, 7 with 9 and 7 presenting: the presenters sort to 7, 9 and the others to
    // 2, 5.
    model->videoList->videos.set({video(5), video(9, true), video(2), video(7, true)});
    open();
    QList<int> order;
    for (const OLImageBufferView* tile : find<OLSessionPlayerVideoCollectionView>(window())->tiles()) {
        order.append(tile->pictureSize().width());
        EXPECT_EQ(tile->size(), QSize(160, 120));
    }
    EXPECT_THAT(order, ElementsAre(7, 9, 2, 5));
}

TEST_F(SessionPlayerTest, SizesIncludeTheVideos)
{
    model->seek(20s);
    open();
    const int width = player().scrollView()->width();
    EXPECT_EQ(player().maximumSize(), QSizeF(1280 + AreaWidth, 720));
    // The 16:9 picture fits 640 by 600 at 640 by 360. The width of the videos is added afterwards
    // and is not taken from the 640.
    EXPECT_EQ(player().contentSizeForAvailableSize({640, 600}), QSize(640 + AreaWidth, 360));
    // Integer division, so the expected height is rounded down.
    EXPECT_EQ(player().contentAspectRatio(), QSizeF(width + AreaWidth, width * 9 / 16));

    // A screen without height has no ratio, so the answer is an empty size and not the width of
    // the videos alone.
    model->screen->remoteOriginalSize.set({1280, 0});
    EXPECT_EQ(player().contentAspectRatio(), QSizeF(0, 0));
}

TEST_F(SessionPlayerTest, AMissingViewModelGivesNoContent)
{
    // Emptied before open(), which then finds one view model missing and must leave the window
    // hidden.
    model->videoListViewModelFactory = {};
    open();
    EXPECT_FALSE(clientWindow->isWindowVisible());
}

} // namespace
} // namespace ol::test
