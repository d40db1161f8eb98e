// The start window from a fresh process to its first picture on a real X
// server: Xvfb with the openbox window manager, the program started in a
// working directory of its own with the shipped data files, once with an
// empty osoby.db and once with 32,766 records of all different names. The
// first paint is the first drawing into the program's top-level window the
// X server reports (DAMAGE extension), timed from just before fork. Runs
// alternate between the two files; the figures are medians.
#include "plikpomiarowy.h"
#include "plikwpisow.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Zegar = std::chrono::steady_clock;

// Each round starts the program once with each file, so 15 rounds give 15 times per file and each
// median is the 8th smallest of them.
constexpr int rundy = 15;

// Fractional milliseconds, so a duration of 1,500 microseconds gives 1.5.
double ms(Zegar::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Starts a program with the environment given on top of ours; its output
// goes nowhere.
pid_t uruchom(const char *katalog, const QList<QByteArray> &argumenty, const QList<QByteArray> &srodowisko,
              int zostawFd = -1)
{
    // In the parent fork returns the child's pid, or -1 if it failed, and the function returns it
    // at once; everything below runs only in the child.
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // Standard input is left as it is; only output and errors go to /dev/null.
    const int nic = ::open("/dev/null", O_RDWR);
    ::dup2(nic, STDOUT_FILENO);
    ::dup2(nic, STDERR_FILENO);
    // A failed chdir exits with 127 like a failed execvp, so the parent cannot tell them apart and
    // only sees a program that never draws.
    if (katalog && ::chdir(katalog) != 0)
        ::_exit(127);
    // putenv keeps the pointer it is given rather than a copy; the QByteArrays outlive its use
    // because the child execs or exits without leaving this frame.
    for (const QByteArray &z : srodowisko)
        ::putenv(const_cast<char *>(z.constData()));
    // Descriptors 3 to 1023 are closed so the child keeps none of the parent's pipes or X
    // connection; zostawFd is spared because Xvfb must write its display number into it.
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != zostawFd)
            ::close(fd);
    }
    // execvp needs a null-terminated array of pointers; argv[0] is also the name looked up in
    // PATH.
    QList<char *> argv;
    for (const QByteArray &a : argumenty)
        argv.append(const_cast<char *>(a.constData()));
    argv.append(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

void zakoncz(pid_t pid)
{
    // A pid of -1 (nothing started, or a failed fork) must not reach kill, which would then signal
    // every process it may.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    int stan = 0;
    // Up to 200 × 10 ms = 2 s for a clean exit after SIGTERM, then SIGKILL and a blocking wait, so
    // the process is always reaped.
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, &stan, WNOHANG) == pid)
            return;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &stan, 0);
}

// Xvfb on a display number it picks itself.
struct SerwerX
{
    // -1 until uruchom has forked; zakoncz then skips it.
    pid_t pid = -1;
    // The DISPLAY value, such as ":1".
    QByteArray display;

    // With -displayfd, Xvfb picks a free display and writes its number to the write end of the
    // pipe; false if no number arrives.
    bool uruchom()
    {
        int rura[2];
        if (::pipe(rura) != 0)
            return false;
        pid = ::uruchom(nullptr,
                        {"Xvfb", "-displayfd", QByteArray::number(rura[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp"},
                        {}, rura[1]);
        ::close(rura[1]);
        // Zeroed, and read takes one byte fewer than its size.
        char bufor[32] = {};
        ssize_t n = 0;
        pollfd p{rura[0], POLLIN, 0};
        // At most 10 s for Xvfb to report its display.
        if (::poll(&p, 1, 10000) > 0)
            n = ::read(rura[0], bufor, sizeof bufor - 1);
        ::close(rura[0]);
        // Covers the timeout, a read error and Xvfb exiting, which closes the pipe and reads 0.
        if (n <= 0)
            return false;
        // Xvfb writes the bare number and a newline, so "1\n" becomes ":1".
        display = ":" + QByteArray(bufor, n).trimmed();
        return true;
    }
};

// One X connection watching the root window: each new top-level window gets a DAMAGE object, and
// the first damage on a window whose _NET_WM_PID is the started program's ends a measurement;
// polacz must succeed before any other member is used, since they all rely on the connection and
// atoms it sets up.
class Pomiar
{
public:
    explicit Pomiar(const QByteArray &display)
        : m_display(display)
    {
    }

    ~Pomiar()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    // False on a connection error, a missing DAMAGE extension or a failed version query.
    bool polacz()
    {
        m_c = xcb_connect(m_display.constData(), nullptr);
        if (xcb_connection_has_error(m_c))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        // DAMAGE event codes are offset by the extension's first event number; pierwszyObraz
        // recognises a notify as this base plus XCB_DAMAGE_NOTIFY.
        m_pierwszeZdarzenieDamage = damage->first_event;
        // The DAMAGE protocol requires a client to negotiate its version before its other requests
        // are used.
        std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&free)> wersja(
            xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr), &free);
        if (!wersja)
            return false;
        m_atomPid = atom("_NET_WM_PID");
        m_atomWm = atom("_NET_SUPPORTING_WM_CHECK");
        // Substructure notify on the root yields a CreateNotify for every window made as a child
        // of the root, that is every top-level window.
        const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &maska);
        xcb_flush(m_c);
        return true;
    }

