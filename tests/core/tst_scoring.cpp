/*
 * Pins down the quiz: the shape and text of each question, the weight of every answer, the
 * position catalogue, and how a Selection of answer flags becomes four group sums, a four-digit
 * result code and a catalogue index. Selections are built either from bare answer indexes or from
 * the initial answers with chosen answers swapped in. The expected sums show that each group
 * covers three questions in order. The expected codes put group 1 in the units digit and group 4
 * in the thousands.
 */
#include "quiz/PositionCatalogue.h"
#include "quiz/QuizContent.h"
#include "quiz/Scoring.h"

#include <QSet>
#include <QTest>

using namespace quiz;
using AnswerList = QList<int>;

namespace {

// Sets exactly the given flags with no check per question, so a question can end up with no answer
// or with several.
Selection selectionOf(const AnswerList &answers)
{
    Selection selection;
    for (int a : answers)
        selection.set(std::size_t(a));
    return selection;
}

// The initial answers with some questions answered differently, as a user would click them.
Selection initialWith(const AnswerList &choices)
{
    Selection selection = initialSelection();
    for (int a : choices) {
        // Clearing the whole answer range of the question that owns a before setting a keeps
        // exactly one answer per question.
        const auto &q = quiz::questions()[std::size_t(quiz::questionOfAnswer(a))];
        for (int i = 0; i < q.answerCount; ++i)
            selection.reset(std::size_t(q.firstAnswer + i));
        selection.set(std::size_t(a));
    }
    return selection;
}

} // namespace

class tst_Scoring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionnaire_data();
    void questionnaire();
    void answerWeights();
    void catalogueContent();
    void resultTable_data();
    void resultTable();
    void examples_data();
    void examples();
    void irregularFlags_data();
    void irregularFlags();
    void everyOneAnswerPerQuestionCombination();
};

void tst_Scoring::questionnaire_data()
{
    QTest::addColumn<int>("question"); // 1 to 12
    QTest::addColumn<AnswerList>("answers");

    QTest::newRow("question 1") << 1 << AnswerList{0, 1, 2, 3};
    QTest::newRow("question 2") << 2 << AnswerList{4, 5, 6, 7};
    QTest::newRow("question 3") << 3 << AnswerList{8, 9, 10, 11};
    QTest::newRow("question 4") << 4 << AnswerList{12, 13, 14, 15};
    QTest::newRow("question 5") << 5 << AnswerList{16, 17, 18, 19};
    QTest::newRow("question 6") << 6 << AnswerList{20, 21, 22, 23};
    QTest::newRow("question 7") << 7 << AnswerList{24, 25, 26, 27};
    QTest::newRow("question 8") << 8 << AnswerList{28, 29, 30, 31};
    QTest::newRow("question 9") << 9 << AnswerList{32, 33, 34, 35};
    QTest::newRow("question 10") << 10 << AnswerList{36, 37, 38, 39};
    QTest::newRow("question 11") << 11 << AnswerList{40, 41, 42, 43};
    // Question 12 is the only one with two answers, so there are 11 × 4 + 2 = 46 answers, matching
    // the length of the weight list.
    QTest::newRow("question 12") << 12 << AnswerList{44, 45};
}

// Each question begins with its number and owns its answers, top answer first.
void tst_Scoring::questionnaire()
{
    QFETCH(int, question);
    QFETCH(AnswerList, answers);

    // Question numbers in the table are one-based, while questions() and questionText take
    // zero-based indexes.
    const int q = question - 1;
    const auto &shape = quiz::questions()[std::size_t(q)];
    QCOMPARE(shape.firstAnswer, answers.first());
    QCOMPARE(shape.answerCount, int(answers.size()));
    const QString prefix = QString::number(question) + QStringLiteral(". ");
    const QString text = quiz::questionText(q);
    QVERIFY2(text.startsWith(prefix), qPrintable(text));
    // Requires more than ten characters after the "N. " prefix, so a text that is only its number
    // fails.
    QVERIFY(text.size() > prefix.size() + 10);
    for (int a : answers) {
        QVERIFY(!quiz::answerText(a).isEmpty());
        QCOMPARE(quiz::questionOfAnswer(a), q);
    }
}

