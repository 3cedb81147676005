/*
 * Lets GoogleTest print Qt values as text; the overloads sit in Qt's namespace, where
 * argument-dependent lookup finds them.
 */
#pragma once

#include <QDebug>
#include <QRect>
#include <QUrl>

#include <ostream>

// Makes Qt's values readable in a failure message.
QT_BEGIN_NAMESPACE

template <typename T>
requires std::disjunction_v<std::is_same<T, QUrl>, std::is_same<T, QPoint>, std::is_same<T, QPointF>,
                            std::is_same<T, QSize>, std::is_same<T, QSizeF>, std::is_same<T, QRect>,
                            std::is_same<T, QRectF>>
    std::ostream& operator<<(std::ostream& stream, const T& value)
{
    return stream << qUtf8Printable(QDebug::toString(value));
}

// Otherwise GoogleTest would treat a QString as a container and print it character by character.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << qUtf8Printable(text) << '"';
}

QT_END_NAMESPACE
