/*
 * Makes a menu opened from the keyboard start on its first usable item. While the bar holds the
 * focus, its current item is drawn as pressed.
 */
#include "pasekmenu.h"

#include <QMenu>
#include <QStyleOptionMenuItem>

PasekMenu::PasekMenu(QWidget *rodzic)
    : QMenuBar(rodzic)
{
}

void PasekMenu::otworz(QAction *pozycja)
{
    setActiveAction(pozycja);
    QMenu *menu = pozycja->menu();
    if (!menu || !menu->isVisible())
        return;
    // Hidden, disabled and separator entries are skipped. A menu with none of the rest keeps no
    // active item.
    for (QAction *a : menu->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            menu->setActiveAction(a);
            return;
        }
    }
}

void PasekMenu::initStyleOption(QStyleOptionMenuItem *opcja, const QAction *pozycja) const
{
    QMenuBar::initStyleOption(opcja, pozycja);
    // The style highlights the item of an open menu only.
    if (maKlawiature() && activeAction() == pozycja)
        opcja->state |= QStyle::State_Sunken;
}
