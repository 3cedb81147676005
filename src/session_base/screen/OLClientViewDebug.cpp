#include "session_base/screen/OLClientViewDebug.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Theme.h"
#include "session_base/SessionBaseTexts.h"

#include <QPainter>

namespace ol {

OLClientViewDebugConfigurationSetter::OLClientViewDebugConfigurationSetter(
    std::shared_ptr<OLClientViewDebugConfiguration> configuration)
    : m_configuration(std::move(configuration))
{
}

void OLClientViewDebugConfigurationSetter::paint(QPainter& painter, const QRegion& repainted) const
{
    if (!m_configuration->outlinesRepaintedAreas())
        return;
    painter.setPen(Theme::color(ColorRole::Bad, Appearance::Dark));
    for (const QRect& rect : repainted)
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

OLClientViewDebugWindowController::OLClientViewDebugWindowController(
    std::shared_ptr<OLClientViewDebugConfiguration> configuration)
    : m_configuration(std::move(configuration))
{
}

QWidget* OLClientViewDebugWindowController::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_CLIENT_VIEW_DEBUG_TITLE);
    QCheckBox* outlines = ui::checkBox(L10nGlobal::IDS_CLIENT_VIEW_DEBUG_OUTLINES);
    bindChecked(outlines, m_configuration->outlinesRepaintedAreas);
    return ui::Page{outlines};
}

} // namespace ol
