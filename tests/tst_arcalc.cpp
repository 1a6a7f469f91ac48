/*
 * Checks the arcanum calculator window against fixed expectations: its layout and tab order, the
 * built-in picture block against the manifest beside its source, the pairing of texts and
 * pictures, and what a date shows in the memo, the picture and its tooltip. The helpers find the
 * window's children by object name, and calculate drives it as a user would, setting the three
 * spin boxes and clicking BitBtn1. Every test works on the one ArCalc window made by initTestCase,
 * so values left by one test are still there for the next.
 */
#include "testsupport.h"

#include "app/application.h"
#include "app/picturebox.h"
#include "app/windows.h"
#include "numerology/arcalc.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

QSpinBox *spin(const char *name)
{
    return ArCalc->findChild<QSpinBox *>(QLatin1StringView(name));
}
QPlainTextEdit *memo()
{
    return ArCalc->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
}
PictureBox *pictureBox()
{
    return ArCalc->findChild<PictureBox *>(QStringLiteral("Image1"));
}

void calculate(int day, int month, int year)
{
    // The spin boxes clamp to their range, so a value outside it gets in only after the range is
    // widened, as the unreadable-date tests do.
    spin("SDay")->setValue(day);
    spin("SMonth")->setValue(month);
    spin("SYear")->setValue(year);
    ArCalc->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
}

// What the generator wrote beside the block it packed: for picture i its
// numeral, its title and the SHA-1 of its pixel bytes.
struct ManifestEntry
{
    QString numeral;
    QString title;
    QByteArray sha1;
};

QList<ManifestEntry> manifest()
{
    // The manifest is read from the path under SOURCE_DIR, not from the program's resources.
    QFile file(QStringLiteral(SOURCE_DIR "/resources/images/arcana.manifest.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ManifestEntry> entries;
    for (const QString &line :
         QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Each line needs four tab-separated fields, the first equal to its own index from 0; any
        // other line empties the whole manifest, which the callers' size checks then catch.
        if (fields.size() != 4 || fields.at(0).toInt() != entries.size())
            return {};
        entries.append({fields.at(1), fields.at(2), fields.at(3).toLatin1()});
    }
    return entries;
}

QString roman(int n)
{
    static const char *const numerals[] = {"0",    "I",    "II",    "III", "IV",  "V",    "VI",  "VII",
                                           "VIII", "IX",   "X",     "XI",  "XII", "XIII", "XIV", "XV",
                                           "XVI",  "XVII", "XVIII", "XIX", "XX",  "XXI"};
    return QString::fromLatin1(numerals[n % 22]);
}

} // namespace

class TestArCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layout();
    void builtBlockMatchesItsManifest();
    void pictureList();
    void picturesFollowTheTexts_data();
    void picturesFollowTheTexts();
    void showsTextAndPicture_data();
    void showsTextAndPicture();
    void secondClickShowsOneCopy();
    void keepsItsValuesWhenReopened();
    void unreadableDateLeavesBothEmpty();
    void pictureTellsHowTheNumberCame();
};

void TestArCalc::initTestCase()
{
    testsupport::createWindows();
}

