// Windows-1250 conversion of the sizes the program converts most often: a
// record's 60-byte name field both ways, a key's character, and a whole
// text line of 32,000 characters.
#include "cp1250.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

const QString imie = QStringLiteral("Żaneta Łęcka-Ćwiklińska").leftJustified(60);

void odkodowaniePolaOsoby(benchmark::State &stan)
{
    const QByteArray pole = cp1250::zakoduj(imie);
    for (auto _ : stan)
        benchmark::DoNotOptimize(cp1250::odkoduj(pole));
}
BENCHMARK(odkodowaniePolaOsoby);

void zakodowaniePolaOsoby(benchmark::State &stan)
{
    for (auto _ : stan)
        benchmark::DoNotOptimize(cp1250::zakoduj(imie));
}
BENCHMARK(zakodowaniePolaOsoby);

void kodZnakuKlawisza(benchmark::State &stan)
{
    const char32_t znak = U'ż';
    for (auto _ : stan)
        benchmark::DoNotOptimize(cp1250::kodZnaku(znak));
}
BENCHMARK(kodZnakuKlawisza);

void odkodowanieLinii32000(benchmark::State &stan)
{
    const QByteArray linia = cp1250::zakoduj(QStringLiteral("zażółć gęślą jaźń ").repeated(32000 / 18));
    for (auto _ : stan)
        benchmark::DoNotOptimize(cp1250::odkoduj(linia));
    stan.SetBytesProcessed(stan.iterations() * linia.size());
}
BENCHMARK(odkodowanieLinii32000)->Unit(benchmark::kMicrosecond);

} // namespace
