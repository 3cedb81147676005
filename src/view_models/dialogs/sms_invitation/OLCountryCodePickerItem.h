#pragma once

#include <QString>

namespace ol {

struct OLCountryCodePickerItem {
    QString name;
    QString isoCode;     ///< Such as "GB".
    QString countryCode; ///< Such as "+44".

    bool operator==(const OLCountryCodePickerItem&) const = default;
};

} // namespace ol
