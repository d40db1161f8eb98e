// The start window's load on the largest statistics file the program keeps
// (32,766 records). Parts: the person list alone, built from the file's
// bytes already in memory, for a few learners and for a file where every
// record names someone new. On the real window offscreen: the time from
// the window's creation to its first paint (the statistics file on disk;
// the window must be painted before the file is read), and the whole load
// up to the filled name box. The same start measured from a fresh process
// under a real X server is bench_start_ekran.
#include "frmstart.h"
#include "geometria.h"
#include "listaosob.h"
#include "okno.h"
#include "wpis.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int najwiecejWpisow = 32766;

// ileOsob learners in turn; 0 gives an empty file.
QByteArray plik(int ileOsob)
{
    QByteArray b;
    if (ileOsob == 0)
        return b;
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

// A working directory with osoby.db for ileOsob learners.
class Katalog
{
public:
    explicit Katalog(int ileOsob)
    {
        m_poprzedni = QDir::currentPath();
        QDir::setCurrent(m_katalog.path());
        QFile f(QStringLiteral("osoby.db"));
        m_gotowy = f.open(QIODevice::WriteOnly) && f.write(plik(ileOsob)) >= 0;
    }
    ~Katalog() { QDir::setCurrent(m_poprzedni); }
    bool gotowy() const { return m_gotowy; }

private:
    QTemporaryDir m_katalog;
    QString m_poprzedni;
    bool m_gotowy = false;
};

void zamknijOkno()
{
    Okno::End();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    Katalog katalog(int(stan.range(0)));
    if (!katalog.gotowy()) {
        stan.SkipWithError("cannot write osoby.db");
        return;
    }
    PierwszeRysowanie rysowanie;
    qApp->installEventFilter(&rysowanie);
    for (auto _ : stan) {
        rysowanie.ns = -1;
        rysowanie.zegar.start();
        frmStart::instancja().Show();
        while (rysowanie.ns < 0 && rysowanie.zegar.elapsed() < 5000)
            QCoreApplication::processEvents();
        stan.SetIterationTime(double(rysowanie.ns) / 1e9);
        zamknijOkno();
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
    Katalog katalog(int(stan.range(0)));
    if (!katalog.gotowy()) {
        stan.SkipWithError("cannot write osoby.db");
        return;
    }
    for (auto _ : stan) {
        frmStart::instancja().Show();
        stan.PauseTiming();
        if (frmStart::instancja().Combo1->count() != qMin(int(stan.range(0)), najwiecejWpisow))
            stan.SkipWithError("names not listed");
        zamknijOkno();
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

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zainstalujZamiennikiCzcionek();
    Okno::ustawKoniec([] {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
