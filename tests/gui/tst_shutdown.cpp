/*
 * Checks that shutdown::UnloadAllAndEnd runs the closing step of every top-level window and then
 * asks once for the program to end. It does so even when closing steps call it again, open new
 * windows or delete other windows. The local Window adds its name to the case's shared m_closed
 * list when its close event arrives, then runs its optional whileClosing action, which is how the
 * cases nest those calls. Each case gets a fresh SeamFixture from init, and each compares that
 * fixture's ends list with a single 0.
 */
#include "Controls.h"
#include "SeamFixture.h"
#include "forms/frmMain.h"
#include "shutdown/Shutdown.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

// A window that logs its closing step and may do more inside it.
class Window : public QWidget
{
public:
    // The log is held by reference, so the list must outlive the window, and WA_DeleteOnClose
    // makes the window delete itself once closed.
    explicit Window(QString name, QStringList &log) : m_name(std::move(name)), m_log(log)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    std::function<void()> whileClosing;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The name is logged before whileClosing runs, so anything that action closes is logged
        // after this window.
        m_log.append(m_name);
        event->accept();
        if (whileClosing)
            whileClosing();
    }

private:
    QString m_name;
    QStringList &m_log;
};

} // namespace

class tst_Shutdown : public QObject
{
    Q_OBJECT

    QStringList m_closed;
    std::unique_ptr<SeamFixture> m_seams;

    // The window has no parent; closing it or cleanup's deleteAllWindows frees it.
    Window *window(const QString &name) { return new Window(name, m_closed); }

private Q_SLOTS:
    void init()
    {
        m_closed.clear();
        m_seams = std::make_unique<SeamFixture>();
    }
    void cleanup()
    {
        m_seams.reset();
        // Windows closed without being deleted would be closed again by the next case.
        support::deleteAllWindows();
    }

    void closesEveryWindowThenEnds();
    void callFromInsideAClosingStep();
    void windowOpenedByAClosingStep();
    void windowDeletedByAClosingStep();
    void quizWindowAndFarewellScreen();
};

// Shown, hidden and never shown windows alike run their closing step once.
void tst_Shutdown::closesEveryWindowThenEnds()
{
    window(QStringLiteral("shown"))->show();
    Window *hidden = window(QStringLiteral("hidden"));
    hidden->show();
    hidden->hide();
    window(QStringLiteral("never shown"));
    QVERIFY(!seams::endRequested());

    shutdown::UnloadAllAndEnd();

    // Sorted, because the test checks which windows closed and not the order UnloadAllAndEnd
    // closes them in.
    m_closed.sort();
    QCOMPARE(m_closed, (QStringList{QStringLiteral("hidden"), QStringLiteral("never shown"),
                                    QStringLiteral("shown")}));
    // One request to end, with code 0, however many windows closed.
    QCOMPARE(m_seams->ends, QList<int>{0});
    QVERIFY(seams::endRequested());
}

// The farewell screen's closing step calls UnloadAllAndEnd again.
void tst_Shutdown::callFromInsideAClosingStep()
{
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        Window *w = window(name);
        // Every closing step re-enters the shutdown, yet each name must appear once and only one
        // end may be recorded.
        w->whileClosing = [] { shutdown::UnloadAllAndEnd(); };
        w->show();
    }

    shutdown::UnloadAllAndEnd();

    m_closed.sort();
    QCOMPARE(m_closed,
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QCOMPARE(m_seams->ends, QList<int>{0});
}

void tst_Shutdown::windowOpenedByAClosingStep()
{
    Window *first = window(QStringLiteral("first"));
    first->whileClosing = [this] {
        Window *farewell = window(QStringLiteral("opened while closing"));
        farewell->whileClosing = [] { shutdown::UnloadAllAndEnd(); };
        farewell->show();
    };
    first->show();

    shutdown::UnloadAllAndEnd();

    // Not sorted: the window opened inside first's closing step must still be closed, after first.
    QCOMPARE(m_closed,
             (QStringList{QStringLiteral("first"), QStringLiteral("opened while closing")}));
    QCOMPARE(m_seams->ends, QList<int>{0});
}

void tst_Shutdown::windowDeletedByAClosingStep()
{
    QPointer<Window> a = window(QStringLiteral("a"));
    QPointer<Window> b = window(QStringLiteral("b"));
    // Whichever window closes first deletes the other before that one's closing step can run, so
    // the log holds only one name.
    a->whileClosing = [b] { delete b.data(); };
    b->whileClosing = [a] { delete a.data(); };
    a->show();
    b->show();

    shutdown::UnloadAllAndEnd();

    QCOMPARE(m_closed.size(), 1);
    QCOMPARE(m_seams->ends, QList<int>{0});
}

// The real quiz window opens the farewell screen as it closes; that one calls
// UnloadAllAndEnd again as it closes.
void tst_Shutdown::quizWindowAndFarewellScreen()
{
    auto *quiz = new frmMain;
    quiz->show();

    shutdown::UnloadAllAndEnd();
    // Delivers pending deferred deletions, so windows deleted on close are gone before the
    // visibility check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The object name tells which window stayed visible.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(m_seams->ends, QList<int>{0});
}

QTEST_MAIN(tst_Shutdown)
#include "tst_shutdown.moc"
