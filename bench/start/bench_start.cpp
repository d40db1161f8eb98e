// The start window's load on the largest statistics file the program keeps
// (32,766 records): the person list alone, from the file's bytes, for a few
// learners and for a file where every record names someone new; and the
// whole load of the window with its name box filled.
#include "frmstart.h"
#include "geometria.h"
#include "listaosob.h"
#include "okno.h"
#include "wpis.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int najwiecejWpisow = 32766;

QByteArray plik(int ileOsob)
{
    QByteArray b;
    b.reserve(qsizetype(najwiecejWpisow) * WpisStatystyki::rozmiar);
    WpisStatystyki w;
    w.Lekcja = QStringLiteral("Lekcja 1");
    w.Czas = QStringLiteral("00:12:3");
    for (int i = 0; i < najwiecejWpisow; ++i) {
        w.Osoba = QStringLiteral("Uczeń Łukasz nr %1").arg(i % ileOsob);
        b += bajtyWpisu(w);
    }
    return b;
}

void listaOsobKilkuUczniow(benchmark::State &stan)
{
    const QByteArray b = plik(25);
    for (auto _ : stan)
        benchmark::DoNotOptimize(osobyZPliku(b));
}
BENCHMARK(listaOsobKilkuUczniow)->Unit(benchmark::kMillisecond);

void listaOsobSamiNowi(benchmark::State &stan)
{
    const QByteArray b = plik(najwiecejWpisow);
    for (auto _ : stan)
        benchmark::DoNotOptimize(osobyZPliku(b));
}
BENCHMARK(listaOsobSamiNowi)->Unit(benchmark::kMillisecond);

void ladowanieOkna(benchmark::State &stan)
{
    QTemporaryDir katalog;
    const QString poprzedni = QDir::currentPath();
    QDir::setCurrent(katalog.path());
    QFile f(QStringLiteral("osoby.db"));
    if (!f.open(QIODevice::WriteOnly) || f.write(plik(int(stan.range(0)))) < 0) {
        stan.SkipWithError("cannot write osoby.db");
        return;
    }
    f.close();
    Okno::ustawKoniec([] {});
    for (auto _ : stan) {
        frmStart::instancja().Show();
        stan.PauseTiming();
        Okno::End();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stan.ResumeTiming();
    }
    QDir::setCurrent(poprzedni);
}
BENCHMARK(ladowanieOkna)->Arg(25)->Arg(najwiecejWpisow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zainstalujZamiennikiCzcionek();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
