// Every caption fits its control in every window, in the font and at the
// scale the test runs with (see CMakeLists.txt: the program's face and the
// fall-back face, a 12 pt system font, scales 1, 1.5 and 2), and in a dark
// theme every text the program colours itself stays readable. The pictures
// the windows draw follow the scale too: sharp at 200 %.
#include "testsupport.h"

#include "app/application.h"
#include "app/look.h"
#include "app/mainform.h"
#include "app/picturebox.h"
#include "app/windows.h"
#include "numerology/arcalc.h"
#include "numerology/fpifagor.h"
#include "spread/fr1.h"
#include "spread/ftolk.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

QList<QWidget *> workingWindows()
{
    return {MainForm, ArCalc, FR1, ftolk, fpifagor};
}

bool captioned(const QWidget *w)
{
    return (qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)) &&
           !captionRoom(w).isEmpty();
}

// Relative luminance contrast of two colours (1 to 21).
double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void captionFits_data();
    void captionFits();
    void darkTheme_data();
    void darkTheme();
    void accessibleNames_data();
    void accessibleNames();
    void picturesAtScreenDensity();
};

void TestCaptions::initTestCase()
{
    testsupport::createWindows();
    qInfo("font %s, %d px, scale %s", qPrintable(QApplication::font().family()),
          QApplication::font().pixelSize(), qgetenv("QT_SCALE_FACTOR").constData());
}

void TestCaptions::captionFits_data()
{
    QTest::addColumn<QWidget *>("control");
    for (QWidget *window : workingWindows()) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (captioned(control) && control->window() == window)
                QTest::addRow("%s %s", qPrintable(window->objectName()), qPrintable(control->objectName()))
                    << control;
        }
    }
}

// The caption fits; the control stays in its window and lies over no other
// control on its row.
void TestCaptions::captionFits()
{
    QFETCH(QWidget *, control);
    const QSize needed = captionRoom(control);
    const QRect place = control->geometry();
    QVERIFY2(needed.width() <= place.width() && needed.height() <= place.height(),
             qPrintable(QStringLiteral("needs %1 × %2, has %3 × %4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(place.width())
                            .arg(place.height())));
    QWidget *parent = control->parentWidget();
    QVERIFY2(parent->rect().contains(place),
             qPrintable(QStringLiteral("outside %1").arg(parent->objectName())));
    for (QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == control || qobject_cast<PictureBox *>(other) || other->isWindow() ||
            !other->isVisibleTo(parent))
            continue;
        const QRect common = place.intersected(other->geometry());
        // Rows of check boxes touch by a pixel or two: that is laid out so.
        QVERIFY2(common.isEmpty() || common.height() <= 2,
                 qPrintable(QStringLiteral("lies over %1").arg(other->objectName())));
    }
}

void TestCaptions::darkTheme_data()
{
    QTest::addColumn<QWidget *>("control");
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x1c));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x36));
    dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    QApplication::setPalette(dark);
    for (QWidget *window : workingWindows()) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (qobject_cast<QPushButton *>(control) || qobject_cast<QPlainTextEdit *>(control) ||
                qobject_cast<QLineEdit *>(control))
                QTest::addRow("%s %s", qPrintable(window->objectName()), qPrintable(control->objectName()))
                    << control;
        }
    }
}

