#pragma once

#include <QString>

namespace common {

// Removes leading and trailing space characters (code 32) only; tabs and line
// breaks stay.
QString TrimSpaces(const QString &text);

} // namespace common
