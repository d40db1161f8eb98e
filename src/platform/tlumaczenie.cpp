/*
 * Installs Qt's Polish translation into the application once, naming the translator so that a
 * second call finds it and returns.
 */
#include "tlumaczenie.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void zainstalujTlumaczenieQt()
{
    const QString nazwa = QStringLiteral("qtbase_pl");
    if (qApp->findChild<QTranslator *>(nazwa, Qt::FindDirectChildrenOnly))
        return;
    // The translator stays a child of qApp even when loading fails, so a later call returns early
    // without trying again.
    auto *t = new QTranslator(qApp);
    t->setObjectName(nazwa);
    if (t->load(nazwa, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
}
