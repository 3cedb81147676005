#pragma once

#include "core_ui/assets/OLButtonImageSet.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <memory>

namespace ol {

/// The bundle identifier of the library's own catalogue.
inline constexpr QStringView OLUserInterfaceBundleIdentifier = u"com.orvalink.OLUserInterface";

/// Lends the library's colours and button pictures to a host.
class OLAppearance {
public:
    virtual ~OLAppearance() = default;

    /// Takes the names of `OLColor`.
    virtual QColor colorWithName(QStringView name) const = 0;

    /// A host's bundle is the resource folder ":/IDENTIFIER". Null if there is no such bundle or set.
    virtual std::shared_ptr<OLButtonImageSet> buttonImageSetWithName(const QString& name,
                                                                     const QString& bundleIdentifier) = 0;
};

class OLAppearanceImpl : public OLAppearance {
public:
    /// Bundles are looked for in `bundleRoot`.
    explicit OLAppearanceImpl(QString bundleRoot = QStringLiteral(":/"));

    QColor colorWithName(QStringView name) const override;

    /// Sets are kept by name alone: the first bundle that has a name answers for all.
    std::shared_ptr<OLButtonImageSet> buttonImageSetWithName(const QString& name,
                                                             const QString& bundleIdentifier) override;

private:
    QString m_bundleRoot;
    QHash<QString, std::shared_ptr<OLButtonImageSet>> m_cachedButtonImages;
};

} // namespace ol
