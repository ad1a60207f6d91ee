#include "quiz/Scoring.h"

#include "quiz/PositionCatalogue.h"

namespace quiz {

Selection initialSelection()
{
    Selection selection;
    for (const auto &question : quiz::questions())
        selection.set(std::size_t(question.firstAnswer));
    return selection;
}

std::array<int, 4> groupSums(const Selection &selection)
{
    std::array<int, 4> sums{};
    for (std::size_t g = 0; g < quiz::ScoringGroups.size(); ++g) {
        const auto &group = quiz::ScoringGroups[g];
        for (int answer = group.firstAnswer; answer <= group.lastAnswer; ++answer) {
            if (selection.test(std::size_t(answer)))
                sums[g] += quiz::AnswerWeight[std::size_t(answer)];
        }
    }
    return sums;
}

int groupDigit(int group, int sum)
{
    if (group < 0 || group >= int(quiz::ScoringGroups.size()))
        return 0;
    if (sum >= quiz::ScoringGroups[std::size_t(group)].lowestSumForDigitOne && sum <= 8)
        return 1;
    if (sum >= 9 && sum <= 12)
        return 2;
    return 0;
}

int resultCode(const Selection &selection)
{
    const auto sums = groupSums(selection);
    int code = 0;
    for (int g = 3; g >= 0; --g)
        code = code * 10 + groupDigit(g, sums[std::size_t(g)]);
    return code;
}

std::optional<int> positionIndexFor(const Selection &selection)
{
    return quiz::positionIndexForCode(resultCode(selection));
}

} // namespace quiz
