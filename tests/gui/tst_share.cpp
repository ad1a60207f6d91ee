#include "Controls.h"
#include "FullFileSystem.h"
#include "SeamFixture.h"
#include "forms/frmMain.h"
#include "pictures/PositionPictures.h"
#include "platform/PlatformSeams.h"
#include "quiz/PositionCatalogue.h"
#include "result/ResultCard.h"
#include "result/ResultSharing.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int FiremansCarry = 4; // the result of the first answers

QString positionName(int positionIndex)
{
    return quiz::positionName(positionIndex);
}

// The files in a folder, hidden ones included: a half-written file must not hide.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The kinds of picture the save dialog offers: WebP only where its plugin is installed.
QString expectedFilters()
{
    QString filters = u"PNG pictures (*.png);;JPEG pictures (*.jpg *.jpeg);;BMP pictures (*.bmp)"_s;
    if (QImageWriter::supportedImageFormats().contains("webp"))
        filters += u";;WebP pictures (*.webp)"_s;
    return filters;
}

// What a picture file really holds, whatever its name says.
QByteArray formatOf(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

} // namespace

// Taking the result away: the result page's menu and shortcuts, the clipboard, the saved
// card and the card itself.
class tst_Share : public QObject
{
    Q_OBJECT

    QPointer<frmMain> m_window;
    std::unique_ptr<SeamFixture> m_seams;
    QTemporaryDir m_config;
    QString m_pictures;

    template <typename T = QWidget> T *control(const QString &name) const
    {
        return support::control<T>(m_window, name);
    }
    QMenu *resultMenu() const { return control<QMenu>(u"mnuResult"_s); }
    void showResult()
    {
        for (int q = 0; q < quiz::QuestionCount; ++q)
            control<QPushButton>(u"cmdNext"_s)->click();
        QCOMPARE(control<QStackedWidget>(u"pages"_s)->currentWidget(),
                 control<QWidget>(u"fraResult"_s));
    }
    // Clipboard contents that no action of the window puts there.
    void markClipboard() { QGuiApplication::clipboard()->setText(u"untouched"_s); }
    bool clipboardUntouched() const
    {
        return QGuiApplication::clipboard()->text() == u"untouched"_s &&
               !QGuiApplication::clipboard()->mimeData()->hasImage();
    }
    void chooseFromMenu(char accessKey)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(resultMenu()->isVisible());
        QTest::keyClick(resultMenu(), accessKey);
        QTRY_VERIFY(!resultMenu()->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The user's Pictures folder, as the desktop names it.
        QVERIFY(m_config.isValid());
        m_pictures = m_config.filePath(u"My Pictures"_s);
        QFile dirs(m_config.filePath(u"user-dirs.dirs"_s));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + m_pictures.toUtf8() + "\"\n");
        dirs.close();
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    void init()
    {
        m_seams = std::make_unique<SeamFixture>();
#ifdef Q_OS_WIN
        // Windows keeps the Pictures folder as a known folder of the user's, which no
        // variable of a test's can move: the seam points it here instead.
        seams::setPicturesFolder(m_pictures);
#endif
        QDir().mkpath(m_pictures);
        m_window = new frmMain;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        delete m_window;
        support::deleteAllWindows();
        m_seams.reset();
    }

    void contextMenu_data();
    void contextMenu();
    void shortcuts_data();
    void shortcuts();
    void copy();
    void save_data();
    void save();
    void saveCancelled();
    void saveFormats_data();
    void saveFormats();
    void longerNameReplacesOnlyOnYes_data();
    void longerNameReplacesOnlyOnYes();
    void realDialogLeavesOnlyThePicture_data();
    void realDialogLeavesOnlyThePicture();
    void failedWrite_data();
    void failedWrite();
    void safeFileName_data();
    void safeFileName();
    void cardLayout();
};

void tst_Share::contextMenu_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("onResultPage");

    for (const QString &way : {u"right button on the name"_s, u"right button on the picture"_s,
                               u"right button on the page"_s, u"Menu key"_s, u"Shift+F10"_s}) {
        QTest::addRow("result page, %s", qPrintable(way)) << way << true;
        QTest::addRow("quiz page, %s", qPrintable(way)) << way << false;
    }
}

