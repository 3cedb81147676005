#pragma once

#include <QLocale>
#include <QString>

namespace ol {

/// The locale's short time, without the seconds that some locales put in it.
inline QString meetingTimeFormat()
{
    return QLocale().timeFormat(QLocale::ShortFormat).remove(QStringLiteral(":ss"));
}

} // namespace ol
