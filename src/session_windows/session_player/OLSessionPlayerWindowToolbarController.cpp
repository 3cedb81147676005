#include "session_windows/session_player/OLSessionPlayerWindowToolbarController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/theme/Theme.h"
#include "foundation/Strings.h"
#include "session_windows/session_player/SessionPlayerTexts.h"

#include <utility>

namespace ol {

using namespace L10nGlobal;

namespace {

using Tag = SessionPlayerToolbarTag;

constexpr int PlayerPosition = 100;
constexpr int TimerPosition = 120;

OLToolbarItemParameter segment(Tag tag, const QString& label, const QString& image, const Observable<bool>& enabled)
{
    return {.tag = int(tag), .label = label, .image = icon(image), .enabled = enabled};
}

} // namespace

OLSessionPlayerWindowToolbarController::OLSessionPlayerWindowToolbarController(
    std::weak_ptr<OLClientWindowToolbarDelegate> toolbarDelegate,
    std::weak_ptr<const OLSessionPlayerToolbarVisibility> toolbarVisibility,
    std::shared_ptr<OLSessionPlayerToolbarViewModel> toolbarViewModel)
    : OLToolbarBaseController(std::move(toolbarDelegate))
    , m_toolbarVisibility(std::move(toolbarVisibility))
    , m_toolbarViewModel(std::move(toolbarViewModel))
{
}

std::vector<OLToolbarItemParameter> OLSessionPlayerWindowToolbarController::defaultToolbarItemParameters()
{
    const OLSessionPlayerToolbarViewModel& model = *m_toolbarViewModel;

    // In the fixed-width font, or the buttons beside it would shift with every second.
    QLabel* timer = ui::label();
    timer->setFont(Theme::font(TypeStyle::Code));
    timer->setContentsMargins(Gap::Small, 0, Gap::Small, 0);
    observe(timer, model.timerLabel, &QLabel::setText);

    return {
        {.identifier = u"Player"_s,
         .type = ToolbarItemType::Segmented,
         .tag = int(Tag::Play),
         .position = PlayerPosition,
         .label = IDS_PLAYER_CONTROLS(),
         .hidden = isHidden(&OLSessionPlayerToolbarVisibility::playerHidden),
         .visibilityPriority = 1,
         .segments =
             {
                 segment(Tag::Play, IDS_PLAYER_PLAY, u"sessionplayer/toolbar/play"_s, model.playEnabled),
                 segment(Tag::Pause, IDS_PLAYER_PAUSE, u"sessionplayer/toolbar/pause"_s, model.pauseEnabled),
                 segment(Tag::Stop, IDS_PLAYER_STOP, u"sessionplayer/toolbar/stop"_s, model.stopEnabled),
                 segment(Tag::Backward, IDS_PLAYER_REWIND, u"sessionplayer/toolbar/rewind"_s, model.backwardEnabled),
                 segment(Tag::Forward, IDS_PLAYER_FORWARD, u"sessionplayer/toolbar/forward"_s, model.forwardEnabled),
             }},
        {.identifier = u"Timer"_s,
         .type = ToolbarItemType::View,
         .tag = int(Tag::Timer),
         .position = TimerPosition,
         .hidden = isHidden(&OLSessionPlayerToolbarVisibility::timerHidden),
         .view = timer},
    };
}

Reader<bool>
OLSessionPlayerWindowToolbarController::isHidden(Observable<bool> OLSessionPlayerToolbarVisibility::*flag) const
{
    return [weak = m_toolbarVisibility, flag] {
        const auto visibility = weak.lock();
        return visibility && (*visibility.*flag)();
    };
}

} // namespace ol
