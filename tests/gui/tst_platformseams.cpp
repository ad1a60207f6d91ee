/*
 * Drives the real message boxes and save dialog behind the seams that platform::installSeams puts
 * in place. Each test arms a zero-delay timer before calling the seam; the seam blocks in a modal
 * loop, inside which the timer fires, finds the open window through activeModalWidget, checks what
 * the user would see and presses a key to close it. The seam's return value is then compared with
 * the expected answer, and an inspected flag shows the checks ran. saveDialog reinstalls the seams
 * for each row, with or without a portable settings file.
 */
#include "platform/PlatformSeams.h"
#include "seams/Seams.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using seams::Message;
using seams::MessageAnswer;
using seams::MessageButtons;
using seams::MessageIcon;

// Lets Message be a column of the test data.
Q_DECLARE_METATYPE(Message)

// The real message boxes, as the user sees them.
class tst_PlatformSeams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qunsetenv("NESTPOSE_TEST_MESSAGE_LOG");
        platform::installSeams();
    }
    // Puts the default seams back after the last test.
    void cleanupTestCase() { seams::restoreDefaults(); }

    void messageBox_data();
    void messageBox();
    void saveDialog_data();
    void saveDialog();
};

void tst_PlatformSeams::messageBox_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<int>("icon");
    // Buttons and presses are stored as ints of QMessageBox::StandardButton and Qt::Key and cast
    // back where used.
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("press");
    QTest::addColumn<MessageAnswer>("answer");

    // The text uses a carriage return, which the box is expected to show as the newline in
    // questionShown.
    const Message question{QStringLiteral("There maybe an update to this software available\r"
                                          "Do you want to check for an update?"),
                           MessageIcon::Information, MessageButtons::YesNo};
    const QString questionShown =
        QStringLiteral("There maybe an update to this software available\n"
                       "Do you want to check for an update?");
    const QList<int> yesNo{QMessageBox::Yes, QMessageBox::No};

    // Enter takes the default button, Yes.
    QTest::newRow("question, Enter takes Yes")
        << question << questionShown << int(QMessageBox::Information) << yesNo
        << int(QMessageBox::Yes) << int(Qt::Key_Return) << MessageAnswer::Yes;
    // With Yes and No buttons, Esc is expected to answer No.
    QTest::newRow("question, Esc takes No")
        << question << questionShown << int(QMessageBox::Information) << yesNo
        << int(QMessageBox::Yes) << int(Qt::Key_Escape) << MessageAnswer::No;
    QTest::newRow("critical") << Message{QStringLiteral("Email Address Cannot Contain Space"),
                                         MessageIcon::Critical, MessageButtons::Ok}
                              << QStringLiteral("Email Address Cannot Contain Space")
                              << int(QMessageBox::Critical) << QList<int>{QMessageBox::Ok}
                              << int(QMessageBox::Ok) << int(Qt::Key_Return) << MessageAnswer::Ok;
    // With a single Ok button even Esc is expected to answer Ok.
    QTest::newRow("information") << Message{QStringLiteral("Application is already running"),
                                            MessageIcon::Information, MessageButtons::Ok}
                                 << QStringLiteral("Application is already running")
                                 << int(QMessageBox::Information) << QList<int>{QMessageBox::Ok}
                                 << int(QMessageBox::Ok) << int(Qt::Key_Escape)
                                 << MessageAnswer::Ok;
}

void tst_PlatformSeams::messageBox()
{
    QFETCH(Message, message);
    QFETCH(QString, shownText);
    QFETCH(int, icon);
    QFETCH(QList<int>, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, press);
    QFETCH(MessageAnswer, answer);

    bool inspected = false;
    // The timer can fire only once showMessage's modal loop runs, so the box is open when the
    // lambda looks for it.
    QTimer::singleShot(0, [&] {
        // QPointer turns null if the box is deleted, so the guard below never touches a deleted
        // box.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // A failed check below must not leave the test waiting on an open box.
        auto closeAnyway = qScopeGuard([&] {
            if (box && box->isVisible())
                box->done(QMessageBox::Cancel);
        });
        QCOMPARE(box->windowTitle(), QStringLiteral("Vela Nestpose"));
        QCOMPARE(box->text(), shownText);
        QCOMPARE(int(box->icon()), icon);
        QList<int> shown;
        for (QAbstractButton *button : box->buttons())
            shown << int(box->standardButton(button));
        // Both lists are sorted, so the order in which the style lays out the buttons doesn't
        // matter.
        std::sort(shown.begin(), shown.end());
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(shown, buttons);
        QCOMPARE(int(box->standardButton(box->defaultButton())), defaultButton);
        // Set before the key press, because the press closes the box and ends showMessage's loop.
        inspected = true;
        QTest::keyClick(box, Qt::Key(press));
    });
    QCOMPARE(seams::showMessage(message), answer);
    // Without this flag a box closed some other way could still give the expected answer and pass.
    QVERIFY(inspected);
}

void tst_PlatformSeams::saveDialog_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("chosen");

    // The name box already holds the suggested name, so Enter alone saves it; a name typed without
    // a suffix is expected to get .png.
    QTest::newRow("suggested name")
        << false << QString() << int(Qt::Key_Return) << QStringLiteral("Fireman's Carry.png");
    QTest::newRow("typed without a suffix") << false << QStringLiteral("for Sam")
                                            << int(Qt::Key_Return) << QStringLiteral("for Sam.png");
    // An empty chosen stands for a cancelled dialog, which returns an empty path.
    QTest::newRow("Esc cancels") << false << QString() << int(Qt::Key_Escape) << QString();
    QTest::newRow("portable: Qt's own dialog")
        << true << QStringLiteral("for Sam") << int(Qt::Key_Return)
        << QStringLiteral("for Sam.png");
}

// The real save dialog opens in the suggested folder with the suggested name. A portable
// program keeps its settings in its own file and always asks with Qt's own dialog, which
// keeps no record of the files saved beyond the history that the program puts back.
void tst_PlatformSeams::saveDialog()
{
    QFETCH(bool, portable);
    QFETCH(QString, typed);
    QFETCH(int, press);
    QFETCH(QString, chosen);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A non-empty ini path makes the seams portable; the other rows pass an empty string.
    const QString portableFile =
        portable ? folder.filePath(QStringLiteral("VelaFreeNestpose.ini")) : QString();
    // Each row starts from the defaults before installing, so one row's portable choice can't
    // carry into the next.
    seams::restoreDefaults();
    platform::installSeams(portableFile);
    // settingsLocation reports the ini file when portable and an empty string otherwise.
    QCOMPARE(seams::settingsLocation(), portableFile);
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        QPointer<QFileDialog> dialog =
            qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto closeAnyway = qScopeGuard([&] {
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Only the portable row asks for Qt's own dialog.
        QCOMPARE(dialog->testOption(QFileDialog::DontUseNativeDialog), portable);
        // The folder comes from the suggested path, compared as absolute paths.
        QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("PNG pictures (*.png)")});
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Fireman's Carry.png"));
        if (!typed.isEmpty())
            name->setText(typed);
        inspected = true;
        QTest::keyClick(name, Qt::Key(press));
    });
    const QString path =
        seams::chooseSaveFileName(folder.filePath(QStringLiteral("Fireman's Carry.png")),
                                  QStringLiteral("PNG pictures (*.png)"));
    QVERIFY(inspected);
    // A chosen name lies in the temporary folder: typing for Sam gives that folder's for Sam.png.
    QCOMPARE(path, chosen.isEmpty() ? QString() : folder.filePath(chosen));
}

QTEST_MAIN(tst_PlatformSeams)
#include "tst_platformseams.moc"
