#include "czekanie.h"
#include "frmstart.h"
#include "geometria.h"
#include "tlumaczenie.h"

#include <QApplication>

#include <csignal>

namespace {

void bezZakonczenia(int) {}

} // namespace

int main(int argc, char *argv[])
{
    // A write past the file-size limit (ulimit -f) raises SIGXFSZ, which
    // would end the program without a word; caught, the write fails with
    // EFBIG, the file is left as it was and the learner is told why. Caught
    // rather than ignored: programs started from here (a link's browser) get
    // the signal's default back, as an ignored one they would keep.
    std::signal(SIGXFSZ, bezZakonczenia);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("molvex"));
    zainstalujZamiennikiCzcionek();
    zainstalujTlumaczenieQt();
    pokazujCzekanie();
    frmStart::instancja().Show();
    return app.exec();
}