void TestArCalc::layout()
{
    QCOMPARE(spin("SDay")->minimum(), 1);
    QCOMPARE(spin("SDay")->maximum(), 31);
    QCOMPARE(spin("SMonth")->maximum(), 12);
    QCOMPARE(spin("SYear")->minimum(), 1900);
    QCOMPARE(spin("SYear")->maximum(), 3000);
    QCOMPARE(spin("SDay")->font().pixelSize(), 16);
    QCOMPARE(pictureBox()->geometry(), QRect(8, 64, 280, 360));
    QCOMPARE(pictureBox()->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QVERIFY(memo()->isReadOnly());
    QCOMPARE(memo()->geometry(), QRect(304, 0, 528, 424));
    QStringList order;
    QWidget *w = ArCalc->findChild<QWidget *>(QStringLiteral("BitBtn1"));
    // Walks the focus chain from BitBtn1, skipping widgets not in the list, and records the first
    // six listed names in the order focus reaches them.
    for (int i = 0; i < 6; ++i, w = w->nextInFocusChain()) {
        while (
            !QStringList{"BitBtn1", "BitBtn2", "SDay", "SMonth", "SYear", "Memo1"}.contains(w->objectName()))
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order, (QStringList{"BitBtn1", "SDay", "SMonth", "SYear", "Memo1", "BitBtn2"}));
}

// The block built into the program is the one the generator packed last:
// every picture in its place, byte for byte.
void TestArCalc::builtBlockMatchesItsManifest()
{
    const QList<ManifestEntry> entries = manifest();
    QCOMPARE(entries.size(), 22);
    QFile file(QStringLiteral(":/images/arcana.li"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray block = file.readAll();
    // Each picture is 280 × 360 pixels at 4 bytes, 403200 bytes; after the first 14 bytes the 22
    // follow back to back, 8870414 bytes in all, picture i starting at 14 + i × 403200.
    const qsizetype size = 280 * 360 * 4;
    QCOMPARE(block.size(), 14 + 22 * size);
    for (int i = 0; i < 22; ++i) {
        const QByteArray pixels = block.mid(14 + i * size, size);
        // The hex digest is compared with the manifest's last field, both as Latin-1 bytes.
        QCOMPARE(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex(), entries.at(i).sha1);
    }
}

void TestArCalc::pictureList()
{
    QCOMPARE(ArCalc->ImageList1.count, 22);
    QCOMPARE(ArCalc->SAINFO.size(), 22);
    for (int i = 0; i < 22; ++i) {
        const QImage picture = ArCalc->picture(i);
        QCOMPARE(picture.size(), QSize(280, 360));
        bool opaque = true;
        // The row loop stops after the first row holding any pixel with alpha below 255.
        for (int y = 0; y < picture.height() && opaque; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                opaque = opaque && qAlpha(row[x]) == 255;
        }
        QVERIFY2(opaque, qPrintable(QStringLiteral("picture %1 is not fully opaque").arg(i)));
    }
    // Indices outside 0..21 must give a null image.
    QVERIFY(ArCalc->picture(22).isNull());
    QVERIFY(ArCalc->picture(-1).isNull());
}

// Text n and picture n - 1 show the same arcanum: the picture's numeral is
// n (0 for the Fool) and its title names what the text speaks of.
void TestArCalc::picturesFollowTheTexts_data()
{
    QTest::addColumn<int>("arcanum");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textSays");
    QTest::newRow("1 Magician") << 1 << "МАГ"
                                << "Маг";
    QTest::newRow("8 Justice") << 8 << "СПРАВЕДЛИВОСТЬ"
                               << "Справедливост";
    QTest::newRow("9 Hermit") << 9 << "ОТШЕЛЬНИК"
                              << "Отшельник";
    QTest::newRow("11 Strength") << 11 << "СИЛА"
                                 << "Сила";
    QTest::newRow("12 Hanged Man") << 12 << "ПОВЕШЕННЫЙ"
                                   << "Повешенн";
    QTest::newRow("15 Devil") << 15 << "ДЬЯВОЛ"
                              << "Дьявол";
    QTest::newRow("17 Star") << 17 << "ЗВЕЗДА"
                             << "Звезд";
    QTest::newRow("22 Fool") << 22 << "ДУРАК"
                             << "Дурак";
}

void TestArCalc::picturesFollowTheTexts()
{
    QFETCH(int, arcanum);
    QFETCH(QString, title);
    QFETCH(QString, textSays);
    const QList<ManifestEntry> entries = manifest();
    QCOMPARE(entries.size(), 22);
    // Every row also checks all 22 numerals: entry n − 1 must carry roman(n).
    for (int n = 1; n <= 22; ++n)
        QCOMPARE(entries.at(n - 1).numeral, roman(n));
    QCOMPARE(entries.at(arcanum - 1).title, title);
    // The text at index arcanum − 1 must contain the name's stem, so "Справедливост" matches
    // whatever ending the text gives it.
    QVERIFY2(ArCalc->SAINFO.at(arcanum - 1).contains(textSays), qPrintable(textSays));
}

void TestArCalc::showsTextAndPicture_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("arcanum");
    // Each expected arcanum follows the date's digit sum: 01.01.1900 gives 0+1+0+1+1+9+0+0 = 12,
    // 05.01.1960 gives exactly 22, and 29.09.2999 gives 49, which is 5 above twice 22.
    QTest::newRow("01.01.1900") << 1 << 1 << 1900 << 12;
    QTest::newRow("05.01.1960, the Fool") << 5 << 1 << 1960 << 22;
    QTest::newRow("01.01.2004, Justice") << 1 << 1 << 2004 << 8;
    QTest::newRow("01.01.2007, Strength") << 1 << 1 << 2007 << 11;
    QTest::newRow("29.09.2999") << 29 << 9 << 2999 << 5;
}

void TestArCalc::showsTextAndPicture()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, arcanum);
    calculate(day, month, year);
    // The memo must hold exactly one line, the arcanum's text, and the picture must be the one at
    // index arcanum − 1.
    QCOMPARE(testsupport::memoLines(memo()), QStringList{ArCalc->SAINFO.at(arcanum - 1)});
    QCOMPARE(pictureBox()->picture(), ArCalc->picture(arcanum - 1));
}

