/*
 * Draws a logo in code and writes it, with colours and words, into a set of customization
 * properties, so that no picture file is needed.
 */
#include "sample_host/shell/main_windows/SampleCustomization.h"

#include "core_ui/theme/Theme.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

#include <QPainter>
#include <QPixmap>

namespace ol::sample {

namespace {

constexpr QColor paper(0xFB, 0xF1, 0xDF);
constexpr QColor ink(0x5B, 0x32, 0x14);

/// A picture, as a customer would upload it: a ring and a name.
QIcon logo(const QString& name)
{
    // The size is in logical units: 180 by 32 at scale 2 gives a pixmap of 360 by 64 pixels. With
    // the device pixel ratio set before painting, the painter's coordinates stay logical.
    constexpr QSize size(180, 32);
    constexpr int scale = 2;

    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 5));
    painter.drawEllipse(QRect(4, 6, 20, 20));
    painter.setFont(Theme::font(TypeStyle::Title));
    // The ring ends at 24, or 26.5 with half of its pen of 5, so the name starts clear of it at
    // 36. That leaves 144 of the 180 units, and a longer name is cut off.
    painter.drawText(QRect({36, 0}, size), Qt::AlignVCenter, name);
    painter.end();
    return pixmap;
}

} // namespace

void customizeForSampleCustomer(OLCustomizationProperties& customization)
{
    // Module view models built on `SampleModuleViewModel` observe this property and switch the
    // status to a light ground.
    customization.hasCustomProperties.set(true);
    customization.backgroundColor.set(paper);
    customization.textColor.set(ink);
    customization.customLogoImage.set(logo(u"Oak & Ember"_s));
    customization.title.set(u"Oak & Ember help desk"_s);
    customization.text.set(u"Welcome to the Oak & Ember help desk. We will be with you in a moment."_s);
}

} // namespace ol::sample
