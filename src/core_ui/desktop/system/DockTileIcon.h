#pragma once

#include <QIcon>
#include <QString>

#include <optional>

namespace ol {

struct DockTile;

/// A dock tile's state as far as it can be seen, so that a flood of progress values redraws little.
struct DockTileMarks {
    QString badge;
    std::optional<int> percent;

    static DockTileMarks of(const DockTile& tile);
    bool isEmpty() const { return badge.isEmpty() && !percent; }
    bool operator==(const DockTileMarks&) const = default;
};

/// `plain` with the badge at its top right and a progress bar along its foot.
QIcon dockTileIcon(const QIcon& plain, const DockTileMarks& marks);

} // namespace ol
