/*
 * Maps a file error code to a Polish description for messages shown to the learner. The code is
 * either an errno value or one of the program's own codes. A code with no text of its own is
 * described by its number. nieMoznaOdczytac builds the full read-failure message, putting the
 * file's name on the first line and the reason on the second.
 */
#include "opisbledu.h"

#include <cerrno>

namespace pliki {

QString opisBledu(int kod)
{
    // The program's own codes share this switch with errno values, and duplicate case labels do
    // not compile, so each own code must differ from every errno value listed here.
    switch (kod) {
    case nieZwyklyPlik:
        return QStringLiteral("to nie jest zwykły plik");
    case zerwaneDowiazanie:
        return QStringLiteral("brak pliku, a nie można go utworzyć: dowiązanie o tej nazwie wskazuje "
                              "nieistniejący plik");
    case plikZajety:
        return QStringLiteral("plik jest w tej chwili używany przez inną kopię programu");
    case ENOENT:
        return QStringLiteral("brak pliku");
    case ENOSPC:
        return QStringLiteral("brak miejsca na dysku");
    case EDQUOT:
        return QStringLiteral("przekroczony przydział miejsca na dysku");
    case EFBIG:
        return QStringLiteral("plik przekroczyłby dopuszczalny rozmiar");
    // Both denials get the same text.
    case EACCES:
    case EPERM:
        return QStringLiteral("brak uprawnień");
    case EROFS:
        return QStringLiteral("system plików jest tylko do odczytu");
    case EISDIR:
        return QStringLiteral("to jest katalog, a nie plik");
    case ELOOP:
        return QStringLiteral("dowiązania symboliczne tworzą pętlę albo jest ich zbyt wiele po drodze");
    case ENAMETOOLONG:
        return QStringLiteral("nazwa pliku jest za długa");
    case ENOTDIR:
        return QStringLiteral("część ścieżki nie jest katalogiem");
    case EIO:
        return QStringLiteral("błąd odczytu lub zapisu na dysku");
    case EMFILE:
        return QStringLiteral("program ma otwartych zbyt wiele plików");
    case ENFILE:
        return QStringLiteral("w systemie jest otwartych zbyt wiele plików");
    case ENOMEM:
        return QStringLiteral("brak pamięci");
    case ETXTBSY:
        return QStringLiteral("plik jest w tej chwili wykonywany jako program");
    case EBUSY:
        return QStringLiteral("plik jest zajęty przez system");
    case ENXIO:
    // Both codes get the same text: the device the file leads to is missing.
    case ENODEV:
        return QStringLiteral("brak urządzenia, do którego prowadzi plik");
    case EXDEV:
        return QStringLiteral("nowy plik powstał w innym systemie plików niż stary");
    case EMLINK:
        return QStringLiteral("plik ma zbyt wiele dowiązań");
    case ESTALE:
        return QStringLiteral("plik zniknął z serwera sieciowego");
    case ENOTCONN:
        return QStringLiteral("system plików jest odłączony");
    case ETIMEDOUT:
        return QStringLiteral("serwer plików nie odpowiada");
    case EINVAL:
        return QStringLiteral("system plików nie pozwala na tę operację");
    case ENOTSUP:
    // ENOTSUP and ENOSYS also share one text.
    case ENOSYS:
        return QStringLiteral("system plików nie obsługuje tej operacji");
    case ENOLCK:
        return QStringLiteral("system plików nie pozwala zablokować pliku");
    case EOVERFLOW:
        return QStringLiteral("plik jest za duży");
    case EAGAIN:
        return QStringLiteral("plik jest chwilowo niedostępny");
    case EINTR:
        return QStringLiteral("operacja została przerwana");
    case EBADF:
        return QStringLiteral("plik nie jest otwarty");
    case EEXIST:
        return QStringLiteral("plik o tej nazwie już istnieje");
    case ENOTEMPTY:
        return QStringLiteral("katalog o tej nazwie nie jest pusty");
    default:
        break;
    }
    // Any other code, whether from errno or not, is reported by its number.
    return QStringLiteral("błąd systemu nr %1").arg(kod);
}

QString nieMoznaOdczytac(const QString &plik, const QString &powod)
{
    // The file name is on the first line and the reason after an LF; odczytajUstawienia passes the
    // settings file's name here.
    return QStringLiteral("Nie można odczytać pliku %1:\n%2").arg(plik, powod);
}

} // namespace pliki
