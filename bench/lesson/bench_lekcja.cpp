// Costs of the lesson window's per-event work: judging the typed text on
// every change of a long exercise, and appending a record to a full
// statistics file.
#include "liczby.h"
#include "plikwpisow.h"
#include "sprawdzanie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int dlugoscTekstu = 32000;

QString dlugiTekst()
{
    const QStringList slowa{"ala", "ma", "kota", "asdf", "jkl;", "gh", "zażółć", "gęślą", "jaźń"};
    QString e;
    for (int i = 0; e.size() < dlugoscTekstu; ++i)
        e += slowa.at(i % slowa.size()) + u' ';
    e.truncate(dlugoscTekstu - 1);
    e += u'x';
    return e;
}

// One change of the typed text: its length, the live verdict and the end
// condition, as the change handler computes them.
void zmiana(const QString &t, const QString &e)
{
    const qint16 dlugosc = nasyc16(t.size());
    benchmark::DoNotOptimize(ocenWpis(t, e));
    benchmark::DoNotOptimize(koniecCwiczenia(t, e, dlugosc, int(e.size())));
}

// range(0): 0 the text typed right but for its last character, 1 a fault at
// the end, 2 a fault at the second character.
void BM_ZmianaTekstu(benchmark::State &state)
{
    const QString e = dlugiTekst();
    QString t = e.left(dlugoscTekstu - 1);
    if (state.range(0) == 1)
        t[t.size() - 1] = u'#';
    else if (state.range(0) == 2)
        t[1] = u'#';
    for (auto _ : state)
        zmiana(t, e);
    state.SetBytesProcessed(state.iterations() * qint64(t.size() * sizeof(QChar)));
}
BENCHMARK(BM_ZmianaTekstu)->Arg(0)->Arg(1)->Arg(2);

// DopiszWpis on a file of 32,766 records; the file is cut back after each
// append (outside the timing) so every append sees the same file.
void BM_DopiszWpis(benchmark::State &state)
{
    QTemporaryDir katalog;
    const QString poprzedni = QDir::currentPath();
    if (!katalog.isValid() || !QDir::setCurrent(katalog.path())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    WpisStatystyki w;
    w.Data = 45356;
    w.Godzina = 0.5;
    w.Lekcja = QStringLiteral("Lekcja 1");
    w.Czas = QStringLiteral("00:12:3");
    w.IloscZnakow = 57;
    w.Osoba = QStringLiteral("Żaneta Łęcka");
    const QByteArray rekord = bajtyWpisu(w);
    const qint64 wpisow = 32766;
    {
        QFile f(plikStatystyk);
        f.open(QIODevice::WriteOnly);
        f.write(rekord.repeated(wpisow));
    }
    const qint64 dlugosc = wpisow * WpisStatystyki::rozmiar;
    for (auto _ : state) {
        if (!DopiszWpis(w)) {
            state.SkipWithError("append failed");
            break;
        }
        state.PauseTiming();
        QFile::resize(plikStatystyk, dlugosc);
        state.ResumeTiming();
    }
    QDir::setCurrent(poprzedni);
}
BENCHMARK(BM_DopiszWpis)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
