#include "opisbledu.h"

#include <cerrno>
#include <cstring>

namespace pliki {

QString opisBledu(int kod)
{
    switch (kod) {
    case nieZwyklyPlik:
        return QStringLiteral("to nie jest zwykły plik");
    case zerwaneDowiazanie:
        return QStringLiteral("brak pliku, a nie można go utworzyć: dowiązanie o tej nazwie wskazuje "
                              "nieistniejący plik");
    case plikZajety:
        return QStringLiteral("plik jest zajęty przez inny program");
    case ENOENT:
        return QStringLiteral("brak pliku");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("brak miejsca na dysku");
    case EFBIG:
        return QStringLiteral("plik przekroczyłby dopuszczalny rozmiar");
    case EACCES:
    case EPERM:
        return QStringLiteral("brak uprawnień");
    case EROFS:
        return QStringLiteral("system plików jest tylko do odczytu");
    case EISDIR:
        return QStringLiteral("to jest katalog, a nie plik");
    default:
        break;
    }
    const char *tekst = kod > 0 ? std::strerror(kod) : nullptr;
    if (tekst == nullptr || *tekst == '\0')
        return QStringLiteral("błąd nr %1").arg(kod);
    return QString::fromLocal8Bit(tekst);
}

QString nieMoznaOdczytac(const QString &plik, const QString &powod)
{
    return QStringLiteral("Nie można odczytać pliku ") + plik + QStringLiteral(":\n") + powod;
}

} // namespace pliki
