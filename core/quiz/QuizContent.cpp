#include "quiz/QuizContent.h"

#include <QCoreApplication>

namespace quiz {

const std::array<qint16, AnswerCount> AnswerWeight{
    4, 3, 2, 1, //
    1, 3, 2, 4, //
    1, 3, 2, 4, //
    3, 2, 4, 1, //
    3, 4, 1, 2, //
    3, 1, 2, 4, //
    2, 3, 4, 4, //
    3, 1, 2, 4, //
    2, 4, 3, 1, //
    3, 2, 1, 4, //
    2, 3, 1, 4, //
    4, 1,
};

namespace {

constexpr std::array<Question, QuestionCount> Questions{{
    {QT_TRANSLATE_NOOP("Quiz", "1. Which texture do you most love to touch?"), 0, 4},
    {QT_TRANSLATE_NOOP("Quiz", "2. How do you like your trousers or skirts to fit?"), 4, 4},
    {QT_TRANSLATE_NOOP("Quiz", "3. Which animal with a pouch is your favourite?"), 8, 4},
    {QT_TRANSLATE_NOOP("Quiz", "4. What is your idea of the perfect fairground attraction?"), 12,
     4},
    {QT_TRANSLATE_NOOP("Quiz", "5. Which kind of people make you most uneasy?"), 16, 4},
    {QT_TRANSLATE_NOOP("Quiz", "6. Do you own the gear for your favourite pastime?"), 20, 4},
    {QT_TRANSLATE_NOOP("Quiz", "7. What is your history at the dentist?"), 24, 4},
    {QT_TRANSLATE_NOOP("Quiz", "8. What is your favourite way of getting wet?"), 28, 4},
    {QT_TRANSLATE_NOOP("Quiz", "9. Which food can you never resist?"), 32, 4},
    {QT_TRANSLATE_NOOP("Quiz", "10. You have an evening to yourself. What do you do?"), 36, 4},
    {QT_TRANSLATE_NOOP("Quiz", "11. How did you dance your very first slow dance?"), 40, 4},
    {QT_TRANSLATE_NOOP("Quiz", "12. Do you like the smell of fresh spray paint?"), 44, 2},
}};

constexpr std::array<const char *, AnswerCount> Answers{
    // 1
    QT_TRANSLATE_NOOP("Quiz", "The soft fur of a puppy or a kitten"),
    QT_TRANSLATE_NOOP("Quiz", "A metal key held until it is warm"),
    QT_TRANSLATE_NOOP("Quiz", "Pavement warmed by the afternoon sun"),
    QT_TRANSLATE_NOOP("Quiz", "A stick of chalk"),
    // 2
    QT_TRANSLATE_NOOP("Quiz", "Roomy around the thighs"),
    QT_TRANSLATE_NOOP("Quiz", "A wrap style that opens at the side"),
    QT_TRANSLATE_NOOP("Quiz", "Cut off short, or long legs rolled up"),
    QT_TRANSLATE_NOOP("Quiz", "Baggy and wide all the way down"),
    // 3
    QT_TRANSLATE_NOOP("Quiz", "The kangaroo"),
    QT_TRANSLATE_NOOP("Quiz", "The sugar glider"),
    QT_TRANSLATE_NOOP("Quiz", "The opossum"),
    QT_TRANSLATE_NOOP("Quiz", "The hamster, with its stuffed cheek pouches"),
    // 4
    QT_TRANSLATE_NOOP("Quiz", "Anything that spins, like the big wheel"),
    QT_TRANSLATE_NOOP("Quiz", "The water-pistol race"),
    QT_TRANSLATE_NOOP("Quiz", "Coins raining down from the sky"),
    QT_TRANSLATE_NOOP("Quiz", "A cowboy lasso show"),
    // 5
    QT_TRANSLATE_NOOP("Quiz", "People who walk with stiff, rigid arms"),
    QT_TRANSLATE_NOOP("Quiz", "Clowns with more make-up under their masks"),
    QT_TRANSLATE_NOOP("Quiz", "People who hang up wind chimes"),
    QT_TRANSLATE_NOOP("Quiz", "People whose hugs go on a little too long"),
    // 6
    QT_TRANSLATE_NOOP("Quiz", "Yes, I bought it second-hand"),
    QT_TRANSLATE_NOOP("Quiz", "No, I rent it, and I rarely go out anyway"),
    QT_TRANSLATE_NOOP("Quiz", "Yes, it is somewhere in the garage"),
    QT_TRANSLATE_NOOP("Quiz", "Yes, two complete sets"),
    // 7
    QT_TRANSLATE_NOOP("Quiz", "I have a few fillings"),
    QT_TRANSLATE_NOOP("Quiz", "Only the changes that nature made"),
    QT_TRANSLATE_NOOP("Quiz", "I fib to the dentist about flossing"),
    QT_TRANSLATE_NOOP("Quiz", "I wear false teeth"),
    // 8
    QT_TRANSLATE_NOOP("Quiz", "A dip in the sea or a swimming pool"),
    QT_TRANSLATE_NOOP("Quiz", "A long soak in the tub"),
    QT_TRANSLATE_NOOP("Quiz", "A garden hose on a sunny day"),
    QT_TRANSLATE_NOOP("Quiz", "Getting splashed at an aquarium show"),
    // 9
    QT_TRANSLATE_NOOP("Quiz", "Sweets, chocolate and ice cream"),
    QT_TRANSLATE_NOOP("Quiz", "Cheese"),
    QT_TRANSLATE_NOOP("Quiz", "Anything fried and oily"),
    QT_TRANSLATE_NOOP("Quiz", "Whatever happens to be within reach"),
    // 10
    QT_TRANSLATE_NOOP("Quiz", "Eat a quick dinner on my own"),
    QT_TRANSLATE_NOOP("Quiz", "Have drinks with someone I have just met"),
    QT_TRANSLATE_NOOP("Quiz", "Stay in and try out a new way of shaving"),
    QT_TRANSLATE_NOOP("Quiz", "Go to the cinema alone and talk back to the screen"),
    // 11
    QT_TRANSLATE_NOOP("Quiz", "Touching only at the shoulders, keeping a gap"),
    QT_TRANSLATE_NOOP("Quiz", "Swaying on my own, gazing at the ceiling"),
    QT_TRANSLATE_NOOP("Quiz", "Kneading my partner like dough"),
    QT_TRANSLATE_NOOP("Quiz", "Bouncing off the beat, eyes anywhere else"),
    // 12
    QT_TRANSLATE_NOOP("Quiz", "Yes"),
    QT_TRANSLATE_NOOP("Quiz", "No"),
};

} // namespace

const std::array<Question, QuestionCount> &questions()
{
    return Questions;
}

QString questionText(int questionIndex)
{
    if (questionIndex < 0 || questionIndex >= QuestionCount)
        return {};
    return QCoreApplication::translate("Quiz", Questions[std::size_t(questionIndex)].text);
}

QString answerText(int answerIndex)
{
    if (answerIndex < 0 || answerIndex >= AnswerCount)
        return {};
    return QCoreApplication::translate("Quiz", Answers[std::size_t(answerIndex)]);
}

int questionOfAnswer(int answerIndex)
{
    for (int q = QuestionCount - 1; q >= 0; --q) {
        if (answerIndex >= Questions[std::size_t(q)].firstAnswer)
            return q;
    }
    return 0;
}

} // namespace quiz
