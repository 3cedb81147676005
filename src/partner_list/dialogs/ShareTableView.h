#pragma once

#include "core_ui/lists/OLTableView.h"

namespace ol {

/// The accounts that a group is shared with. The second column is drawn as a pop-up, which a click opens
/// without touching the selection; Space, F4 and Alt+Down open that of the current row.
class ShareTableView : public OLTableView {
public:
    static constexpr int permissionColumn = 1;
    static constexpr int permissionColumnWidth = 180;

    ShareTableView();

    /// The position is on the screen, below the row's pop-up.
    Callback<void(int row, const QPoint& position)> openPermissions;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openPermissionsOf(const QModelIndex& index);
};

} // namespace ol