// The menu opens on the result page, by mouse and by keyboard, and nowhere else.
void tst_Share::contextMenu()
{
    QFETCH(QString, way);
    QFETCH(bool, onResultPage);

    if (onResultPage)
        showResult();
    QWidget *page =
        onResultPage ? control<QWidget>(u"fraResult"_s) : control<QWidget>(u"fraName"_s);
    QWidget *target = page;
    if (way == u"right button on the name"_s)
        target = onResultPage ? control<QWidget>(u"lblSName"_s) : control<QWidget>(u"Label1"_s);
    else if (way == u"right button on the picture"_s)
        target = onResultPage ? control<QWidget>(u"picSPosition"_s) : control<QWidget>(u"fraQ_0"_s);

    if (way.startsWith(u"right button"_s)) {
        const QPoint at =
            target == page ? QPoint(20, page->height() - 20) : target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    } else if (way == u"Menu key"_s) {
        // The platform turns the Menu key into a keyboard request for a context menu at
        // the widget with the focus.
        QWidget *focus = QApplication::focusWidget();
        const QPoint at = focus->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QApplication::sendEvent(focus, &event);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    }

    if (!onResultPage) {
        QTest::qWait(50);
        QVERIFY(!resultMenu()->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
        return;
    }
    QTRY_VERIFY(resultMenu()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), resultMenu());
    QStringList texts, keys;
    for (QAction *action : resultMenu()->actions()) {
        texts << action->text();
        keys << action->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(texts, (QStringList{u"&Copy Result"_s, u"&Save Result As Picture..."_s}));
    QCOMPARE(keys, (QStringList{u"Ctrl+C"_s, u"Ctrl+S"_s}));

    // A screen reader finds both items by name.
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(resultMenu());
    QVERIFY(menu);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        names << menu->child(i)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{u"Copy Result"_s, u"Save Result As Picture..."_s}));

    QTest::keyClick(resultMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!resultMenu()->isVisible());
    QVERIFY(m_seams->saveRequests.isEmpty());
}

void tst_Share::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onResultPage");

    QTest::newRow("Ctrl+C, result page") << int(Qt::Key_C) << true;
    QTest::newRow("Ctrl+S, result page") << int(Qt::Key_S) << true;
    QTest::newRow("Ctrl+C, quiz page") << int(Qt::Key_C) << false;
    QTest::newRow("Ctrl+S, quiz page") << int(Qt::Key_S) << false;
}

// Ctrl+C copies and Ctrl+S saves while the result is in front; on the quiz page they
// do nothing, even after a result was shown.
void tst_Share::shortcuts()
{
    QFETCH(int, key);
    QFETCH(bool, onResultPage);

    showResult();
    if (!onResultPage) {
        control<QPushButton>(u"cmdBack"_s)->click();
        control<QPushButton>(u"cmdNext"_s)->click(); // question 2
    }
    markClipboard();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);

    const bool copied = !clipboardUntouched();
    const bool saveAsked = !m_seams->saveRequests.isEmpty();
    QCOMPARE(copied, onResultPage && key == Qt::Key_C);
    QCOMPARE(saveAsked, onResultPage && key == Qt::Key_S);
    if (!onResultPage)
        QCOMPARE(control<QStackedWidget>(u"questionStack"_s)->currentIndex(), 1);
}

// Copy puts the card and the result as text on the clipboard, of the result in front.
void tst_Share::copy()
{
    showResult();
    markClipboard();
    chooseFromMenu('c');
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()), result::drawCard(FiremansCarry));
    QCOMPARE(data->text(), u"Your Couple Sleeping Position is Fireman's Carry: "_s +
                               quiz::positionInterpretation(FiremansCarry));

    // Another result: another card.
    m_window->showPosition(12);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image(), result::drawCard(12));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        u"Your Couple Sleeping Position is The Colon: "_s));
}

void tst_Share::save_data()
{
    QTest::addColumn<bool>("picturesFolder");
    QTest::addColumn<bool>("fileThere");

    QTest::newRow("new file in Pictures") << true << false;
    QTest::newRow("replaces a file") << true << true;
    QTest::newRow("no Pictures folder: home") << false << false;
}

