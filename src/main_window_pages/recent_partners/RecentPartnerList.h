#pragma once

#include "core_ui/lists/ListModel.h"
#include "core_ui/lists/OLTableView.h"
#include "view_models/main_window_pages/remote_control/OLMRURemoteControlViewModel.h"

namespace ol {

class AccountPictureCache;
class OLAccountPictureLoaderFactory;

/// What a row says: the name, with its digits grouped if it is only the partner's identifier.
QString recentPartnerText(const OLMRURemoteControlItem& item);

/// The rows of the recent-partner panel, each with a button that deletes it. It never takes the keyboard.
class RecentPartnerList : public OLTableView {
public:
    static constexpr int RowHeight = 26;

    explicit RecentPartnerList(const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory);

    /// In the viewport. Null for a row that cannot be deleted.
    QRect deleteButtonRect(int row) const;

    ListModel<OLMRURemoteControlItem> items;
    /// A row was clicked, and is selected.
    Callback<void()> singleAction;
    Callback<void(const OLMRURemoteControlItem&)> deleteAction;

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}

private:
    class RowDelegate;

    bool isOnDeleteButton(QPoint position) const;

    const std::shared_ptr<AccountPictureCache> m_pictures;
    int m_pressedRow = -1;
};

} // namespace ol
