#pragma once

#include <QIcon>
#include <QString>

#include <memory>

namespace ol {

/// The pictures of a button in each of its states.
struct OLButtonImageSet {
    /// Reads NAME, NAME_hover, NAME_pressed and NAME_disabled (.svg or .png) from `bundle`, a folder or
    /// resource path; an empty `bundle` means our catalogue. A state without a picture of its own
    /// shows the normal one. Null if there is no normal picture.
    static std::shared_ptr<OLButtonImageSet> buttonImageSetWithName(const QString& name, const QString& bundle);

    QIcon normal;
    QIcon hover;
    QIcon pressed;
    QIcon disabled;
};

} // namespace ol
