#pragma once

#include "foundation/Observable.h"

#include <QString>

#include <optional>

namespace ol {

/// Holds a password on its way between a masked field and a view model.
class OLPasswordObfuscator {
public:
    /// What may be shown in place of the password: a row of dots that says nothing about its length, or nothing when
    /// there is no password. Reading it in an observer follows `privatePassword`.
    QString publicPassword() const;

    /// Absent until something is typed. Never show it unmasked, and never log it.
    Observable<std::optional<QString>> privatePassword;
};

} // namespace ol
