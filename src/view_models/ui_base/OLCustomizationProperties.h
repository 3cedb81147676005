#pragma once

#include "foundation/Observable.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <optional>

namespace ol {

/// The colours, logo and texts that a customer has given a module. As made, it customises nothing.
class OLCustomizationProperties {
public:
    virtual ~OLCustomizationProperties() = default;

    /// Names the logo that stands in while the customer has none.
    void setStandardLogoImage(const QIcon& image) { m_standardLogoImage.set(image); }

    /// The customer's logo, else the standard one. Can be observed.
    QIcon logoImage() const
    {
        return customLogoImage.get().isNull() ? m_standardLogoImage.get() : customLogoImage.get();
    }

    Observable<bool> hasCustomProperties;
    /// Absent: the theme's colour.
    Observable<std::optional<QColor>> backgroundColor;
    Observable<std::optional<QColor>> textColor;
    Observable<QIcon> customLogoImage;
    /// Absent: the edition's own title and welcome text.
    Observable<std::optional<QString>> title;
    Observable<std::optional<QString>> text;

private:
    Observable<QIcon> m_standardLogoImage;
};

/// Also serves Promptaid, which is a support module of the same kind.
class OLHelporaCustomizationProperties : public OLCustomizationProperties {
public:
    Observable<bool> isPromptaid;
    /// The customer asks for support by name, and waits in a queue.
    Observable<bool> isServiceQueue;
    Observable<bool> isPromptaidDescriptionShown;
};

class OLKeeperCustomizationProperties : public OLCustomizationProperties {};

class OLMeetgateCustomizationProperties : public OLCustomizationProperties {};

} // namespace ol
