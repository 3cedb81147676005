#pragma once

#include "foundation/Strings.h"

#include <QStringList>

#include <algorithm>
#include <concepts>
#include <string_view>

namespace ol {

/// Replaces %1 to %9 in one pass, so that a placeholder inside an argument stays as it is.
QString fillPlaceholders(const QString& format, const QStringList& arguments);

namespace detail {

QString translate(const char* identifier, const char* english);

consteval int highestPlaceholder(std::string_view text)
{
    int highest = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            highest = std::max(highest, text[i + 1] - '0');
    }
    return highest;
}

/// An identifier that ends in _P2 promises two arguments.
consteval bool suffixMatches(std::string_view identifier, int arguments)
{
    const auto suffix = identifier.substr(identifier.size() - 3);
    return !suffix.starts_with("_P") || suffix[2] < '1' || suffix[2] > '9' || suffix[2] - '0' == arguments;
}

template <typename T>
QString textArgument(const T& argument)
{
    if constexpr (std::integral<T>)
        return QString::number(argument);
    else
        return argument;
}

} // namespace detail

/// A text that a person reads. A host translates it with a QTranslator: the context is "L10nGlobal" and the source
/// text is the identifier.
template <int Arguments = 0>
struct Text {
    const char* identifier;
    const char* english;

    /// The translation, with its placeholders unfilled.
    QString format() const { return detail::translate(identifier, english); }

    operator QString() const requires(Arguments == 0) { return format(); }

    /// Fills in texts or whole numbers.
    template <typename... Args>
    QString operator()(const Args&... args) const requires(sizeof...(Args) == Arguments)
    {
        return fillPlaceholders(format(), {detail::textArgument(args)...});
    }
};

} // namespace ol

/// Defines a text, inside `namespace ol::L10nGlobal`: `OL_TEXT(IDS_WELCOME_P1, "Welcome, %1");`
#define OL_TEXT(identifier, english)                                                                                   \
    static_assert(::ol::detail::suffixMatches(#identifier, ::ol::detail::highestPlaceholder(english)));                \
    inline constexpr ::ol::Text<::ol::detail::highestPlaceholder(english)> identifier                                  \
    {                                                                                                                  \
#identifier, english                                                                                           \
    }