void TestArCalc::secondClickShowsOneCopy()
{
    calculate(15, 3, 1985);
    // The same date again must replace the memo's text, not add a second copy; 15.03.1985 gives
    // arcanum 10, text index 9.
    calculate(15, 3, 1985);
    QCOMPARE(testsupport::memoLines(memo()), QStringList{ArCalc->SAINFO.at(9)});
}

void TestArCalc::keepsItsValuesWhenReopened()
{
    // The digits 2+9+0+9+1+9+5+9 make 44, and 44 − 22 = 22, the Fool, found at index 21.
    calculate(29, 9, 1959);
    for (int round = 0; round < 2; ++round) {
        // exec blocks, so the checks run from runModal's timer inside it; two rounds show the
        // values survive closing and reopening.
        QVERIFY(testsupport::runModal([] { ArCalc->exec(); },
                                      [](QWidget *modal) {
                                          QCOMPARE(modal, static_cast<QWidget *>(ArCalc));
                                          QCOMPARE(spin("SDay")->value(), 29);
                                          QCOMPARE(spin("SYear")->value(), 1959);
                                          QCOMPARE(testsupport::memoLines(memo()),
                                                   QStringList{ArCalc->SAINFO.at(21)});
                                          QCOMPARE(pictureBox()->picture(), ArCalc->picture(21));
                                      }));
    }
}

void TestArCalc::unreadableDateLeavesBothEmpty()
{
    calculate(1, 1, 1900);
    QVERIFY(!memo()->toPlainText().isEmpty());
    // A day the entry should never let through cannot be read as a date.
    spin("SDay")->setMaximum(40);
    calculate(35, 1, 1900);
    spin("SDay")->setMaximum(31);
    // A date that cannot be read must clear both the memo and the picture.
    QVERIFY(memo()->toPlainText().isEmpty());
    QVERIFY(pictureBox()->picture().isNull());
}

// The picture's tooltip and accessible description give the calculation of
// the date it shows, and go with the picture when a date cannot be read.
void TestArCalc::pictureTellsHowTheNumberCame()
{
    calculate(15, 3, 1985);
    const QString expected =
        QString::fromUtf8("15.03.1985: 1+5+0+3+1+9+8+5 = 32; 32 − 22 = 10 — X, Колесо фортуны");
    QCOMPARE(pictureBox()->toolTip(), expected);
    QCOMPARE(pictureBox()->accessibleDescription(), expected);
    spin("SDay")->setMaximum(40);
    calculate(35, 1, 1900);
    spin("SDay")->setMaximum(31);
    // The tooltip and description must be cleared along with the picture when the date cannot be
    // read.
    QCOMPARE(pictureBox()->toolTip(), QString());
    QCOMPARE(pictureBox()->accessibleDescription(), QString());
}

// Expands into main(), which runs these tests under the program's application object and destroys
// the windows afterwards.
VELIMORA_WINDOW_TEST_MAIN(TestArCalc)

#include "tst_arcalc.moc"