void tst_Scoring::answerWeights()
{
    // Each four-answer question weighs its answers 1 to 4, except question 7 (indexes 24 to 27: 2,
    // 3, 4, 4), which has no 1 and two 4s. That is why group 3 cannot go below 4, and why answers
    // 26 and 27 both give the top total. Question 12 weighs 4 and 1.
    const QList<qint16> expected{4, 3, 2, 1, 1, 3, 2, 4, 1, 3, 2, 4, 3, 2, 4, 1,
                                 3, 4, 1, 2, 3, 1, 2, 4, 2, 3, 4, 4, 3, 1, 2, 4,
                                 2, 4, 3, 1, 3, 2, 1, 4, 2, 3, 1, 4, 4, 1};
    QCOMPARE(QList<qint16>(quiz::AnswerWeight.begin(), quiz::AnswerWeight.end()), expected);
}

void tst_Scoring::catalogueContent()
{
    QString previousKey;
    QSet<QString> interpretations;
    // Keys must rise strictly through the catalogue, so a duplicate key fails just as an
    // out-of-order key does.
    for (const auto &position : quiz::PositionCatalogue) {
        const QString key = position.imageKey.toString();
        QVERIFY2(previousKey < key, "picture keys must be in alphabetical order");
        QVERIFY(key.endsWith(QStringLiteral(".jpg")));
        QCOMPARE(key, key.toLower());
        QVERIFY(!key.contains(u' '));
        previousKey = key;

        const QString text = QString::fromUtf8(position.interpretation);
        QVERIFY(!text.trimmed().isEmpty());
        interpretations.insert(text);
    }
    // Counting distinct interpretations against PositionCount catches two positions that share a
    // text.
    QCOMPARE(interpretations.size(), quiz::PositionCount);
}

void tst_Scoring::resultTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    // Each code has one digit of 1 or 2 per group, group 4 first. The index is where the row sits
    // in the catalogue, which follows alphabetical key order: birdinhand.jpg is 0 and
    // runningman.jpg is 7.
    const struct
    {
        int code, index;
        const char *name, *key;
    } rows[] = {
        {1111, 12, "The Colon", "thecolon.jpg"},
        {1112, 3, "Excalibur", "excalibur.jpg"},
        {1121, 15, "Toboggan", "toboggan.jpg"},
        {1122, 13, "The Seatbelt", "theseatbelt.jpg"},
        {1211, 5, "Paper Dolls", "paperdolls.jpg"},
        {1212, 6, "Pinching Koala and Tree", "pinchingkoalaandtree.jpg"},
        {1221, 8, "Tandem Cycle", "tandemcycle.jpg"},
        {1222, 0, "Bird In Hand", "birdinhand.jpg"},
        {2111, 10, "The Bubble Blower", "thebubbleblower.jpg"},
        {2112, 9, "Tetherball", "tetherball.jpg"},
        {2121, 4, "Fireman's Carry", "firemanscarry.jpg"},
        {2122, 11, "The Cliffhanger", "thecliffhanger.jpg"},
        {2211, 2, "Dormimos", "dormimos.jpg"},
        {2212, 1, "Classic Spoons", "classicspoons.jpg"},
        {2221, 14, "The Springloader", "thespringloader.jpg"},
        {2222, 7, "Running Man", "runningman.jpg"},
    };
    // Each row is named by its code, for example "2121".
    for (const auto &row : rows)
        QTest::addRow("%d", row.code)
            << row.code << row.index << QString::fromUtf8(row.name) << QString::fromUtf8(row.key);
}

