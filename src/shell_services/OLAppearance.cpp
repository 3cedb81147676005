/*
 * Looks up colours and button pictures by name for a host, keeping each picture set once it is
 * found.
 */
#include "shell_services/OLAppearance.h"

#include "core_ui/theme/OLColor.h"

#include <QDir>
#include <QFileInfo>

namespace ol {

OLAppearanceImpl::OLAppearanceImpl(QString bundleRoot)
    : m_bundleRoot(std::move(bundleRoot))
{
}

QColor OLAppearanceImpl::colorWithName(QStringView name) const
{
    return OLColor::colorWithName(name);
}

std::shared_ptr<OLButtonImageSet> OLAppearanceImpl::buttonImageSetWithName(const QString& name,
                                                                           const QString& bundleIdentifier)
{
    QString bundle;
    if (bundleIdentifier != OLUserInterfaceBundleIdentifier) {
        bundle = QDir(m_bundleRoot).filePath(bundleIdentifier);
        // An empty identifier would give the root folder itself, which can exist, so it is refused
        // separately.
        if (bundleIdentifier.isEmpty() || !QFileInfo(bundle).isDir())
            return nullptr;
    }
    // Comes after the bundle check, so an unknown bundle gets null even for a name that is kept.
    if (auto cached = m_cachedButtonImages.value(name))
        return cached;

    auto set = OLButtonImageSet::buttonImageSetWithName(name, bundle);
    // Failures are not kept, so the next request searches and logs again.
    if (set)
        m_cachedButtonImages.insert(name, set);
    else
        qCritical("OLAppearanceImpl: No image found for: '%s'", qUtf8Printable(name));
    return set;
}

} // namespace ol
