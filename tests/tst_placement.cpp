/*
 * Checks where the interpretation window appears on screen. The spread window runs modally and
 * card 17 is chosen, then the reading button opens the interpretation window. Its position is
 * recorded while it is shown.
 */
#include "testsupport.h"

#include "app/application.h"
#include "app/windows.h"
#include "spread/fr1.h"
#include "spread/ftolk.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Runs on a 1920 x 1080 offscreen screen (see the test's environment).
class TestPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nearBottomRightCorner();
};

void TestPlacement::nearBottomRightCorner()
{
    testsupport::createWindows();
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080));
    QPoint placed;
    const bool opened = testsupport::runModal(
        [] { FR1->exec(); },
        [&](QWidget *) {
            FR1->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(17);
            testsupport::runModal([] { FR1->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click(); },
                                  [&](QWidget *modal) {
                                      // Other modal windows may pass through this callback, so
                                      // only the interpretation window's position is recorded;
                                      // placed stays at (0, 0) if that window never opens.
                                      if (modal == ftolk)
                                          placed = ftolk->pos();
                                  },
                                  FR1);
        });
    QVERIFY(opened);
    QCOMPARE(placed, QPoint(1326, 421));
}

VELIMORA_WINDOW_TEST_MAIN(TestPlacement)

#include "tst_placement.moc"
