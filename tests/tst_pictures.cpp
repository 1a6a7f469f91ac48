#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <QtTest>

// The built-in pictures are in the formats the windows are laid out for:
// sizes, encodings, bit depths and transparency.
namespace {

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct JpegFrame
{
    int marker = 0; // 0xC0 baseline, 0xC2 progressive
    int precision = 0;
    int components = 0;
};

// The first start-of-frame segment of a JPEG stream.
JpegFrame jpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    qsizetype i = 2;
    while (i + 9 < data.size()) {
        if (uchar(data[i]) != 0xFF)
            return frame;
        const int marker = uchar(data[i + 1]);
        const int length = qFromBigEndian<quint16>(data.constData() + i + 2);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            frame.marker = marker;
            frame.precision = uchar(data[i + 4]);
            frame.components = uchar(data[i + 9]);
            return frame;
        }
        i += 2 + length;
    }
    return frame;
}

bool transparent(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

// Mean difference of alpha between a picture and its @2x variant reduced to
// the picture's size: small when both show the same drawing.
double alphaDifference(const QImage &single, const QImage &doubled)
{
    const QImage a = single.convertToFormat(QImage::Format_ARGB32);
    const QImage b = doubled.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int reduced = (qAlpha(b.pixel(2 * x, 2 * y)) + qAlpha(b.pixel(2 * x + 1, 2 * y)) +
                                 qAlpha(b.pixel(2 * x, 2 * y + 1)) + qAlpha(b.pixel(2 * x + 1, 2 * y + 1))) /
                                4;
            sum += qAbs(qAlpha(a.pixel(x, y)) - reduced);
        }
    }
    return sum / (a.width() * a.height());
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jpeg_data();
    void jpeg();
    void png_data();
    void png();
    void toolbarBitmaps_data();
    void toolbarBitmaps();
    void frameBand();
    void highDensity_data();
    void highDensity();
    void highDensityLookup_data();
    void highDensityLookup();
    void smallIcons_data();
    void smallIcons();
    void windowIconAtDoubleDensity_data();
    void windowIconAtDoubleDensity();
};

void TestPictures::jpeg_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("marker");
    QTest::newRow("main background, baseline") << ":/images/background.jpg" << QSize(3840, 2160) << 0xC0;
    QTest::newRow("square illustration, progressive") << ":/images/square.jpg" << QSize(770, 385) << 0xC2;
}

void TestPictures::jpeg()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, marker);
    const QByteArray data = resource(path);
    QVERIFY(data.startsWith("\xFF\xD8"));
    const JpegFrame frame = jpegFrame(data);
    QCOMPARE(frame.marker, marker);
    QCOMPARE(frame.precision, 8);
    QCOMPARE(frame.components, 3);
    QCOMPARE(QImageReader(path).size(), size);
    QVERIFY(!QImage(path).isNull());
}

void TestPictures::png_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("spread background") << ":/images/spread_background.png" << QSize(1536, 1024);
    QTest::newRow("interpretation frame") << ":/images/frame.png" << QSize(600, 500);
    QTest::newRow("application icon") << ":/icons/velimora.png" << QSize(128, 128);
}

// 8 bits per channel with an alpha channel (colour type 6).
void TestPictures::png()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QByteArray data = resource(path);
    QVERIFY(data.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(data.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(qFromBigEndian<quint32>(data.constData() + 16)), size.width());
    QCOMPARE(int(qFromBigEndian<quint32>(data.constData() + 20)), size.height());
    QCOMPARE(int(uchar(data[24])), 8);
    QCOMPARE(int(uchar(data[25])), 6);
    const QImage image(path);
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

void TestPictures::toolbarBitmaps_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("arcanum") << ":/images/toolbar_arcanum.bmp";
    QTest::newRow("spread") << ":/images/toolbar_spread.bmp";
    QTest::newRow("square") << ":/images/toolbar_square.bmp";
}

// 64 x 64, uncompressed 32 bits per pixel with alpha; the surround is
// transparent, the object opaque.
void TestPictures::toolbarBitmaps()
{
    QFETCH(QString, path);
    const QByteArray data = resource(path);
    QVERIFY(data.startsWith("BM"));
    const int bitsPerPixel = qFromLittleEndian<quint16>(data.constData() + 28);
    const int compression = int(qFromLittleEndian<quint32>(data.constData() + 30));
    QCOMPARE(bitsPerPixel, 32);
    QVERIFY2(compression == 0 || compression == 3, "uncompressed or bit fields");
    const QImage image(path);
    QCOMPARE(image.size(), QSize(64, 64));
    QVERIFY(image.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
        QVERIFY(transparent(image, corner.x(), corner.y()));
    QCOMPARE(qAlpha(image.pixel(32, 32)), 255);
}

// The window stretches the frame over a 584 x 569 box, so the band is 22
// pixels wide at the sides and 19 high at the top and bottom (about 21.5 on
// screen all round), opaque; inside, nothing.
void TestPictures::frameBand()
{
    const QImage frame = QImage(QStringLiteral(":/images/frame.png")).convertToFormat(QImage::Format_ARGB32);
    constexpr int sides = 22, topBottom = 19;
    int inBandNotOpaque = 0, insideNotClear = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool inBand =
                x < sides || y < topBottom || x >= frame.width() - sides || y >= frame.height() - topBottom;
            const int alpha = qAlpha(frame.pixel(x, y));
            if (inBand && alpha != 255)
                ++inBandNotOpaque;
            if (!inBand && alpha != 0)
                ++insideNotClear;
        }
    }
    QCOMPARE(inBandNotOpaque, 0);
    QCOMPARE(insideNotClear, 0);
}

