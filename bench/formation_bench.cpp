// One formation: ten raw one-byte reads (the floor), ReadFormation, and the viewer's area
// click with its marker moves, without and with the repaint that follows. Each iteration takes
// the next ball area, so the markers really move.

#include "tests/support/fakeprompt.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include "tactics/formation.h"
#include "tactics/tacticsfile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString fixturePath;

int nextArea(int area)
{
    return area % tactics::areaCount + 1;
}

void TenPreads(benchmark::State &state)
{
    const int fd = ::open(QFile::encodeName(fixturePath).constData(), O_RDONLY | O_CLOEXEC);
    int area = 1;
    for (auto _ : state) {
        for (tactics::PlayerNumber player = 1; player <= tactics::playerCount; ++player) {
            unsigned char byte = 0;
            const off_t offset = tactics::PlayerBytePos(player, area) - 1;
            benchmark::DoNotOptimize(::pread(fd, &byte, 1, offset));
            benchmark::DoNotOptimize(byte);
        }
        area = nextArea(area);
    }
    ::close(fd);
}

void ReadFormation(benchmark::State &state)
{
    tactics::TacticsFile file;
    if (file.Open(QFile::encodeName(fixturePath).toStdString())) {
        state.SkipWithError("cannot open the fixture");
        return;
    }
    int area = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            tactics::ReadFormation(file, static_cast<tactics::AreaNumber>(area)));
        area = nextArea(area);
    }
}

// The click as the window takes it: the area is selected and PlacePlayers reads and moves the
// markers. The repaints that they ask for come later, once the event loop runs; that runs
// untimed here, so that each click starts, as a user's does, with nothing left to paint.
bool showWithFileOpen(Form1 &form, benchmark::State &state)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not exposed");
        return false;
    }
    openTactic(form);
    QCoreApplication::processEvents();
    return true;
}

void PlacePlayers(benchmark::State &state)
{
    FakePrompt prompt({ fixturePath });
    Form1 form(prompt.prompt());
    if (!showWithFileOpen(form, state)) {
        return;
    }
    int area = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        emit form.pitch()->zoneClicked(area);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        QCoreApplication::processEvents();
        area = nextArea(area);
    }
}

// The same click with the repaint that follows it.
void PlacePlayersAndRepaint(benchmark::State &state)
{
    FakePrompt prompt({ fixturePath });
    Form1 form(prompt.prompt());
    if (!showWithFileOpen(form, state)) {
        return;
    }
    int area = 1;
    for (auto _ : state) {
        emit form.pitch()->zoneClicked(area);
        QCoreApplication::processEvents();
        area = nextArea(area);
    }
}

} // namespace

BENCHMARK(TenPreads);
BENCHMARK(ReadFormation);
BENCHMARK(PlacePlayers)->UseManualTime();
BENCHMARK(PlacePlayersAndRepaint);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QTemporaryDir dir;
    fixturePath = writeFixture(dir, QStringLiteral("bench.TAC"), tacticsBytes(359));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