// Save suggests the position's name in the Pictures folder and writes the card there.
void tst_Share::save()
{
    QFETCH(bool, picturesFolder);
    QFETCH(bool, fileThere);

    if (!picturesFolder)
        QVERIFY(QDir(m_pictures).removeRecursively());
    const QString path = m_seams->folder.filePath(u"chosen.png"_s);
    if (fileThere) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(300000, 'x')); // longer than the card
    }
    m_seams->savePath = path;
    showResult();
    chooseFromMenu('s');

    const QString folder = picturesFolder ? m_pictures : QDir::homePath();
    QCOMPARE(
        m_seams->saveRequests,
        (QList<QStringList>{{QDir(folder).filePath(u"Fireman's Carry.png"_s), expectedFilters()}}));
    QVERIFY(m_seams->messages.isEmpty());
    const QImage saved(path, "PNG");
    QCOMPARE(saved.size(), result::cardSize() * 2);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), result::drawCard(FiremansCarry));
    QCOMPARE(filesIn(m_seams->folder.path()), (QStringList{u"chosen.png"_s}));
}

void tst_Share::saveCancelled()
{
    showResult();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_seams->saveRequests.size(), 1);
    QVERIFY(m_seams->messages.isEmpty());
    QVERIFY(filesIn(m_pictures).isEmpty());
}

void tst_Share::saveFormats_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("png") << u"card.png"_s << u"card.png"_s << "png"_ba;
    QTest::newRow("jpg") << u"card.jpg"_s << u"card.jpg"_s << "jpeg"_ba;
    QTest::newRow("jpeg, capitals") << u"Card.JPEG"_s << u"Card.JPEG"_s << "jpeg"_ba;
    QTest::newRow("bmp") << u"card.bmp"_s << u"card.bmp"_s << "bmp"_ba;
    QTest::newRow("no suffix") << u"card"_s << u"card.png"_s << "png"_ba;
    QTest::newRow("a suffix no picture has") << u"card.txt"_s << u"card.txt.png"_s << "png"_ba;
    QTest::newRow("a dot inside the name") << u"Mr. Smith"_s << u"Mr. Smith.png"_s << "png"_ba;
    // Only what follows the last dot is the suffix.
    QTest::newRow("a dot inside the name, and a picture suffix")
        << u"Mr. Smith.png"_s << u"Mr. Smith.png"_s << "png"_ba;
    QTest::newRow("two dots, a suffix in capitals")
        << u"card.v2.JPG"_s << u"card.v2.JPG"_s << "jpeg"_ba;
    QTest::newRow("a dot inside the name, bmp in capitals")
        << u"Mr. Smith.BMP"_s << u"Mr. Smith.BMP"_s << "bmp"_ba;
    QTest::newRow("a picture suffix inside the name")
        << u"card.png.txt"_s << u"card.png.txt.png"_s << "png"_ba;
    QTest::newRow("two dots, no picture suffix") << u"card.v2"_s << u"card.v2.png"_s << "png"_ba;
    QTest::newRow("ends in a dot") << u"card."_s << u"card..png"_s << "png"_ba;
}

// The name decides the format: what the suffix names is what the file holds, at the
// card's full size; a name without a picture suffix gets ".png".
void tst_Share::saveFormats()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);

    m_seams->savePath = m_seams->folder.filePath(typed);
    showResult();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(m_seams->messages.isEmpty());

    QCOMPARE(filesIn(m_seams->folder.path()), QStringList{written});
    const QString path = m_seams->folder.filePath(written);
    QCOMPARE(formatOf(path), format);
    const QImage saved(path, format.constData());
    QCOMPARE(saved.size(), result::cardSize() * 2);
    if (format != "jpeg") {
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), result::drawCard(FiremansCarry));
    }
}

void tst_Share::longerNameReplacesOnlyOnYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes replaces") << true;
    QTest::newRow("No keeps the file") << false;
}

// The dialog asks before replacing the file it was given, not the one with ".png" added:
// that question is asked here.
void tst_Share::longerNameReplacesOnlyOnYes()
{
    QFETCH(bool, yes);

    const QString longer = m_seams->folder.filePath(u"card.png"_s);
    QFile old(longer);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    m_seams->savePath = m_seams->folder.filePath(u"card"_s);
    m_seams->answers.enqueue(yes ? seams::MessageAnswer::Yes : seams::MessageAnswer::No);
    showResult();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(m_seams->messages.size(), 1);
    QCOMPARE(m_seams->messages[0].buttons, seams::MessageButtons::YesNo);
    QCOMPARE(m_seams->messages[0].text,
             QDir::toNativeSeparators(longer) + u" already exists.\rDo you want to replace it?"_s);
    QCOMPARE(formatOf(longer), yes ? "png"_ba : ""_ba);
    QCOMPARE(filesIn(m_seams->folder.path()), QStringList{u"card.png"_s});
}

