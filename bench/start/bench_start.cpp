// The start window's load on the largest statistics file the program keeps
// (32,766 records). Parts: the person list alone, built from the file's
// bytes already in memory, for a few learners and for a file where every
// record names someone new. On the real window offscreen: the time from
// the window's creation to its first paint (the statistics file on disk;
// the window must be painted before the file is read), and the whole load
// up to the filled name box. The same start measured from a fresh process
// under a real X server is bench_start_ekran.
#include "frmstart.h"
#include "katalogtestu.h"
#include "listaosob.h"
#include "plikpomiarowy.h"
#include "plikwpisow.h"
#include "srodowisko.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// ileOsob learners in turn; 0 gives an empty file.
QByteArray plik(int ileOsob)
{
    return ileOsob == 0 ? QByteArray() : plikPomiarowy(najwiecejWpisow, ileOsob);
}

void listaOsobZPamieciKilkuUczniow(benchmark::State &stan)
{
    const QByteArray b = plik(25);
    for (auto _ : stan)
        benchmark::DoNotOptimize(osobyZPliku(b));
}
BENCHMARK(listaOsobZPamieciKilkuUczniow)->Unit(benchmark::kMillisecond);

void listaOsobZPamieciSamiNowi(benchmark::State &stan)
{
    const QByteArray b = plik(najwiecejWpisow);
    for (auto _ : stan)
        benchmark::DoNotOptimize(osobyZPliku(b));
}
BENCHMARK(listaOsobZPamieciSamiNowi)->Unit(benchmark::kMillisecond);

// Notes when any widget of the start window gets its first paint.
class PierwszeRysowanie : public QObject
{
public:
    QElapsedTimer zegar;
    qint64 ns = -1;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (ns < 0 && e->type() == QEvent::Paint && o->isWidgetType()) {
            frmStart *f = frmStart::jesliIstnieje();
            if (f && static_cast<QWidget *>(o)->window() == f)
                ns = zegar.nsecsElapsed();
        }
        return false;
    }
};

// From creating the window to its first paint, the event loop running
// after the load as the program's would; wall time. range(0): learners in
// the file (0: an empty file).
void doPierwszegoRysowania(benchmark::State &stan)
{
    zapiszPlik(plikStatystyk, plik(int(stan.range(0))));
    PierwszeRysowanie rysowanie;
    qApp->installEventFilter(&rysowanie);
    for (auto _ : stan) {
        rysowanie.ns = -1;
        rysowanie.zegar.start();
        frmStart::instancja().Show();
        while (rysowanie.ns < 0 && rysowanie.zegar.elapsed() < 5000)
            QCoreApplication::processEvents();
        stan.SetIterationTime(double(rysowanie.ns) / 1e9);
        Srodowisko::zamknijOkna();
        if (rysowanie.ns < 0) {
            stan.SkipWithError("window never painted");
            break;
        }
    }
    qApp->removeEventFilter(&rysowanie);
}
BENCHMARK(doPierwszegoRysowania)
    ->ArgName("osob")
    ->Arg(0)
    ->Arg(25)
    ->Arg(najwiecejWpisow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The whole load: the window shown, the file read and the name box filled.
void ladowanieOkna(benchmark::State &stan)
{
    zapiszPlik(plikStatystyk, plik(int(stan.range(0))));
    for (auto _ : stan) {
        frmStart::instancja().Show();
        stan.PauseTiming();
        if (frmStart::instancja().Combo1->count() != qMin(int(stan.range(0)), najwiecejWpisow))
            stan.SkipWithError("names not listed");
        Srodowisko::zamknijOkna();
        stan.ResumeTiming();
    }
}
BENCHMARK(ladowanieOkna)
    ->ArgName("osob")
    ->Arg(25)
    ->Arg(najwiecejWpisow)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
