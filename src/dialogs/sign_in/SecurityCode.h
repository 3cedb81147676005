#pragma once

#include <QString>

#include <algorithm>
#include <chrono>
#include <optional>

namespace ol {

/// How long a two-factor challenge waits for its code.
inline constexpr std::chrono::seconds SecurityCodeTimeout{300};

/// Nothing unless `text` is digits. Authenticator apps show them in groups, so spaces do not count.
inline std::optional<qint32> parseSecurityCode(QString text)
{
    text.removeIf([](QChar character) { return character.isSpace(); });
    bool fits = false;
    const qint32 code = text.toInt(&fits);
    const bool isDigits = std::ranges::all_of(text, [](QChar character) { return character.isDigit(); });
    return fits && isDigits ? std::optional(code) : std::nullopt;
}

} // namespace ol
