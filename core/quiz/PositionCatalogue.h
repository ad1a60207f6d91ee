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
    const char *name; // in English; positionName() gives it in the user's language
    int resultCode;
    QStringView imageKey;       // the picture's file name
    const char *interpretation; // in English, as the name
};

constexpr int PositionCount = 16;
extern const std::array<Position, PositionCount> PositionCatalogue;

// A position's name and interpretation in the user's language; empty outside 0 to 15.
QString positionName(int positionIndex);
QString positionInterpretation(int positionIndex);

// The row whose result code is code, if any.
std::optional<int> positionIndexForCode(int code);

} // namespace quiz
