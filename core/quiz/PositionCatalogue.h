#pragma once

// The sixteen couple sleeping positions, in the alphabetical order of their
// picture keys.

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace quiz {

struct Position
{
    QStringView name;
    int resultCode;
    QStringView imageKey; // the picture's file name
    QStringView interpretation;
};

constexpr int PositionCount = 16;
extern const std::array<Position, PositionCount> PositionCatalogue;

// The row whose result code is code, if any.
std::optional<int> positionIndexForCode(int code);

} // namespace quiz