    // True once a window manager has announced itself on the root window.
    bool jestMenedzerOkien()
    {
        // Only the presence of a window value on the root is tested, not the window it names.
        return wlasnosc(m_root, m_atomWm, XCB_ATOM_WINDOW).has_value();
    }

    // From fork to the first drawing into a top-level window of the
    // program, in milliseconds; nothing if that never came.
    std::optional<double> pierwszyObraz(const QByteArray &program, const QString &katalog)
    {
        // Events left from the previous start are dropped so its damage cannot end this
        // measurement.
        oproznij();
        // Taken before fork, so the figure includes fork, exec and the program's whole load.
        const Zegar::time_point start = Zegar::now();
        const pid_t pid = ::uruchom(QFile::encodeName(katalog).constData(), {program},
                                    {"DISPLAY=" + m_display, "QT_QPA_PLATFORM=xcb"});
        std::optional<double> wynik;
        // Ends at the first matching damage or after 20 s, checked at least every 100 ms because
        // czekaj returns empty after that wait.
        while (!wynik && Zegar::now() - start < std::chrono::seconds(20)) {
            xcb_generic_event_t *z = czekaj(100);
            if (!z)
                continue;
            // The top bit marks events sent by SendEvent; masking it treats them like server
            // events.
            const uint8_t typ = z->response_type & 0x7f;
            if (typ == XCB_CREATE_NOTIFY) {
                const auto *u = reinterpret_cast<xcb_create_notify_event_t *>(z);
                // NON_EMPTY reports once, when the window's damage goes from empty to non-empty;
                // the damage is never cleared, so each window gives at most one notify.
                if (u->parent == m_root)
                    xcb_damage_create(m_c, xcb_generate_id(m_c), u->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                // Flushed now so the damage object exists as early as possible before the program
                // draws.
                xcb_flush(m_c);
            } else if (typ == m_pierwszeZdarzenieDamage + XCB_DAMAGE_NOTIFY) {
                // Time read before the property round trip so its latency is not counted.
                const Zegar::time_point teraz = Zegar::now();
                const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(z);
                // A window without a 32-bit _NET_WM_PID gives nothing, which never equals the pid,
                // so windows of other clients are ignored.
                if (wlasnosc(d->drawable, m_atomPid, XCB_ATOM_CARDINAL) == uint32_t(pid))
                    wynik = ms(teraz - start);
            }
            // xcb allocates each event with malloc, and the caller frees it.
            free(z);
        }
        // The program is stopped whether or not a paint was seen.
        zakoncz(pid);
        return wynik;
    }

private:
    xcb_atom_t atom(const char *nazwa)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> r(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(nazwa)), nazwa), nullptr), &free);
        // XCB_ATOM_NONE on failure, so later property reads find nothing and jestMenedzerOkien
        // stays false.
        return r ? r->atom : XCB_ATOM_NONE;
    }

    // Reads one 32-bit unit of the property, of the given type only; fewer than 4 bytes gives
    // nothing.
    std::optional<uint32_t> wlasnosc(xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, okno, nazwa, typ, 0, 1), nullptr), &free);
        if (!r || xcb_get_property_value_length(r.get()) < 4)
            return std::nullopt;
        return *static_cast<uint32_t *>(xcb_get_property_value(r.get()));
    }

    // Events already in xcb's buffer do not make the socket readable, so the queue is checked
    // before polling; returns null if nothing arrives within msMax.
    xcb_generic_event_t *czekaj(int msMax)
    {
        if (xcb_generic_event_t *z = xcb_poll_for_event(m_c))
            return z;
        pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
        ::poll(&p, 1, msMax);
        return xcb_poll_for_event(m_c);
    }

    void oproznij()
    {
        while (xcb_generic_event_t *z = xcb_poll_for_event(m_c))
            free(z);
    }

    QByteArray m_display;
    // Null until polacz; the destructor disconnects only then.
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_pierwszeZdarzenieDamage = 0;
    xcb_atom_t m_atomPid = XCB_ATOM_NONE;
    xcb_atom_t m_atomWm = XCB_ATOM_NONE;
};