void tst_Share::realDialogLeavesOnlyThePicture_data()
{
    QTest::addColumn<QVariantMap>("sharedHistory");
    QTest::newRow("no Qt program kept a history") << QVariantMap();
    QTest::newRow("another program's history")
        << QVariantMap{{u"FileDialog/lastVisited"_s, u"file:///srv/elsewhere"_s},
                       {u"FileDialog/viewMode"_s, u"Detail"_s},
                       {u"FileDialog/qtVersion"_s, u"6.4.2"_s}};
}

// Through the real save dialog: typing a name with another suffix saves that kind of
// picture, and Qt's dialog leaves no history of its own in the configuration folder: the
// store Qt programs share is left as it was, or not made at all.
void tst_Share::realDialogLeavesOnlyThePicture()
{
    QFETCH(QVariantMap, sharedHistory);
    // The store every Qt program's file dialog shares: a file in the configuration folder
    // on Linux, a registry key on Windows.
    {
        QSettings store(QSettings::UserScope, u"QtProject"_s);
        store.clear();
        for (auto it = sharedHistory.cbegin(); it != sharedHistory.cend(); ++it)
            store.setValue(it.key(), it.value());
    }
    if (sharedHistory.isEmpty())
        QFile::remove(m_config.filePath(u"QtProject.conf"_s));
    const auto history = [&] {
        QSettings store(QSettings::UserScope, u"QtProject"_s);
        QVariantMap values;
        for (const QString &key : store.allKeys())
            values.insert(key, store.value(key));
        return values;
    };
    const QVariantMap historyBefore = history();
#ifdef Q_OS_WIN
    // There the store is the registry key Software\QtProject, which opening the store
    // makes, to read it too: without a history it is not there at all, before as after.
    const QString software = u"HKEY_CURRENT_USER\\Software"_s;
    if (sharedHistory.isEmpty())
        QSettings(software, QSettings::NativeFormat).remove(u"QtProject"_s);
    const auto storeKeyExists = [&software] {
        return QSettings(software, QSettings::NativeFormat)
            .childGroups()
            .contains(u"QtProject"_s, Qt::CaseInsensitive);
    };
    const bool keyBefore = storeKeyExists();
    QCOMPARE(keyBefore, !sharedHistory.isEmpty());
#endif
    const QStringList configBefore =
        QDir(m_config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    seams::setSaveFileChooser([](const QString &suggestedPath, const QString &filters) {
        return platform::chooseSaveFileName(suggestedPath, filters);
    });
    const QString typed = m_seams->folder.filePath(u"result.jpg"_s);
    bool typedIn = false;
    QString offeredName, offeredFolder, offeredFilters;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || typedIn)
            return;
        typedIn = true;
        offeredFolder = QDir(dialog->directory()).canonicalPath();
        offeredFilters = dialog->nameFilters().join(u";;"_s);
        auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        if (!name) {
            dialog->reject();
            return;
        }
        offeredName = name->text();
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    driver.start(20);
    showResult();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    driver.stop();

    QVERIFY(typedIn);
    // The dialog offered the suggested name in the Pictures folder, as PNG.
    QCOMPARE(offeredName, u"Fireman's Carry.png"_s);
    QCOMPARE(offeredFolder, QDir(m_pictures).canonicalPath());
    QCOMPARE(offeredFilters, expectedFilters());
    QVERIFY(m_seams->messages.isEmpty());
    QCOMPARE(filesIn(m_seams->folder.path()), QStringList{u"result.jpg"_s});
    QCOMPARE(formatOf(typed), "jpeg"_ba);
    QCOMPARE(QImage(typed).size(), result::cardSize() * 2);
    QCOMPARE(
        QDir(m_config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        configBefore);
#ifdef Q_OS_WIN
    QCOMPARE(storeKeyExists(), keyBefore);
#endif
    QCOMPARE(history(), historyBefore);
}

void tst_Share::failedWrite_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("folder that is a file") << u"file"_s;
    QTest::newRow("missing folder") << u"missing"_s;
    QTest::newRow("/proc") << u"proc"_s;
    QTest::newRow("full disk, replacing a file") << u"full"_s;
}

