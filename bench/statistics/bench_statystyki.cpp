// The statistics window on the largest file it shows (32,766 records). End
// to end: switching to the window from the lesson window, which rebuilds
// the grid and paints what changed (for 1 record and for 32,766), measured
// as the CPU time of the whole process. Parts: the activation handler alone
// (grid rebuilt from the file, nothing painted), a deletion through the
// grid's handler, and the file rewrite of a deletion alone.
#include "frmindex.h"
#include "frmstatystyki.h"
#include "katalogtestu.h"
#include "module1.h"
#include "plikpomiarowy.h"
#include "plikwpisow.h"
#include "siatka.h"
#include "usuwaniewpisu.h"

#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// wpisow records by 25 learners.
QByteArray plik(int wpisow = najwiecejWpisow)
{
    return plikPomiarowy(wpisow, 25);
}

frmStatystyki &okno()
{
    zapiszPlik(QStringLiteral("molvex.ini"), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    frmStatystyki &f = frmStatystyki::instancja();
    f.Show();
    return f;
}

// Form_Activate called directly: the file read and the grid's rows bound
// to its records, without any paint.
void przebudowaSiatkiBezRysowania(benchmark::State &stan)
{
    zapiszPlik(plikStatystyk, plik());
    frmStatystyki &f = okno();
    for (auto _ : stan)
        f.Form_Activate();
    if (f.grds->Rows() != najwiecejWpisow + 1)
        stan.SkipWithError("grid not filled");
}
BENCHMARK(przebudowaSiatkiBezRysowania)->Unit(benchmark::kMillisecond);

// Paints what has changed in the window.
void narysuj(QWidget &okno)
{
    QCoreApplication::sendPostedEvents();
    QEvent e(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&okno, &e);
}

// Waits until the window has the keyboard focus, handling what the switch
// brings (the activation hook included), then paints what changed.
void przejdzDo(QWidget &okno)
{
    okno.activateWindow();
    for (int i = 0; i < 100 && QGuiApplication::focusWindow() != okno.windowHandle(); ++i)
        QCoreApplication::processEvents();
    narysuj(okno);
}

// The learner switches from the lesson window back to the statistics
// window: the activation rebuilds the grid and everything it changed is
// painted. The switch away, with the paint of both windows it causes, is
// not timed.
void ponownaAktywacja(benchmark::State &stan)
{
    zapiszPlik(plikStatystyk, plik(int(stan.range(0))));
    Module1::imie = QStringLiteral("Uczeń");
    frmIndex &lekcja = frmIndex::instancja();
    lekcja.Show();
    frmStatystyki &f = okno();
    przejdzDo(f);
    for (auto _ : stan) {
        stan.PauseTiming();
        przejdzDo(lekcja);
        narysuj(f);
        stan.ResumeTiming();
        przejdzDo(f);
    }
    if (f.grds->Rows() != stan.range(0) + 1 || QGuiApplication::focusWindow() != f.windowHandle())
        stan.SkipWithError("grid not shown");
}
BENCHMARK(ponownaAktywacja)
    ->ArgName("wpisow")
    ->Arg(1)
    ->Arg(najwiecejWpisow)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void usuniecieWOknie(benchmark::State &stan)
{
    const QByteArray b = plik();
    frmStatystyki &f = okno();
    for (auto _ : stan) {
        stan.PauseTiming();
        zapiszPlik(plikStatystyk, b);
        f.Form_Activate();
        f.trybUsuwania = true;
        f.grds->setRow(1);
        stan.ResumeTiming();
        f.grds_Click();
    }
    if (QFile(plikStatystyk).size() != b.size() - WpisStatystyki::rozmiar)
        stan.SkipWithError("record not deleted");
}
BENCHMARK(usuniecieWOknie)->Unit(benchmark::kMillisecond);

void przepisaniePliku(benchmark::State &stan)
{
    const QByteArray b = plik();
    const QByteArray rekord = b.sliced((najwiecejWpisow / 2 - 1) * WpisStatystyki::rozmiar, WpisStatystyki::rozmiar);
    for (auto _ : stan) {
        stan.PauseTiming();
        zapiszPlik(plikStatystyk, b);
        stan.ResumeTiming();
        benchmark::DoNotOptimize(UsunWpis(najwiecejWpisow / 2, rekord));
    }
    if (QFile(plikStatystyk).size() != b.size() - WpisStatystyki::rozmiar)
        stan.SkipWithError("record not deleted");
}
BENCHMARK(przepisaniePliku)->Unit(benchmark::kMillisecond);

} // namespace
