#pragma once

#include "quiz/QuizContent.h"
#include "quiz/Scoring.h"

#include <QMainWindow>

#include <array>

class ClickableLabel;
class PicturePane;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The quiz window: twelve questions one at a time, then the sleeping position they
// lead to. Pages and questions lie stacked; only the one in front is shown and can
// be reached, while those underneath keep their choices.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);

    // The question in front, 0 to 11; 0 again while the result is in front.
    int questionIndex() const { return intQuestionIndex; }

    // The answers chosen in the option buttons, one flag per answer.
    quiz::Selection chosenAnswers() const;
    // Writes a position's name, picture and interpretation into the result page. Stops
    // after the name when the picture is missing.
    void showPosition(int positionIndex);
    // Scores the chosen answers and shows the position they lead to on the result page.
    // Writes nothing when the answers lead to no position.
    void ComputePosition();

    // The two promotions of the bottom strip, lying on each other.
    enum class Promotion
    {
        CoBrand,
        FullBrand
    };
    // Brings a promotion to the front of the strip.
    void showPromotion(Promotion promotion);
    Promotion promotionInFront() const;

public Q_SLOTS:
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildBanner(QWidget *client);
    void buildQuizPage();
    void buildQuestion(int q);
    // Puts a page, not shown yet, under the others of a stack.
    static void addPage(QStackedWidget *stack, QWidget *page);
    // Builds the first of questions 2 to 12 and the result page not built yet; false
    // when none is left.
    bool buildNextLaterPage();
    // Questions 2 to 12 and the result page, unless they are built already: all at
    // once, or one after another between the events of the window.
    void buildLaterPages();
    void buildLaterPagesInTurns();
    void buildResultPage();
    void buildResultMenu();
    void buildPromotionStrip(QWidget *client);
    void Form_Load();
    void showFirstQuestion();
    void raiseQuestion(int index);

    // The question the Next action takes to be in front, 0 to 11.
    qint16 intQuestionIndex = 0;
    bool m_placed = false;

    // The top banner.
    QFrame *Frame2 = nullptr;
    ClickableLabel *Label61 = nullptr;

    // The pages: the quiz and the result, stacked in one place.
    QStackedWidget *pages = nullptr;

    QFrame *fraName = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label3 = nullptr;
    QStackedWidget *questionStack = nullptr;
    std::array<QGroupBox *, quiz::QuestionCount> fraQ{};
    std::array<QRadioButton *, quiz::AnswerCount> optQ{};
    QPushButton *cmdNext = nullptr;

    QGroupBox *fraResult = nullptr;
    ClickableLabel *Label2 = nullptr;
    QLabel *lblSName = nullptr;
    QLabel *lblCoupleSPositionDesc = nullptr;
    PicturePane *picSPosition = nullptr;
    QPushButton *cmdBack = nullptr;
    // The position on the result page, which its menu takes away.
    int m_positionShown = 0;
    // The result page's own menu and shortcuts: take the result away.
    QMenu *mnuResult = nullptr;
    QAction *mnuCopyResult = nullptr;
    QAction *mnuSaveResult = nullptr;

    // The bottom promotion strip: two promotions lying on each other.
    QFrame *Frame5 = nullptr;
    ClickableLabel *lblCobrand = nullptr;
    ClickableLabel *lblFullBrand = nullptr;

    // Lies below the client area: never seen, reached by Alt+X and the File menu.
    QPushButton *cmdExit = nullptr;

    QMenu *nuFile = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;
    QAction *mnumakemoney = nullptr;
};
