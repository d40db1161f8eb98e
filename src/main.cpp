#include "frmstart.h"
#include "geometria.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("molvex"));
    zainstalujZamiennikiCzcionek();
    frmStart::instancja().Show();
    return app.exec();
}