// The shipped text and ini files are copied in, then a statistics file of wpisow records, each
// naming a different learner; for 0 an empty file is written, and writing 0 bytes still counts as
// success.
bool przygotujKatalog(const QString &katalog, int wpisow)
{
    const QDir dane(QStringLiteral(MOLVEX_DATA_DIR));
    for (const QString &nazwa : dane.entryList({QStringLiteral("*.txt"), QStringLiteral("*.ini")}, QDir::Files)) {
        // QFile::copy fails if the target exists; the temporary directory starts empty.
        if (!QFile::copy(dane.filePath(nazwa), katalog + u'/' + nazwa))
            return false;
    }
    // Every record names another learner.
    const QByteArray b = plikPomiarowy(wpisow, wpisow);
    QFile f(katalog + u'/' + plikStatystyk);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Taken by value so sorting leaves the caller's list alone; 15 values give index 7, an even count
// averages the two middle ones.
double mediana(QList<double> l)
{
    std::sort(l.begin(), l.end());
    const qsizetype n = l.size();
    return n % 2 ? l.at(n / 2) : (l.at(n / 2 - 1) + l.at(n / 2)) / 2;
}

} // namespace

int main()
{
    // Both directories and their contents are removed when main returns.
    QTemporaryDir pusty, pelny;
    if (!pusty.isValid() || !pelny.isValid() || !przygotujKatalog(pusty.path(), 0)
        || !przygotujKatalog(pelny.path(), najwiecejWpisow)) {
        std::fprintf(stderr, "cannot prepare the working directories\n");
        return 1;
    }

    SerwerX x;
    if (!x.uruchom()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    // A failed fork leaves -1 here, which zakoncz skips.
    const pid_t wm = uruchom(nullptr, {"openbox", "--sm-disable"}, {"DISPLAY=" + x.display});
    // Stays 1 unless both medians are printed.
    int wynik = 1;
    {
        // Scoped so the X connection is closed before Xvfb is stopped.
        Pomiar pomiar(x.display);
        bool gotowy = pomiar.polacz();
        // Up to 500 × 10 ms = 5 s for openbox to announce itself.
        for (int i = 0; gotowy && !pomiar.jestMenedzerOkien() && i < 500; ++i)
            ::usleep(10000);
        gotowy = gotowy && pomiar.jestMenedzerOkien();
        if (!gotowy) {
            std::fprintf(stderr, "no X connection with DAMAGE, or openbox did not start\n");
        } else {
            const QByteArray program = QFile::encodeName(QStringLiteral(MOLVEX_PROGRAM));
            // One unmeasured start of each warms the caches.
            pomiar.pierwszyObraz(program, pusty.path());
            pomiar.pierwszyObraz(program, pelny.path());
            QList<double> wPustym, wPelnym;
            bool wszystkie = true;
            for (int r = 0; r < rundy && wszystkie; ++r) {
                for (int k = 0; k < 2; ++k) {
                    // Round 0 runs empty then full, round 1 full then empty, and so on, so neither
                    // file always goes first.
                    const bool pelnyTeraz = (r + k) % 2 == 1;
                    const std::optional<double> t = pomiar.pierwszyObraz(program, pelnyTeraz ? pelny.path() : pusty.path());
                    // One start without a paint ends all rounds; no medians are made from partial
                    // lists.
                    if (!t) {
                        wszystkie = false;
                        break;
                    }
                    (pelnyTeraz ? wPelnym : wPustym).append(*t);
                }
            }
            if (!wszystkie) {
                std::fprintf(stderr, "the start window was not painted within 20 s\n");
            } else {
                const double e = mediana(wPustym), l = mediana(wPelnym);
                std::printf("Start window, fork to first paint under Xvfb + openbox (median of %d interleaved runs):\n"
                            "  empty osoby.db                         %7.1f ms\n"
                            "  osoby.db of 32,766 different learners  %7.1f ms\n"
                            "  later by                               %7.1f ms (goal: at most 30 ms)\n",
                            rundy, e, l, l - e);
                wynik = 0;
            }
        }
    }
    // The window manager is stopped before the X server it runs on.
    zakoncz(wm);
    zakoncz(x.pid);
    return wynik;
}
