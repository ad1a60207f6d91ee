/*
 * Checks the position pictures and the application icon as they are carried in the resources.
 * Data-driven tests pair each catalogue position with its resource path, and each picture and its
 * @2x twin with an expected scale. readFrame parses the raw JPEG bytes that contents loads, so the
 * encoding is checked apart from what QImage decodes. Other tests hash decoded pixels to find
 * duplicates, compare pixmap sizes at device pixel ratios 1 and 2, and match the icon files
 * against the build's NESTPOSE_ICON_SIZES list and the sizes the window icon carries.
 */
#include "pictures/PositionPictures.h"
#include "quiz/PositionCatalogue.h"
#include "startup/WindowIcon.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>

namespace {

// Fields keep their defaults when the bytes are not a JPEG or no frame header is reached, so
// startOfFrame stays -1 and width and height stay 0, which fail every comparison in pictureFormat.
struct JpegFrame
{
    bool jfif = false;
    int startOfFrame = -1; // 0xC0 baseline, 0xC2 progressive, ...
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
};

// Reads the markers of a JPEG stream up to its first frame header.
JpegFrame readFrame(const QByteArray &data)
{
    JpegFrame frame;
    // Without the start-of-image marker FF D8 the default frame comes back.
    if (!data.startsWith("\xFF\xD8"))
        return frame;
    qsizetype pos = 2;
    // Each segment is FF, a marker byte and a big-endian length that counts its own two bytes but
    // not the marker; the loop stops at the first byte that isn't FF.
    while (pos + 4 <= data.size()) {
        if (uchar(data[pos]) != 0xFF)
            break;
        const uchar marker = uchar(data[pos + 1]);
        const int length = (uchar(data[pos + 2]) << 8) | uchar(data[pos + 3]);
        // APP0 carries the JFIF identifier as five bytes, the four letters and a NUL, right after
        // the length.
        if (marker == 0xE0 && data.mid(pos + 4, 5) == QByteArray("JFIF\0", 5))
            frame.jfif = true;
        // Start-of-frame markers are C0 to CF except C4, C8 and CC; their header holds the
        // precision, then the height before the width, then the component count.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            frame.startOfFrame = marker;
            frame.precision = uchar(data[pos + 4]);
            frame.height = (uchar(data[pos + 5]) << 8) | uchar(data[pos + 6]);
            frame.width = (uchar(data[pos + 7]) << 8) | uchar(data[pos + 8]);
            frame.components = uchar(data[pos + 9]);
            break;
        }
        // A segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
        pos += 2 + length;
    }
    return frame;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // An unreadable path gives an empty array, which readFrame turns into the default frame.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsFollowTheCatalogue_data();
    void itemsFollowTheCatalogue();
    void itemsOutsideTheList();
    void pictureFormat_data();
    void pictureFormat();
    void noTwoPicturesAlike();
    void doubleSizeForHighDensityScreens();
    void applicationIcon();
};

void tst_Pictures::itemsFollowTheCatalogue_data()
{
    QTest::addColumn<int>("positionIndex");
    QTest::addColumn<QString>("path");

    const char *const files[] = {
        "birdinhand.jpg",
        "classicspoons.jpg",
        "dormimos.jpg",
        "excalibur.jpg",
        "firemanscarry.jpg",
        "paperdolls.jpg",
        "pinchingkoalaandtree.jpg",
        "runningman.jpg",
        "tandemcycle.jpg",
        "tetherball.jpg",
        "thebubbleblower.jpg",
        "thecliffhanger.jpg",
        "thecolon.jpg",
        "theseatbelt.jpg",
        "thespringloader.jpg",
        "toboggan.jpg",
    };
    // Row i expects files[i] for position index i, so the names must stay in catalogue order.
    for (int i = 0; i < quiz::PositionCount; ++i)
        QTest::addRow("item %d", i + 1)
            << i << QStringLiteral(":/positions/") + QLatin1StringView(files[i]);
}

// Item n of the picture list shows the picture of position n - 1.
void tst_Pictures::itemsFollowTheCatalogue()
{
    QFETCH(int, positionIndex);
    QFETCH(QString, path);

    // Item numbers are one-based: position index 0 is item 1.
    QCOMPARE(pictures::itemOf(positionIndex), positionIndex + 1);
    QCOMPARE(pictures::resourcePath(pictures::itemOf(positionIndex)), path);
}

