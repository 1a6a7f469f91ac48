// A long run in the real windows: 10,000 readings (open the spread window,
// pick a random card and ticks, "Толкование", close both) and 10,000 random
// dates in each numerology window (open, calculate, close). Resident memory
// is sampled every 1,000 cycles; the run fails when, after the first 1,000
// cycles, it grows by more than 2 MB. The showing of the two spread windows
// and the reading are also run apart, to tell where memory goes.
//
// usage: velimora_soak [cycles]   (offscreen unless a display is set)

#include "app/application.h"
#include "app/windows.h"
#include "data/catalogue.h"
#include "numerology/arcalc.h"
#include "numerology/fpifagor.h"
#include "spread/fr1.h"
#include "spread/ftolk.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

template <typename T> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1StringView(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Runs `inside` once `window`'s modal showing has begun, then closes it.
void runModal(QDialog *window, const std::function<void()> &inside)
{
    QTimer::singleShot(0, window, [window, inside] {
        inside();
        window->reject();
    });
    window->exec();
}

QRandomGenerator random(20261215);

void spreadCycle()
{
    runModal(FR1, [] {
        control<QComboBox>(FR1, "ComboBox1")->setCurrentIndex(int(random.bounded(78)));
        const quint32 ticks = random.generate();
        for (int i = 1; i <= 8; ++i)
            control<QCheckBox>(FR1, QByteArray("CheckBox" + QByteArray::number(i)).constData())
                ->setChecked(ticks & (1u << i));
        QTimer::singleShot(0, ftolk, [] { ftolk->reject(); });
        control<QAbstractButton>(FR1, "BitBtn1")->click();
    });
}

// The two halves of a spread cycle apart, to tell where memory goes: the
// windows' showing alone, and the reading alone.
void showingCycle()
{
    runModal(FR1, [] { QTimer::singleShot(0, ftolk, [] { ftolk->reject(); }), ftolk->exec(); });
}

void readingCycle()
{
    const auto where = catalogue::locate(int(random.bounded(78)));
    interpretation::Ticks ticks{};
    const quint32 bits = random.generate();
    for (int i = 0; i < interpretation::kTickableAspects; ++i)
        ticks[i] = bits & (1u << i);
    ftolk->setReading(
        interpretation::extractBlock(ftolk->store(where->store), where->openingMarker, where->closingMarker),
        ticks);
}

// The reading's text set into a bare text box, as a yardstick for what Qt's
// text box keeps by itself.
QPlainTextEdit *bareBox = nullptr;

void bareBoxCycle()
{
    const auto where = catalogue::locate(int(random.bounded(78)));
    const interpretation::Ticks all{true, true, true, true, true, true, true, true};
    bareBox->setPlainText(
        interpretation::assemble(interpretation::extractBlock(ftolk->store(where->store),
                                                              where->openingMarker, where->closingMarker),
                                 all)
            .join(QLatin1Char('\n')));
}

void dateCycle(QDialog *window, const char *day, const char *month, const char *year, const char *button)
{
    runModal(window, [=] {
        control<QSpinBox>(window, day)->setValue(1 + int(random.bounded(31)));
        control<QSpinBox>(window, month)->setValue(1 + int(random.bounded(12)));
        control<QSpinBox>(window, year)->setValue(1900 + int(random.bounded(1101)));
        control<QAbstractButton>(window, button)->click();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int cycles = argc > 1 ? std::max(2000, atoi(argv[1])) : 10000;
    VelimoraApplication app(argc, argv);
    windows::create();

    QPlainTextEdit bare;
    bare.setGeometry(ftolk->rinfo()->geometry());
    bare.setReadOnly(true);
    bareBox = &bare;

    struct Run
    {
        const char *name;
        std::function<void()> cycle;
        bool judged; // the others only tell where memory goes
    };
    const std::vector<Run> runs = {
        {"spread", spreadCycle, true},
        {"arcanum", [] { dateCycle(ArCalc, "SDay", "SMonth", "SYear", "BitBtn1"); }, true},
        {"square", [] { dateCycle(fpifagor, "SpinEdit1", "SpinEdit2", "SpinEdit3", "BitBtn2"); }, true},
        {"(showing the spread windows only)", showingCycle, false},
        {"(the reading only)", readingCycle, false},
        {"(a bare text box, the same texts)", bareBoxCycle, false},
    };
    bool grew = false;
    for (const Run &run : runs) {
        std::printf("%s:", run.name);
        double settled = 0, last = 0;
        for (int i = 1; i <= cycles; ++i) {
            run.cycle();
            if (i % 1000 == 0) {
                last = residentMB();
                if (i == 1000)
                    settled = last;
                std::printf(" %.2f", last);
                std::fflush(stdout);
            }
        }
        const double growth = last - settled;
        std::printf(" MB; after the first 1,000 cycles %+.2f MB (%.0f bytes per cycle)\n", growth,
                    growth * 1048576.0 / (cycles - 1000));
        grew = grew || (run.judged && growth > 2.0);
    }
    windows::destroy();
    std::printf(grew ? "FAILED: memory grew by more than 2 MB\n" : "passed\n");
    return grew ? 1 : 0;
}
