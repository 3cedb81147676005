#pragma once

#include <QString>

namespace ol {

using namespace Qt::StringLiterals;

} // namespace ol
