// The statistics window on the largest file it shows (32,766 records): one
// activation (the grid rebuilt from the file), the activation with the
// first paint of the grid, and one deletion through the grid's handler, as
// well as the file rewrite alone.
#include "frmstatystyki.h"
#include "geometria.h"
#include "komunikat.h"
#include "module1.h"
#include "okno.h"
#include "plikwpisow.h"
#include "siatka.h"
#include "usuwaniewpisu.h"
#include "wpis.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int najwiecejWpisow = 32766;

QByteArray plik()
{
    QByteArray b;
    b.reserve(qsizetype(najwiecejWpisow) * WpisStatystyki::rozmiar);
    WpisStatystyki w;
    w.Data = 45356;
    w.Godzina = 0.6;
    w.Lekcja = QStringLiteral("Lekcja 1");
    w.Czas = QStringLiteral("00:12:3");
    w.Procent = 66.6f;
    w.ZnakowNaSek = 3.456f;
    w.ZnakowNaMin = 207.36f;
    for (int i = 0; i < najwiecejWpisow; ++i) {
        w.IloscZnakow = qint16(i);
        w.Osoba = QStringLiteral("Uczeń Łukasz nr %1").arg(i % 25);
        b += bajtyWpisu(w);
    }
    return b;
}

void zapisz(const QString &nazwa, const QByteArray &b)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size())
        qFatal("cannot write %s", qPrintable(nazwa));
}

frmStatystyki &okno()
{
    zapisz(QStringLiteral("molvex.ini"), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
    frmStatystyki &f = frmStatystyki::instancja();
    f.Show();
    return f;
}

void aktywacja(benchmark::State &stan)
{
    zapisz(plikStatystyk, plik());
    frmStatystyki &f = okno();
    for (auto _ : stan)
        f.Form_Activate();
    if (f.grds->Rows() != najwiecejWpisow + 1)
        stan.SkipWithError("grid not filled");
}
BENCHMARK(aktywacja)->Unit(benchmark::kMillisecond);

void aktywacjaZRysowaniem(benchmark::State &stan)
{
    zapisz(plikStatystyk, plik());
    frmStatystyki &f = okno();
    for (auto _ : stan) {
        f.Form_Activate();
        benchmark::DoNotOptimize(f.grds->viewport()->grab());
    }
}
BENCHMARK(aktywacjaZRysowaniem)->Unit(benchmark::kMillisecond);

void usuniecieWOknie(benchmark::State &stan)
{
    const QByteArray b = plik();
    frmStatystyki &f = okno();
    for (auto _ : stan) {
        stan.PauseTiming();
        zapisz(plikStatystyk, b);
        f.Form_Activate();
        Module1::trybUsuwania = -1;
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
    for (auto _ : stan) {
        stan.PauseTiming();
        zapisz(plikStatystyk, b);
        stan.ResumeTiming();
        benchmark::DoNotOptimize(UsunWpis(najwiecejWpisow / 2));
    }
}
BENCHMARK(przepisaniePliku)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zainstalujZamiennikiCzcionek();
    QTemporaryDir katalog;
    QDir::setCurrent(katalog.path());
    ustawOdpowiadacz([](const Komunikat &k) {
        return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : Odpowiedz::OK;
    });
    Okno::ustawKoniec([] {});

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Okno::End();
    return 0;
}
