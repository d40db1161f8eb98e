// Costs of the lesson window's per-event work. Two small ones without a
// window: the verdict and the end test of one change on prepared strings,
// and appending a record to a full statistics file. Two end to end, on the
// real window offscreen: a key typed into the input box (key check, change
// handler, the box's copies of its text, its layout, and the paint of
// everything the key changed), and one tick of the clock with its paint.
// Window figures are the CPU time of the whole process.
#include "etykieta.h"
#include "frmindex.h"
#include "katalogtestu.h"
#include "kontrolki.h"
#include "liczby.h"
#include "module1.h"
#include "plikpomiarowy.h"
#include "plikwpisow.h"
#include "poletekstowe.h"
#include "sprawdzanie.h"
#include "srodowisko.h"
#include "teksty.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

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
void werdyktIKoniecNaGotowychTekstach(benchmark::State &state)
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
BENCHMARK(werdyktIKoniecNaGotowychTekstach)->Arg(0)->Arg(1)->Arg(2);

// DopiszWpis on a file of 32,766 records; the file is cut back after each
// append (outside the timing) so every append sees the same file.
void dopisanieWpisu(benchmark::State &state)
{
    zapiszPlik(plikStatystyk, plikPomiarowy(najwiecejWpisow, 25));
    const WpisStatystyki w = wpisPomiarowy(najwiecejWpisow, 25);
    const qint64 dlugosc = qint64(najwiecejWpisow) * WpisStatystyki::rozmiar;
    for (auto _ : state) {
        if (!DopiszWpis(w)) {
            state.SkipWithError("append failed");
            break;
        }
        state.PauseTiming();
        QFile::resize(plikStatystyk, dlugosc);
        state.ResumeTiming();
    }
}
BENCHMARK(dopisanieWpisu)->Unit(benchmark::kMicrosecond);

// The lesson text typed in the window benchmarks: ASCII letters and blanks
// (the keys are sent as key events), longer than any typed text here, so
// the exercise never ends.
QString tekstDoPisania()
{
    const QStringList slowa{"ala", "ma", "kota", "asdf", "jkl", "gh", "fdsa", "lkj", "hg"};
    QString e;
    for (int i = 0; e.size() < 32700; ++i)
        e += slowa.at(i % slowa.size()) + u' ';
    e.truncate(32700);
    return e;
}

enum Tryb { Free, Run, Stop };

// The lesson window, with lesson 1 being the long text, started in the mode
// given and typed up to wpisane characters.
class Lekcja
{
public:
    Lekcja(int wpisane, Tryb tryb)
        : m_tekst(tekstDoPisania())
        , m_wpisane(wpisane)
    {
        zapiszPlik(QStringLiteral("molvex.ini"), "intro: nie\r\nstatystyki: nie\r\nbledynabierzaco: nie");
        QString lekcje;
        for (int i = 1; i <= 4; ++i)
            lekcje += QStringLiteral("Lekcja %1\r\nLekcja %1\r\n").arg(i) + m_tekst + QStringLiteral("\r\n");
        zapiszPlik(QStringLiteral("txtLekcje.txt"), lekcje.toLatin1());
        Module1::imie = QStringLiteral("Uczeń");
        okno().Show();
        if (tryb == Run) {
            ustawWartosc(okno().Check1, 1);
            okno().Option2->setChecked(true);
        } else if (tryb == Stop) {
            okno().Option3->setChecked(true);
        }
        okno().mnuKLasdf_Click();
        odNowa();
    }

    ~Lekcja() { Srodowisko::zamknijOkna(); }

    frmIndex &okno() { return frmIndex::instancja(); }

    // The typed text back at its starting length, painted.
    void odNowa()
    {
        okno().Text1->setText(m_tekst.left(m_wpisane));
        m_pozycja = m_wpisane;
        QCoreApplication::processEvents();
        narysuj();
    }

    // The next character of the text, typed as a key on the window: the
    // way the platform delivers a key, through the shortcut check and the
    // window's key preview to the focused box. No timer runs meanwhile, so
    // a clock tick never falls into a key's figure.
    void klawisz()
    {
        const char c = m_tekst.at(m_pozycja++).toLatin1();
        const QString tekst(QLatin1Char{c});
        const int kod = QTest::asciiToKey(c);
        qt_handleKeyEvent(okno().windowHandle(), QEvent::KeyPress, kod, Qt::NoModifier, tekst);
        qt_handleKeyEvent(okno().windowHandle(), QEvent::KeyRelease, kod, Qt::NoModifier, tekst);
    }

    // What the last events changed, painted into the window's backing store
    // as the next update of the screen does it.
    void narysuj()
    {
        QCoreApplication::sendPostedEvents();
        QEvent e(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&okno(), &e);
    }

    bool trzebaOdNowa() const { return m_pozycja - m_wpisane >= 200; }
    bool wpisanoWszystko() const { return frmIndex::instancja().Text1->dlugosc() == m_pozycja; }
    bool dlugiTekstWidoczny() const { return frmIndex::instancja().Label1->Caption() == m_tekst; }

private:
    const QString m_tekst;
    const int m_wpisane;
    int m_pozycja = 0;
};

// range(0): characters typed before the key; range(1): the mode (0 Free,
// 1 Run with the live verdict, 2 Stop). Every 200 keys the text is cut back
// to its starting length outside the timing.
void klawiszWPoluTekstowym(benchmark::State &stan)
{
    Lekcja lekcja(int(stan.range(0)), Tryb(stan.range(1)));
    if (!lekcja.dlugiTekstWidoczny()) {
        stan.SkipWithError("lesson not started");
        return;
    }
    bool wpisano = true;
    for (auto _ : stan) {
        if (lekcja.trzebaOdNowa()) {
            stan.PauseTiming();
            wpisano = wpisano && lekcja.wpisanoWszystko();
            lekcja.odNowa();
            stan.ResumeTiming();
        }
        lekcja.klawisz();
        lekcja.narysuj();
    }
    if (!wpisano || !lekcja.wpisanoWszystko())
        stan.SkipWithError("a key was not taken");
}
BENCHMARK(klawiszWPoluTekstowym)
    ->ArgNames({"wpisane", "tryb"})
    ->Args({100, Free})
    ->Args({32000, Free})
    ->Args({32000, Run})
    ->Args({32000, Stop})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// One tick of the running clock (time, speeds, the dots), painted.
void tykniecieZegara(benchmark::State &stan)
{
    Lekcja lekcja(int(stan.range(0)), Free);
    lekcja.klawisz();
    lekcja.narysuj();
    for (auto _ : stan) {
        lekcja.okno().tmrCzas_Timer();
        lekcja.narysuj();
    }
}
BENCHMARK(tykniecieZegara)
    ->ArgName("wpisane")
    ->Arg(100)
    ->Arg(32000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