// A card that cannot be written is reported, with the reason, and leaves nothing behind:
// neither a half-written card nor a damaged earlier file.
void tst_Share::failedWrite()
{
    QFETCH(QString, where);

    std::unique_ptr<FullFileSystem> disk;
    QString folder = m_seams->folder.path();
    QString path;
    QByteArray earlier;
    if (where == u"file"_s) {
        QFile file(m_seams->folder.filePath(u"notes"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        path = file.fileName() + u"/Fireman's Carry.png"_s;
    } else if (where == u"missing"_s) {
        path = m_seams->folder.filePath(u"missing/Fireman's Carry.png"_s);
    } else if (where == u"proc"_s) {
        folder = u"/proc"_s;
        path = u"/proc/Fireman's Carry.png"_s;
    } else {
        disk = std::make_unique<FullFileSystem>();
        if (!disk->mounted())
            QSKIP(qPrintable(disk->reason()));
        folder = disk->path();
        path = QDir(folder).filePath(u"Fireman's Carry.png"_s);
        earlier = QByteArray(4000, 'e');
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    const QStringList before = filesIn(folder);
    m_seams->savePath = path;
    showResult();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(m_seams->messages.size(), 1);
    const seams::Message message = m_seams->messages.first();
    QCOMPARE(message.icon, seams::MessageIcon::Critical);
    QCOMPARE(message.buttons, seams::MessageButtons::Ok);
    const QStringList lines = message.text.split(u'\r');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], u"The result could not be saved as "_s + QDir::toNativeSeparators(path));
    QVERIFY2(!lines[1].trimmed().isEmpty(), "no reason given");

    QCOMPARE(filesIn(folder), before);
    if (!earlier.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    } else {
        QVERIFY(!QFileInfo::exists(path));
    }
    // The window carries on: the result is still there to copy.
    markClipboard();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!clipboardUntouched());
}

void tst_Share::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("apostrophe and spaces stay")
        << u"Fireman's Carry.png"_s << u"Fireman's Carry.png"_s;
    QTest::newRow("refused punctuation") << u"a/b\\c:d*e?f\"g<h>i|j"_s << u"a-b-c-d-e-f-g-h-i-j"_s;
    QTest::newRow("control characters") << u"a\tb\nc\x7f"_s << u"a-b-c-"_s;
    QTest::newRow("letters beyond ASCII stay") << u"Löffelchen – Nähe"_s << u"Löffelchen – Nähe"_s;
}

void tst_Share::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(result::safeFileName(name), fileName);
}

// Every card holds its texts inside their boxes, beside the picture, and shows the
// double-resolution picture pixel for pixel.
void tst_Share::cardLayout()
{
    const QRect card(QPoint(), result::cardSize());
    const QRect picture = result::cardPictureBox();
    QVERIFY(card.contains(picture));
    for (int i = 0; i < quiz::PositionCount; ++i) {
        const QList<result::CardText> texts = result::cardTexts(i);
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts[0].text, u"Your Couple Sleeping Position is"_s);
        QCOMPARE(texts[1].text, positionName(i));
        QCOMPARE(texts[2].text, quiz::positionInterpretation(i));
        QCOMPARE(texts[3].text, u"Vela Nestpose"_s);
        for (const result::CardText &text : texts) {
            const QString what = positionName(i) + u": "_s + text.text.left(20);
            QVERIFY2(card.contains(text.box), qPrintable(what));
            QVERIFY2(!text.box.intersects(picture), qPrintable(what));
            const QRect needed =
                QFontMetrics(text.font).boundingRect(text.box, text.flags, text.text);
            QVERIFY2(text.box.contains(needed), qPrintable(what));
        }

        const QImage image = result::drawCard(i);
        QCOMPARE(image.size(), result::cardSize() * 2);
        QImage doubled = pictures::picture(pictures::itemOf(i), 2.0).toImage();
        doubled.setDevicePixelRatio(1.0);
        QCOMPARE(doubled.size(), QSize(450, 648));
        const QRect inner(picture.topLeft() * 2 + QPoint(2, 2), doubled.size());
        QCOMPARE(image.copy(inner), doubled.convertToFormat(QImage::Format_RGB32));
    }
}

QTEST_MAIN(tst_Share)
#include "tst_share.moc"