// Every code of ones and twos names exactly one row, and that row names the code back.
void tst_Scoring::resultTable()
{
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, key);

    // Checks both directions: the code maps to the index, and the row at that index carries the
    // same code, name and key.
    QCOMPARE(quiz::positionIndexForCode(code), std::optional<int>(index));
    const auto &row = quiz::PositionCatalogue[std::size_t(index)];
    QCOMPARE(row.resultCode, code);
    QCOMPARE(QString::fromUtf8(row.name), name);
    QCOMPARE(row.imageKey.toString(), key);

    // A zero or a three anywhere in the code names nothing.
    for (int place = 1; place <= 1000; place *= 10) {
        // This isolates one digit. For 2121 at place 10 the digit is 2, so the two probes are 2101
        // and 2131.
        const int digit = code / place % 10;
        QVERIFY(!quiz::positionIndexForCode(code - digit * place).has_value());
        QVERIFY(!quiz::positionIndexForCode(code + (3 - digit) * place).has_value());
    }
}

void tst_Scoring::examples_data()
{
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QList<int>>("sums");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");

    // The initial sums 6, 9, 7 and 9 give digits 1, 2, 1 and 2 for groups 1 to 4 (8 and below give
    // 1, 9 and above give 2). Written from group 4 down, that is 2121.
    QTest::newRow("initial answers") << initialSelection() << QList<int>{6, 9, 7, 9} << 2121
                                     << QStringLiteral("Fireman's Carry");
    QTest::newRow("lowest weights")
        << selectionOf({3, 4, 8, 15, 18, 21, 24, 29, 35, 38, 42, 45}) << QList<int>{3, 3, 4, 3}
        << 1111 << QStringLiteral("The Colon");
    QTest::newRow("highest weights, answer 26")
        << selectionOf({0, 7, 11, 14, 17, 23, 26, 31, 33, 39, 43, 44}) << QList<int>{12, 12, 12, 12}
        << 2222 << QStringLiteral("Running Man");
    QTest::newRow("highest weights, answer 27")
        << selectionOf({0, 7, 11, 14, 17, 23, 27, 31, 33, 39, 43, 44}) << QList<int>{12, 12, 12, 12}
        << 2222 << QStringLiteral("Running Man");
    // Answer 9 (weight 3) raises group 1 from 6 to 8, which still gives 1. In the next row, answer
    // 11 (weight 4) reaches 9 and turns the units digit to 2.
    QTest::newRow("group 1 totals 8")
        << initialWith({9}) << QList<int>{8, 9, 7, 9} << 2121 << QStringLiteral("Fireman's Carry");
    QTest::newRow("group 1 totals 9")
        << initialWith({11}) << QList<int>{9, 9, 7, 9} << 2122 << QStringLiteral("The Cliffhanger");
    // Answer 45 weighs 1 against answer 44's 4, so group 4 drops from 9 to 6 and the thousands
    // digit becomes 1.
    QTest::newRow("question 12 answered no")
        << initialWith({45}) << QList<int>{6, 9, 7, 6} << 1121 << QStringLiteral("Toboggan");
    QTest::newRow("group 2 totals 8") << initialWith({13}) << QList<int>{6, 8, 7, 9} << 2111
                                      << QStringLiteral("The Bubble Blower");
    QTest::newRow("group 3 totals 9") << initialWith({33}) << QList<int>{6, 9, 9, 9} << 2221
                                      << QStringLiteral("The Springloader");
    // Answers 29 and 35 each weigh 1. Together with question 7's lowest weight of 2, group 3
    // reaches 4 and still gives digit 1.
    QTest::newRow("group 3 at its floor of 4") << initialWith({29, 35}) << QList<int>{6, 9, 4, 9}
                                               << 2121 << QStringLiteral("Fireman's Carry");
}

void tst_Scoring::examples()
{
    QFETCH(Selection, selection);
    QFETCH(QList<int>, sums);
    QFETCH(int, code);
    QFETCH(QString, name);

    // The sums are copied into a QList so they can be compared with the expected column.
    const auto actualSums = groupSums(selection);
    QCOMPARE(QList<int>(actualSums.begin(), actualSums.end()), sums);
    QCOMPARE(resultCode(selection), code);
    const auto index = positionIndexFor(selection);
    QVERIFY(index.has_value());
    QCOMPARE(quiz::positionName(*index), name);
}