// A dark system palette: buttons and text boxes keep their text readable
// against their own background, whatever colours the program set.
void TestCaptions::darkTheme()
{
    QFETCH(QWidget *, control);
    const QPalette palette = control->palette();
    const bool button = qobject_cast<QPushButton *>(control);
    const QColor text = palette.color(button ? QPalette::ButtonText : QPalette::Text);
    const QColor ground = palette.color(button ? QPalette::Button : QPalette::Base);
    QVERIFY2(contrast(text, ground) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2").arg(text.name(), ground.name())));
}

// Every input and view has a name for assistive technology; the question
// boxes and the card box are their labels' buddies.
void TestCaptions::accessibleNames_data()
{
    QTest::addColumn<QWidget *>("control");
    QTest::addColumn<QString>("name");
    auto add = [](QWidget *window, const QString &control, const QString &name) {
        QWidget *found = window->findChild<QWidget *>(control);
        QTest::addRow("%s %s", qPrintable(window->objectName()), qPrintable(control)) << found << name;
    };
    for (int i = 1; i <= 6; ++i)
        add(FR1, QStringLiteral("Edit%1").arg(i), QStringLiteral("Вопрос %1").arg(i));
    add(FR1, QStringLiteral("ComboBox1"), QStringLiteral("Карта"));
    add(ArCalc, QStringLiteral("SDay"), QStringLiteral("День"));
    add(ArCalc, QStringLiteral("SMonth"), QStringLiteral("Месяц"));
    add(ArCalc, QStringLiteral("SYear"), QStringLiteral("Год"));
    add(ArCalc, QStringLiteral("Memo1"), QStringLiteral("Описание аркана"));
    add(fpifagor, QStringLiteral("SpinEdit1"), QStringLiteral("День"));
    add(fpifagor, QStringLiteral("SpinEdit2"), QStringLiteral("Месяц"));
    add(fpifagor, QStringLiteral("SpinEdit3"), QStringLiteral("Год"));
    for (int k = 1; k <= 9; ++k)
        add(fpifagor, QStringLiteral("Edit%1").arg(k), QStringLiteral("Ячейка %1").arg(k));
    add(fpifagor, QStringLiteral("Memo1"), QStringLiteral("Пояснение к квадрату"));
    add(ftolk, QStringLiteral("rinfo"), QStringLiteral("Толкование"));
}

void TestCaptions::accessibleNames()
{
    QFETCH(QWidget *, control);
    QFETCH(QString, name);
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), name);
    if (control->window() == FR1) {
        const auto labels = FR1->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *label) {
            return label->buddy() == control && label->text() == name;
        }));
    }
}

// At 200 % the interpretation window's frame and the square's illustration
// are their @2x drawings and each toolbar button draws its 128 px bitmap
// pixel for pixel; at 100 % the pictures themselves and the 64 px bitmaps.
void TestCaptions::picturesAtScreenDensity()
{
    const qreal ratio = qApp->devicePixelRatio();
    auto *frame = ftolk->findChild<PictureBox *>(QStringLiteral("Image1"));
    QVERIFY(frame);
    QCOMPARE(frame->picture().size(), ratio > 1.0 ? QSize(1200, 1000) : QSize(600, 500));
    auto *illustration = fpifagor->findChild<PictureBox *>(QStringLiteral("Image1"));
    QVERIFY(illustration);
    QCOMPARE(illustration->picture().size(), ratio > 1.0 ? QSize(1540, 770) : QSize(770, 385));
    // A picture without an @2x variant is itself at every scale.
    QCOMPARE(windowPicture(QStringLiteral(":/images/spread_background.png")).size(), QSize(1536, 1024));
    if (ratio != 1.0 && ratio != 2.0)
        return; // between the two, Qt reduces the @2x bitmap: no pixel to compare
    const char *const names[] = {"toolbar_arcanum", "toolbar_spread", "toolbar_square"};
    for (int i = 0; i < 3; ++i) {
        auto *button = MainForm->findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(i + 1));
        QVERIFY(button);
        const QString file =
            QStringLiteral(":/images/%1%2.bmp")
                .arg(QLatin1StringView(names[i]), ratio > 1.0 ? QStringLiteral("@2x") : QString());
        const QImage bitmap = QImage(file).convertToFormat(QImage::Format_ARGB32);
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), bitmap.size());
        int changed = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                changed += qAlpha(bitmap.pixel(x, y)) == 255 && shown.pixel(x, y) != bitmap.pixel(x, y);
        QVERIFY2(changed == 0, qPrintable(QStringLiteral("%1: %2 pixels changed").arg(file).arg(changed)));
    }
}

int main(int argc, char *argv[])
{
    // The system font the run stands for: VELIMORA_TEST_POINT_SIZE sets its
    // size; VELIMORA_TEST_FONT names a face to use instead of the program's.
    if (qEnvironmentVariableIsSet("VELIMORA_TEST_POINT_SIZE"))
        QApplication::setFont(
            QFont(QStringLiteral("Sans Serif"), qEnvironmentVariableIntValue("VELIMORA_TEST_POINT_SIZE")));
    VelimoraApplication app(argc, argv);
    const QString face = qEnvironmentVariable("VELIMORA_TEST_FONT");
    if (!face.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamily(face);
        QApplication::setFont(font);
        QFont::removeSubstitutions(QStringLiteral(".SF NS"));
        QFont::insertSubstitution(QStringLiteral(".SF NS"), face);
    }
    TestCaptions test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    windows::destroy();
    return result;
}

#include "tst_captions.moc"
