// Measures, in one run:
//  - start-up: from launching the process to the first paint of the main
//    window, for Велимора and for a bare Qt main window with one paint;
//  - peak memory (VmHWM) of both processes at that moment;
//  - the largest reading (card 17, every box ticked) against setting the
//    same text into a bare QPlainTextEdit.
// Each start-up is a fresh child process of this program; the figures are
// medians over several runs.

#include "app/application.h"
#include "app/mainform.h"
#include "app/windows.h"
#include "data/catalogue.h"
#include "spread/ftolk.h"
#include "spread/interpretation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Reads the VmHWM line of /proc/self/status, the peak resident size in kB: "VmHWM:   51234 kB"
// gives 51234. Returns -1 when the file can't be opened or has no such line.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Quits on the first paint of `target`, reporting the peak memory.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *target) { target->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // m_done keeps later paints from queueing a second report and exit.
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Queued for the event loop, so the paint that set it off finishes before the figure
            // is printed and the loop ends.
            QTimer::singleShot(0, qApp, [] {
                std::printf("painted %ld\n", peakKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

class BareCanvas : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
};

int childVelimora(int argc, char **argv)
{
    VelimoraApplication app(argc, argv);
    windows::create();
    // The background picture box is watched, so its first paint marks the end of start-up.
    FirstPaint watch(MainForm->centralWidget()->findChild<QWidget *>(QStringLiteral("Image1")));
    MainForm->showAtStart();
    const int code = app.exec();
    windows::destroy();
    return code;
}

// The baseline: a maximised main window whose only content is a black canvas, timed in the same
// way.
int childBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *canvas = new BareCanvas;
    window.setCentralWidget(canvas);
    FirstPaint watch(canvas);
    window.showMaximized();
    return app.exec();
}

struct Launch
{
    double ms = 0;
    long peakKiB = 0;
};

// Runs this same executable with mode as its argument and times the wait for the child's first
// output, "painted N", whose second word is the peak. Each wait lasts at most 30 s.
Launch launch(const QString &mode)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), {mode});
    child.waitForReadyRead(30000);
    Launch result;
    result.ms = clock.nsecsElapsed() / 1e6;
    const QByteArray line = child.readLine().trimmed();
    result.peakKiB = line.split(' ').value(1).toLong();
    child.waitForFinished(30000);
    return result;
}

// Sorts a copy. With 15 launches the index is 7, the middle; with an even count it takes the upper
// of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of `rounds` timed calls of work. The reading loop calls it with one round each time,
// so each call gives a single time.
template <typename F> double timeMs(F &&work, int rounds)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(times);
}

int parent(int argc, char **argv)
{
    // Each round launches both children one after the other, so both meet the same load. Memory
    // keeps the largest peak, and time keeps the median.
    constexpr int kLaunches = 15;
    std::vector<double> appMs, bareMs;
    long appPeak = 0, barePeak = 0;
    for (int i = 0; i < kLaunches; ++i) {
        const Launch a = launch(QStringLiteral("--child-velimora"));
        const Launch b = launch(QStringLiteral("--child-bare"));
        appMs.push_back(a.ms);
        bareMs.push_back(b.ms);
        appPeak = std::max(appPeak, a.peakKiB);
        barePeak = std::max(barePeak, b.peakKiB);
    }

    VelimoraApplication app(argc, argv);
    windows::create();
    const interpretation::Ticks all{true, true, true, true, true, true, true, true};
    // Gives card 17's store and the markers that enclose its block.
    const catalogue::CardLocation star = *catalogue::locate(17);
    // Each call cuts card 17's block out of its store and hands it to the interpretation window
    // with every box ticked.
    auto reading = [&] {
        ftolk->setReading(
            interpretation::extractBlock(ftolk->store(star.store), star.openingMarker, star.closingMarker),
            all);
    };
    reading();
    const QString text = ftolk->rinfo()->toPlainText();
    // Same size and font as the reading box, so only the way the text is set differs.
    QPlainTextEdit bare;
    bare.setGeometry(ftolk->rinfo()->geometry());
    bare.setFont(ftolk->rinfo()->font());
    // Alternated, so that whatever else the machine does weighs on both.
    std::vector<double> readingTimes, bareTimes;
    // Each of the 400 rounds times one reading and one bare setting; the medians and the bests are
    // taken over them.
    for (int round = 0; round < 400; ++round) {
        readingTimes.push_back(timeMs(reading, 1));
        bareTimes.push_back(timeMs([&] { bare.setPlainText(text); }, 1));
    }
    const double readingMs = median(readingTimes);
    const double bareTextMs = median(bareTimes);
    const double readingBestMs = *std::min_element(readingTimes.begin(), readingTimes.end());
    const double bareTextBestMs = *std::min_element(bareTimes.begin(), bareTimes.end());
    windows::destroy();

    // A ratio of medians: 180 ms against 90 ms prints 2.00.
    const double a = median(appMs), b = median(bareMs);
    std::printf("start-up to first paint: velimora %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 2)\n", a,
                b, a / b);
    std::printf("peak memory: velimora %.1f MB, bare window %.1f MB, difference %.1f MB (goal <= 40)\n",
                appPeak / 1024.0, barePeak / 1024.0, (appPeak - barePeak) / 1024.0);
    std::printf(
        "largest reading (card 17, all boxes, %lld characters): median %.3f ms, bare text box %.3f ms, "
        "ratio %.2f; best %.3f ms against %.3f ms, ratio %.2f (goal <= 1.2)\n",
        static_cast<long long>(text.size()), readingMs, bareTextMs, readingMs / bareTextMs, readingBestMs,
        bareTextBestMs, readingBestMs / bareTextBestMs);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // With no X display and no platform chosen, Qt runs offscreen, and the children inherit the
    // setting through the environment.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The first argument picks a child role; any other run is the parent that launches the
    // children.
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--child-velimora")
        return childVelimora(argc, argv);
    if (mode == "--child-bare")
        return childBare(argc, argv);
    return parent(argc, argv);
}
