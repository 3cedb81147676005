/*
 * Collects a button's four pictures, from the catalogue or from a folder, and fills missing states
 * with the normal one.
 */
#include "core_ui/assets/OLButtonImageSet.h"

#include "core_ui/assets/Assets.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace ol {
namespace {

QIcon pictureIn(const QString& bundle, const QString& name, const QIcon& fallback = {})
{
    // Asking `hasIcon` first avoids the warning that `icon` would give for each state that has no
    // picture.
    if (bundle.isEmpty())
        return hasIcon(name) ? icon(name) : fallback;
    const QDir folder(bundle);
    // The order matters: if both forms exist, the SVG is taken.
    for (const QString& suffix : {u".svg"_s, u".png"_s}) {
        if (folder.exists(name + suffix))
            return QIcon(folder.filePath(name + suffix));
    }
    return fallback;
}

} // namespace

std::shared_ptr<OLButtonImageSet> OLButtonImageSet::buttonImageSetWithName(const QString& name, const QString& bundle)
{
    const QIcon normal = pictureIn(bundle, name);
    // The normal picture has no fallback, so a null one means that the set does not exist.
    if (normal.isNull())
        return nullptr;
    return std::make_shared<OLButtonImageSet>(OLButtonImageSet{
        .normal = normal,
        .hover = pictureIn(bundle, name + u"_hover"_s, normal),
        .pressed = pictureIn(bundle, name + u"_pressed"_s, normal),
        .disabled = pictureIn(bundle, name + u"_disabled"_s, normal),
    });
}

} // namespace ol
