#pragma once

// From the chosen answers to a result code and a sleeping position.

#include "quiz/QuizContent.h"

#include <bitset>
#include <optional>

namespace quiz {

// One flag per answer index: true when that answer is chosen.
using Selection = std::bitset<quiz::AnswerCount>;

// The selection of a new quiz: the top answer of every question.
Selection initialSelection();

// The weights of every chosen answer inside each group's range, added up.
// The questions themselves are not consulted.
std::array<int, 4> groupSums(const Selection &selection);

// 1 or 2 for a sum inside the group's ranges, otherwise 0.
int groupDigit(int group, int sum);

// 1000 x digit of group 4 + 100 x digit of group 3 + 10 x digit of group 2 + digit of group 1.
int resultCode(const Selection &selection);

// The catalogue row the selection leads to, or nothing when a digit is 0.
std::optional<int> positionIndexFor(const Selection &selection);

} // namespace quiz
