#pragma once

#include "foundation/OLIDFormatter.h"

namespace ol::sample {

/// The identifier of the computer that the sample host pretends to run on.
inline constexpr quint32 ownIdentifier = 482'915'307;

inline QString ownIdentifierText()
{
    return OLIDFormatter::validateID(QString::number(ownIdentifier));
}

} // namespace ol::sample