void TestPictures::highDensity_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("doubled");
    QTest::addColumn<bool>("sameDrawing");
    QTest::newRow("arcanum") << ":/images/toolbar_arcanum.bmp"
                             << ":/images/toolbar_arcanum@2x.bmp" << true;
    QTest::newRow("spread") << ":/images/toolbar_spread.bmp"
                            << ":/images/toolbar_spread@2x.bmp" << true;
    QTest::newRow("square") << ":/images/toolbar_square.bmp"
                            << ":/images/toolbar_square@2x.bmp" << true;
    QTest::newRow("application icon") << ":/icons/velimora.png"
                                      << ":/icons/velimora@2x.png" << true;
    // 16, 24, 32 and 48 px are drawings of their own, simpler than the next size.
    for (const int size : {16, 24, 32, 48, 64})
        QTest::addRow("application icon, %d px", size)
            << QStringLiteral(":/icons/velimora_%1.png").arg(size)
            << QStringLiteral(":/icons/velimora_%1@2x.png").arg(size) << (size > 48);
}

// Each @2x variant is twice the size of its picture, in the same format, with
// its alpha: a transparent surround around an opaque drawing, the same one
// where the sizes share a drawing.
void TestPictures::highDensity()
{
    QFETCH(QString, path);
    QFETCH(QString, doubled);
    QFETCH(bool, sameDrawing);
    const QImage single(path);
    const QImage image(doubled);
    QVERIFY2(!image.isNull(), qPrintable(doubled));
    QCOMPARE(image.size(), single.size() * 2);
    QVERIFY(image.hasAlphaChannel());
    const QByteArray data = resource(doubled);
    if (path.endsWith(QLatin1String(".bmp"))) {
        QVERIFY(data.startsWith("BM"));
        QCOMPARE(int(qFromLittleEndian<quint16>(data.constData() + 28)), 32);
        QCOMPARE(int(qFromLittleEndian<quint32>(data.constData() + 30)), 3);
    } else {
        QVERIFY(data.startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(int(uchar(data[25])), 6);
    }
    const int last = image.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QVERIFY(transparent(image, corner.x(), corner.y()));
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    if (sameDrawing)
        QVERIFY2(alphaDifference(single, image) < 6.0, "the @2x variant shows another shape");
}

void TestPictures::highDensityLookup_data()
{
    highDensity_data();
}

// The windows make their icons from the file name (QIcon(path)); on a screen
// at 200 % Qt then finds the @2x file and draws it.
void TestPictures::highDensityLookup()
{
    QFETCH(QString, path);
    QFETCH(QString, doubled);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QSize size = QImage(path).size();
    const QIcon icon(path);
    const QPixmap pixmap = icon.pixmap(size, 2.0);
    QCOMPARE(pixmap.size(), size * 2);
    // A pixmap holds premultiplied colour: compare the pictures that way.
    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = QImage(doubled).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(shown == expected, "not the @2x picture");
}

void TestPictures::smallIcons_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64})
        QTest::addRow("%d px", size) << size;
}

// The window icon's small sizes are pictures of their own, with alpha.
void TestPictures::smallIcons()
{
    QFETCH(int, size);
    const QString path = QStringLiteral(":/icons/velimora_%1.png").arg(size);
    const QByteArray data = resource(path);
    QVERIFY2(data.startsWith("\x89PNG\r\n\x1a\n"), qPrintable(path));
    QCOMPARE(int(uchar(data[25])), 6);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(transparent(image, 0, 0));
    QVERIFY(transparent(image, size - 1, size - 1));
}

void TestPictures::windowIconAtDoubleDensity_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("doubled");
    for (const int size : {16, 24, 32, 48, 64})
        QTest::addRow("%d px", size) << size << QStringLiteral(":/icons/velimora_%1@2x.png").arg(size);
    QTest::newRow("128 px") << 128 << ":/icons/velimora@2x.png";
}

// The window icon as app/application.cpp builds it, one file per size: at
// 200 % Qt prefers @2x pictures, so every size shows its own @2x file (a
// 16 px icon the 32 px drawing), never the 256 px picture reduced.
void TestPictures::windowIconAtDoubleDensity()
{
    QFETCH(int, size);
    QFETCH(QString, doubled);
    QIcon icon;
    for (const int each : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/velimora_%1.png").arg(each));
    icon.addFile(QStringLiteral(":/icons/velimora.png"));
    const QImage shown =
        icon.pixmap(QSize(size, size), 2.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = QImage(doubled).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), QSize(2 * size, 2 * size));
    QVERIFY2(shown == expected, qPrintable(doubled));
}

// On a screen at 200 %: Qt looks for NAME@2x files only while the
// application's device pixel ratio is above 1.
int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pictures.moc"