// Flag sets the window never produces: the range is summed, the questions are not consulted.
void tst_Scoring::irregularFlags_data()
{
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QList<int>>("sums");
    QTest::addColumn<int>("code");

    // With no flags set, or all flags set, every group total falls outside the coded range, so
    // every digit and the whole code are 0. With all flags set, group 1 sums its full range, for
    // example 4+3+2+1+1+3+2+4+1+3+2+4 = 30.
    QTest::newRow("nothing chosen") << Selection() << QList<int>{0, 0, 0, 0} << 0;
    QTest::newRow("everything chosen") << Selection().set() << QList<int>{30, 30, 33, 25} << 0;
    // With question 1 empty, group 1 sums only 2 and its digit becomes 0, giving 2120. The next
    // row swaps answer 8 for answer 10 to reach 3, which still gives 1.
    QTest::newRow("question 1 left empty")
        << selectionOf({4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}) << QList<int>{2, 9, 7, 9}
        << 2120;
    QTest::newRow("group 1 totals 3 with question 1 empty")
        << selectionOf({4, 10, 12, 16, 20, 24, 28, 32, 36, 40, 44}) << QList<int>{3, 9, 7, 9}
        << 2121;
    QTest::newRow("two answers in question 1")
        << (initialSelection() | selectionOf({1})) << QList<int>{9, 9, 7, 9} << 2122;
    QTest::newRow("group 3 totals 3 with question 7 empty")
        << selectionOf({0, 4, 8, 12, 16, 20, 29, 32, 36, 40, 44}) << QList<int>{6, 9, 3, 9} << 2021;
    // Both answers of question 12 plus answer 39 (weight 4) push group 4 from 9 to 14. That gives
    // 0 in the thousands place, so the code reads 121.
    QTest::newRow("group 4 over 12 with both answers of question 12")
        << (initialSelection() | selectionOf({45, 39})) << QList<int>{6, 9, 7, 14} << 121;
}

void tst_Scoring::irregularFlags()
{
    QFETCH(Selection, selection);
    QFETCH(QList<int>, sums);
    QFETCH(int, code);

    const auto actualSums = groupSums(selection);
    QCOMPARE(QList<int>(actualSums.begin(), actualSums.end()), sums);
    QCOMPARE(resultCode(selection), code);
    // positionIndexFor must find a position exactly when positionIndexForCode finds one for the
    // same code.
    QCOMPARE(positionIndexFor(selection).has_value(), quiz::positionIndexForCode(code).has_value());
}

// 4^11 x 2 ways to answer the quiz: each lands on one of the sixteen positions, and each
// position is reached.
void tst_Scoring::everyOneAnswerPerQuestionCombination()
{
    // choice works as an odometer: each question's digit counts up to its answerCount, then
    // carries into the next question.
    std::array<int, quiz::QuestionCount> choice{};
    QSet<int> reached;
    qint64 combinations = 0;
    for (;;) {
        Selection selection;
        for (int q = 0; q < quiz::QuestionCount; ++q)
            selection.set(std::size_t(quiz::questions()[std::size_t(q)].firstAnswer +
                                      choice[std::size_t(q)]));
        const auto index = positionIndexFor(selection);
        // QFAIL ends the test at the first combination that lands on no position, and reports its
        // code.
        if (!index) {
            QFAIL(qPrintable(QStringLiteral("no position for code %1").arg(resultCode(selection))));
        }
        reached.insert(*index);
        ++combinations;

        int q = 0;
        while (q < quiz::QuestionCount) {
            auto &c = choice[std::size_t(q)];
            if (++c < quiz::questions()[std::size_t(q)].answerCount)
                break;
            c = 0;
            ++q;
        }
        // The carry runs past the last question only after every combination has been visited.
        if (q == quiz::QuestionCount)
            break;
    }
    // 4^11 × 2 = 2^23 = 8,388,608 combinations.
    QCOMPARE(combinations, qint64(1) << 23);
    // Every catalogue position must be reached by at least one combination.
    QCOMPARE(reached.size(), quiz::PositionCount);
}

QTEST_APPLESS_MAIN(tst_Scoring)
#include "tst_scoring.moc"
