// The window services every window of the program relies on: one instance
// per window created on first use, Show (loading a window runs its Form_Load
// inside the call), Hide, the close box unloading the window, End, key
// preview (klawisze.h), the activation hook and the mouse pointer.
//
// Activation. The program's active window is the last of its own windows
// (never a message box or a menu) that really had the keyboard focus.
// Form_Activate runs when a window becomes the active one:
// - inside Show, at once, when Show brings the window forward: the handler
//   that called Show goes on with the activation done. The focus the window
//   manager then gives the window belongs to that Show and runs nothing
//   again, unless the learner worked in another window of the program
//   before it came; then that window kept the focus, and a later switch to
//   this one is a new activation;
// - when the learner switches to it from another window of the program.
// Focus coming back from one of its own message boxes or menus, or from
// another application, is no switch and runs nothing. Qt's WindowActivate
// cannot tell these apart, so the focus window is followed instead.
// Hiding or unloading a window forgets that it was active.
#pragma once

#include "klawisze.h"

#include <QMainWindow>
#include <QPixmap>

#include <functional>

class PasekMenu;

class Okno : public QMainWindow, private OknoPodgladu
{
    Q_OBJECT

public:
    enum class Polozenie { Systemowe, Stale, SrodekEkranu };

    ~Okno() override;

    // Modeless; with an owner the window stays in front of it. A minimised
    // window comes back.
    void Show(Okno *wlasciciel = nullptr);
    void Hide();

    // The area below the menu bar where the controls stand.
    QWidget *klient() const { return m_klient; }
    // The window's menu bar, created on first use.
    PasekMenu *pasekMenu();

    bool KeyPreview = false;

    // 1 arrow, 14 arrow with question mark; holds over the whole window.
    void ustawMousePointer(int wartosc);
    int MousePointer() const { return m_wskaznik; }

    // Every window goes at once; no further handler runs.
    static void End();
    // What End does once the windows are gone, in place of quitting the
    // event loop (tests); an empty function restores quitting.
    static void ustawKoniec(std::function<void()> koniec);

protected:
    Okno(const QString &tytul, int szerokoscTwipy, int wysokoscTwipy);

    void ustawPolozenie(Polozenie polozenie, int lewyTwipy = 0, int gornyTwipy = 0);
    void ustawKolorTla(const QColor &kolor);
    // Alt and a letter opens the menu-bar item whose caption begins with it;
    // only for menu bars whose captions promise it (klawisze.h).
    void ustawKlawiszeMenu(bool wlaczone) { m_klawiszeMenu = wlaczone; }
    void ustawObraz(const QPixmap &obraz);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_KeyDown(int KeyCode, int Shift)
    {
        Q_UNUSED(KeyCode);
        Q_UNUSED(Shift);
    }
    virtual void Form_MouseMove() {}
    // The close box: unloads the window unless a window overrides it.
    virtual void zamknietoRamke();

    void wyladuj();

    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    template <class T>
    friend class JednoOkno;
    std::function<void()> m_zapomnij;

private:
    bool zamykaSie() const override { return m_konczy; }
    bool podgladWlaczony() const override { return KeyPreview; }
    void klawiszWOknie(int KeyCode, int Shift) override { Form_KeyDown(KeyCode, Shift); }
    PasekMenu *pasekJesliJest() const override { return m_pasek; }
    bool klawiszeMenu() const override { return m_klawiszeMenu; }

    void przygotujGeometrie();
    void aktywujPrzezShow();
    void otrzymanoFokus();
    void zapomnijAktywnosc();
    void rozbierz();
    static void sledzFokus();

    QWidget *m_klient = nullptr;
    PasekMenu *m_pasek = nullptr;
    PodgladKlawiszy *m_podglad = nullptr;
    QSize m_rozmiarKlienta;
    Polozenie m_polozenie = Polozenie::Systemowe;
    QPoint m_pozycja;
    bool m_zaladowane = false;
    bool m_laduje = false;
    bool m_geometriaGotowa = false;
    bool m_konczy = false;
    bool m_klawiszeMenu = false;
    int m_wskaznik = 1;
};

// One instance per window class, created on first use.
template <class T>
class JednoOkno : public Okno
{
public:
    static T &instancja()
    {
        if (!s_ja) {
            s_ja = new T;
            s_ja->m_zapomnij = [] { s_ja = nullptr; };
        }
        return *s_ja;
    }
    static T *jesliIstnieje() { return s_ja; }

protected:
    using Okno::Okno;

private:
    static inline T *s_ja = nullptr;
};
