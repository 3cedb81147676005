/*
 * Forwards the badge and progress to the current desktop's dock tile; m_showsProgress decides
 * whether progress values get through.
 */
#include "shell_services/OLDockTileFacade.h"

#include "core_ui/desktop/Desktop.h"

namespace ol {

OLDockTileFacadeImpl::~OLDockTileFacadeImpl()
{
    // Leaves the tile's progress alone unless this object shows it.
    if (m_showsProgress)
        hideProgressIndicator();
}

std::optional<QString> OLDockTileFacadeImpl::badgeLabel() const
{
    return m_badgeLabel;
}

void OLDockTileFacadeImpl::setBadgeLabel(const std::optional<QString>& label)
{
    m_badgeLabel = label;
    Desktop::current().dockTile.badgeLabel.set(label);
}

void OLDockTileFacadeImpl::showProgressIndicator()
{
    // Set before the call, since setProgress() ignores values while the flag is off.
    m_showsProgress = true;
    setProgress(0);
}

void OLDockTileFacadeImpl::hideProgressIndicator()
{
    m_showsProgress = false;
    Desktop::current().dockTile.progress.set(std::nullopt);
}

void OLDockTileFacadeImpl::setProgress(double fraction)
{
    if (m_showsProgress)
        Desktop::current().dockTile.progress.set(fraction);
}

} // namespace ol
