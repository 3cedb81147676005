#include "session_windows/remote_control/toolbar/OLToolbarBaseController.h"

#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/toolbar/OLToolbarItem.h"
#include "core_ui/windows/OLWindow.h"

#include <algorithm>

namespace ol {
namespace {

/// The first positions of the middle group and of the right one.
constexpr int GroupStarts[] = {100, 200};

} // namespace

OLToolbarBaseController::OLToolbarBaseController(std::weak_ptr<OLClientWindowToolbarDelegate> toolbarDelegate)
    : m_toolbarDelegate(std::move(toolbarDelegate))
{
}

OLToolbarBaseController::~OLToolbarBaseController() = default;

void OLToolbarBaseController::activateWithWindow(OLWindow* window)
{
    std::vector<OLToolbarItemParameter> items = defaultToolbarItemParameters();
    for (OLToolbarItemParameter& item : items)
        item.action = &OLToolbarBaseController::forwardClick;

    std::ranges::stable_sort(items, {}, &OLToolbarItemParameter::position);
    for (const int start : GroupStarts) {
        const auto group = std::ranges::find_if(items, [start](const auto& item) { return item.position >= start; });
        items.insert(group, toolbarFlexibleSpace());
    }

    m_toolbar = new OLToolbar(this, std::move(items));
    window->setToolbar(m_toolbar);
}

void OLToolbarBaseController::deactivateWithWindow(OLWindow* window)
{
    if (window->toolbar() == m_toolbar)
        window->setToolbar(nullptr);
    m_toolbar = nullptr;
}

OLToolbarItem* OLToolbarBaseController::findToolbarItemInToolbarWithIdentifier(const QString& identifier) const
{
    OLToolbarItem* item = m_toolbar ? m_toolbar->item(identifier) : nullptr;
    return item && !item->isItemHidden() ? item : nullptr;
}

void OLToolbarBaseController::forwardClick(const ToolbarSender& sender) const
{
    if (const auto delegate = m_toolbarDelegate.lock())
        delegate->toolbarClicked(sender);
}

} // namespace ol
