#pragma once

// The questionnaire: twelve questions, forty-six answers and their weights.
// Answer indexes run through the whole quiz in question order, top answer first.

#include <QString>

#include <array>

namespace quiz {

constexpr int QuestionCount = 12;
constexpr int AnswerCount = 46;

struct Question
{
    const char *text; // "1. ..." to "12. ...", in English
    int firstAnswer;  // answer index of the top answer
    int answerCount;  // 4, or 2 for the last question
};

// The weight each answer adds to its scoring group, 1 to 4.
extern const std::array<qint16, AnswerCount> AnswerWeight;

const std::array<Question, QuestionCount> &questions();
// A question's and an answer's text in the user's language; empty outside the quiz.
QString questionText(int questionIndex);
QString answerText(int answerIndex);
// The question (0 to 11) an answer belongs to.
int questionOfAnswer(int answerIndex);

// Three consecutive questions scored together; group 1 gives the units digit.
struct ScoringGroup
{
    int firstAnswer;
    int lastAnswer;
    int lowestSumForDigitOne; // the smallest sum that still gives digit 1
};
constexpr std::array<ScoringGroup, 4> ScoringGroups{{
    {0, 11, 3},
    {12, 23, 3},
    {24, 35, 4}, // no answer of question 7 weighs 1
    {36, 45, 3},
}};

} // namespace quiz
