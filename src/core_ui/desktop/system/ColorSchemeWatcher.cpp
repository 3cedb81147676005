/*
 * Turns the desktop portal's colour scheme setting into an optional appearance and hands it to the
 * report callback. It asks for the current value once and listens for the change signal, and both
 * paths go through the same conversion. No value is kept between reports.
 */
#include "core_ui/desktop/system/ColorSchemeWatcher.h"

#include "core_ui/desktop/system/SessionBus.h"
#include "foundation/Strings.h"

namespace ol {

namespace {

constexpr auto appearanceGroup = "org.freedesktop.appearance"_L1;
constexpr auto colorSchemeKey = "color-scheme"_L1;

enum class ColorScheme : uint { NoPreference = 0, Dark = 1, Light = 2 };

std::optional<Appearance> toAppearance(QVariant value)
{
    // The answer to Read is wrapped twice, the value in the signal once.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();

    // A value that is no number converts to 0, and like an unlisted number it ends as no
    // preference.
    switch (ColorScheme(value.toUInt())) {
    case ColorScheme::Dark:
        return Appearance::Dark;
    case ColorScheme::Light:
        return Appearance::Light;
    case ColorScheme::NoPreference:
        break;
    }
    return std::nullopt;
}

} // namespace

ColorSchemeWatcher::ColorSchemeWatcher(std::function<void(std::optional<Appearance>)> report, QObject* parent)
    : QObject(parent)
    , m_report(std::move(report))
{
    const BusService portal{u"org.freedesktop.portal.Desktop"_s, u"/org/freedesktop/portal/desktop"_s,
                            u"org.freedesktop.portal.Settings"_s};
    // Subscribed before the read, so that a change made while the answer is under way is not
    // missed.
    portal.subscribe(u"SettingChanged"_s, this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    portal.call(u"Read"_s, {appearanceGroup, colorSchemeKey}, this, [this](const BusReply& reply) {
        if (reply)
            m_report(toAppearance(reply->value(0)));
    });
}

void ColorSchemeWatcher::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // The signal also tells of other settings, which are dropped here.
    if (group == appearanceGroup && key == colorSchemeKey)
        m_report(toAppearance(value.variant()));
}

} // namespace ol