void tst_Pictures::itemsOutsideTheList()
{
    // Items 0 and 17 are expected to lie outside the list, giving an empty path and a null pixmap.
    QVERIFY(pictures::resourcePath(0).isEmpty());
    QVERIFY(pictures::resourcePath(17).isEmpty());
    QVERIFY(pictures::picture(17).isNull());
}

void tst_Pictures::pictureFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    for (int item = 1; item <= pictures::Count; ++item) {
        const QString path = pictures::resourcePath(item);
        QString doubled = path;
        doubled.insert(doubled.lastIndexOf(u'.'), QStringLiteral("@2x"));
        QTest::newRow(qPrintable(path)) << path << 1;
        QTest::newRow(qPrintable(doubled)) << doubled << 2;
    }
}

// Baseline JFIF, three 8-bit components, 225 x 324 (or twice that).
void tst_Pictures::pictureFormat()
{
    QFETCH(QString, path);
    QFETCH(int, scale);

    // The header is checked on the raw bytes, since the decoded image alone would not show whether
    // the file is baseline or JFIF.
    const JpegFrame frame = readFrame(contents(path));
    QVERIFY(frame.jfif);
    QCOMPARE(frame.startOfFrame, 0xC0);
    QCOMPARE(frame.precision, 8);
    QCOMPARE(frame.components, 3);
    // A @2x file must be exactly twice PictureSize in each direction.
    QCOMPARE(QSize(frame.width, frame.height), pictures::PictureSize * scale);

    const QImage image(path);
    QCOMPARE(image.size(), pictures::PictureSize * scale);
    QVERIFY(!image.isGrayscale());
}

void tst_Pictures::noTwoPicturesAlike()
{
    QSet<QByteArray> seen;
    for (int item = 1; item <= pictures::Count; ++item) {
        // Converting to RGB32 gives every picture the same pixel layout, so equal pictures hash
        // equal whatever format they decoded to.
        const QImage image =
            QImage(pictures::resourcePath(item)).convertToFormat(QImage::Format_RGB32);
        const QByteArray hash = QCryptographicHash::hash(
            QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256);
        // The message names the later of two matching pictures.
        QVERIFY2(!seen.contains(hash), qPrintable(pictures::resourcePath(item)));
        seen.insert(hash);
    }
}

void tst_Pictures::doubleSizeForHighDensityScreens()
{
    const QPixmap normal = pictures::picture(5, 1.0);
    const QPixmap sharp = pictures::picture(5, 2.0);
    QCOMPARE(normal.size(), pictures::PictureSize);
    QCOMPARE(sharp.size(), pictures::PictureSize * 2);
    // The sharp pixmap has twice the pixels yet the same device-independent size as the normal
    // one.
    QCOMPARE(sharp.deviceIndependentSize().toSize(), pictures::PictureSize);
}

void tst_Pictures::applicationIcon()
{
    // Every size of the list the build reads, and nothing else, drawn at its size.
    QStringList expected;
    // A size of 32 in the comma-separated list names nestpose-32.png, which must be 32 x 32 and
    // carry alpha.
    for (const QString &size : QStringLiteral(NESTPOSE_ICON_SIZES).split(u',')) {
        const QString file = QStringLiteral("nestpose-%1.png").arg(size);
        expected << file;
        const QImage image(QStringLiteral(":/icon/") + file);
        QCOMPARE(image.size(), QSize(size.toInt(), size.toInt()));
        QVERIFY(image.hasAlphaChannel());
    }
    // Both lists are sorted, so the folder must hold exactly the listed files, in any order.
    QStringList carried = QDir(QStringLiteral(":/icon")).entryList(QDir::Files);
    expected.sort();
    carried.sort();
    QCOMPARE(carried, expected);

    // The windows get the title-bar sizes, each the very picture drawn for that size.
    const QIcon icon = startup::windowIcon();
    QList<QSize> sizes;
    for (const QString &size : QStringLiteral(NESTPOSE_ICON_SIZES).split(u',')) {
        const QSize pixels(size.toInt(), size.toInt());
        // Sizes above LargestWindowIcon stay out of the window icon, so availableSizes must list
        // the rest in the order of the build's list.
        if (size.toInt() > startup::LargestWindowIcon)
            continue;
        sizes << pixels;
        // Compared as a pixmap holds it: with its colours premultiplied by its alpha.
        const QImage own = QImage(QStringLiteral(":/icon/nestpose-%1.png").arg(size))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(
            icon.pixmap(pixels, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            own);
    }
    // At least one size must fit the window icon, or the last comparison would pass on two empty
    // lists.
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(icon.availableSizes(), sizes);
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
