// How long the quiz window takes to answer the Next button: from the press until the next
// question is drawn, and from the last press until the result is drawn with its picture
// decoded. Each case runs once on a window of its own (QBENCHMARK_ONCE), so no state is
// carried from one measurement to the next. tools/bench-startup prints the numbers.

#include "SeamFixture.h"
#include "forms/frmMain.h"
#include "widgets/PicturePane.h"

#include <QApplication>
#include <QPixmapCache>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

class bench_frmMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<SeamFixture> m_seams;
    std::unique_ptr<frmMain> m_window;

    QPushButton *nextButton() const
    {
        return m_window->findChild<QPushButton *>(QStringLiteral("cmdNext"));
    }
    // Presses Next and lets the window draw what it raised.
    void pressNext()
    {
        nextButton()->click();
        QCoreApplication::processEvents();
    }
    // A window on the screen with the given question (0 to 11) in front.
    void openAt(int question)
    {
        m_window = std::make_unique<frmMain>();
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCoreApplication::processEvents();
        for (int q = 0; q < question; ++q)
            pressNext();
        QCOMPARE(m_window->questionIndex(), question);
    }

private Q_SLOTS:
    void init() { m_seams = std::make_unique<SeamFixture>(); }
    void cleanup()
    {
        m_window.reset();
        m_seams.reset();
    }

    void next_data()
    {
        QTest::addColumn<int>("question");
        for (int q = 0; q < 11; ++q)
            QTest::addRow("question %d to %d", q + 1, q + 2) << q;
    }
    void next()
    {
        QFETCH(int, question);
        openAt(question);
        QBENCHMARK_ONCE
        {
            pressNext();
        }
        QCOMPARE(m_window->questionIndex(), question + 1);
    }

    void result()
    {
        openAt(11);
        // The picture comes from its file, not from a cache that an earlier pass filled.
        QPixmapCache::clear();
        QBENCHMARK_ONCE
        {
            pressNext();
        }
        auto *pages = m_window->findChild<QStackedWidget *>(QStringLiteral("pages"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("fraResult"));
        QVERIFY(
            !m_window->findChild<PicturePane *>(QStringLiteral("picSPosition"))->pixmap().isNull());
    }
};

QTEST_MAIN(bench_frmMain)
#include "bench_frmmain.moc"
