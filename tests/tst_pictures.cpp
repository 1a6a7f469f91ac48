#include <QFile>
#include <QImage>
#include <QImageReader>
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

// A band 22 pixels wide along all four edges, opaque; inside, nothing.
void TestPictures::frameBand()
{
    const QImage frame = QImage(QStringLiteral(":/images/frame.png")).convertToFormat(QImage::Format_ARGB32);
    constexpr int band = 22;
    int inBandNotOpaque = 0, insideNotClear = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool inBand =
                x < band || y < band || x >= frame.width() - band || y >= frame.height() - band;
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

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
