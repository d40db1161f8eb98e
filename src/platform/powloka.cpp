/*
 * Opens addresses with xdg-open through a launcher held in a function-local static, which
 * ustawUruchamianie can replace.
 */
#include "powloka.h"

#include <QProcess>

namespace {

std::function<void(const QString &, const QStringList &)> &uruchamianie()
{
    static std::function<void(const QString &, const QStringList &)> u = [](const QString &program,
                                                                             const QStringList &argumenty) {
        QProcess p;
        p.setProgram(program);
        p.setArguments(argumenty);
        // All three standard streams go to the null device, and startDetached returns without
        // waiting. The opener therefore never blocks the program or writes into its output.
        p.setStandardInputFile(QProcess::nullDevice());
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.startDetached();
    };
    return u;
}

} // namespace

void otworzAdres(const QString &adres)
{
    uruchamianie()(QStringLiteral("xdg-open"), {adres});
}

void ustawUruchamianie(std::function<void(const QString &, const QStringList &)> uruchom)
{
    uruchamianie() = std::move(uruchom);
}
