#pragma once

#include "core_ui/theme/Roles.h"

#include <QDBusVariant>
#include <QObject>

#include <functional>
#include <optional>

namespace ol {

/// Reports the desktop portal's colour scheme when it is known, and whenever it changes.
/// None means that the user has no preference. Without a portal it reports nothing.
class ColorSchemeWatcher : public QObject {
    Q_OBJECT

public:
    ColorSchemeWatcher(std::function<void(std::optional<Appearance>)> report, QObject* parent);

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    std::function<void(std::optional<Appearance>)> m_report;
};

} // namespace ol
