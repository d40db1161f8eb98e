#include "poletekstowe.h"

#include "cp1250.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleHints>
#include <QTextDocument>

namespace {

QString tekstQt(const QTextDocument *d)
{
    QString t = d->toRawText();
    t.replace(QChar::ParagraphSeparator, u'\n');
    t.replace(QChar::LineSeparator, u'\n');
    return t;
}

} // namespace

PoleTekstowe::PoleTekstowe(QWidget *rodzic)
    : QPlainTextEdit(rodzic)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &PoleTekstowe::poZmianie);
}

void PoleTekstowe::poZmianie()
{
    QString t = tekstQt(document());
    if (t == m_ostatni)
        return;
    m_ostatni = std::move(t);
    m_dlugosc = m_ostatni.size() + m_ostatni.count(u'\n');
    emit Change();
}

QString PoleTekstowe::Text() const
{
    QString t = m_ostatni;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

void PoleTekstowe::setText(const QString &tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t == m_ostatni)
        return;
    setPlainText(t);
    moveCursor(QTextCursor::End);
}

void PoleTekstowe::setLocked(bool zablokowane)
{
    if (m_zablokowane == zablokowane)
        return;
    m_zablokowane = zablokowane;
    // Read-only also takes the edits out of the context menu; the caret is
    // kept visible so the box does not flicker during a short lock.
    setReadOnly(zablokowane);
    if (zablokowane)
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

void PoleTekstowe::setBackColor(const QColor &kolor)
{
    m_kolorTla = kolor;
    QPalette p = palette();
    p.setColor(QPalette::Base, kolor);
    setPalette(p);
}

void PoleTekstowe::setForeColor(const QColor &kolor)
{
    m_kolorTekstu = kolor;
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, kolor);
    p.setColor(QPalette::Inactive, QPalette::Text, kolor);
    setPalette(p);
}

void PoleTekstowe::setFontBold(bool pogrubiona)
{
    QFont f = font();
    if (f.bold() == pogrubiona)
        return;
    f.setBold(pogrubiona);
    setFont(f);
}

int PoleTekstowe::kodZnakuKlawisza(const QKeyEvent *e)
{
    if (e->matches(QKeySequence::Paste))
        return 22;
    if (e->matches(QKeySequence::Cut))
        return 24;
    if (e->matches(QKeySequence::Undo))
        return 26;
    if (e->matches(QKeySequence::Redo))
        return 25;
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 127;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return -1;
    default: break;
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString t = e->text();
    if (t.isEmpty() || t.at(0) < u' ')
        return -1;
    return cp1250::kodZnaku(t.toUcs4().constFirst());
}

namespace {

bool ctrlTab(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Tab && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

void PoleTekstowe::keyPressEvent(QKeyEvent *e)
{
    if (ctrlTab(e)) {
        wpiszZnaki(u"\t");
        e->accept();
        return;
    }
    const int kod = kodZnakuKlawisza(e);
    // A key that gives more than one character: each is judged on its own.
    if (kod >= 0 && e->text().toUcs4().size() > 1 && e->text().at(0) >= u' ') {
        wpiszZnaki(e->text());
        e->accept();
        return;
    }
    if (kod >= 0 && KeyPress)
        KeyPress(kod);
    if (kod >= 0 && m_zablokowane) {
        e->accept();
        return;
    }
    m_wKlawiszu = true;
    QPlainTextEdit::keyPressEvent(e);
    m_wKlawiszu = false;
}

// A dead key's composed character and an input method's commit arrive here,
// not as key presses. The commit goes through the same check as typed keys;
// the text being composed (preedit) is only shown, as it is no input yet.
// Replacing text around the caret, which some input methods ask for with a
// commit, is not done: it would delete without a key check.
void PoleTekstowe::inputMethodEvent(QInputMethodEvent *e)
{
    const QString zatwierdzony = e->commitString();
    if (zatwierdzony.isEmpty() && e->replacementLength() == 0) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    wpiszZnaki(zatwierdzony);
    QInputMethodEvent wSkladaniu(e->preeditString(), e->attributes());
    QPlainTextEdit::inputMethodEvent(&wSkladaniu);
    e->accept();
}

// Characters that arrive together are judged and entered one by one, as if
// typed in a row: each goes in unless the box is locked once KeyPress has
// judged it.
void PoleTekstowe::wpiszZnaki(QStringView tekst)
{
    const QList<uint> znaki = tekst.toUcs4();
    for (const uint znak : znaki) {
        if (!isEnabled())
            return;
        if (KeyPress)
            KeyPress(cp1250::kodZnaku(znak));
        if (m_zablokowane || !isEnabled())
            continue;
        const char32_t c = znak;
        insertPlainText(QString::fromUcs4(&c, 1));
    }
}

bool PoleTekstowe::focusNextPrevChild(bool dalej)
{
    // Tab asks this of an enabled box. A disabled one is asked when it is
    // disabled while it has the focus and Qt hands the focus on.
    if (!isEnabled()) {
        if (QWidget *obszar = parentWidget())
            obszar->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QPlainTextEdit::focusNextPrevChild(dalej);
}

void PoleTekstowe::insertFromMimeData(const QMimeData *zrodlo)
{
    if (!m_wKlawiszu && KeyPress && !m_zablokowane)
        KeyPress(22);
    if (m_zablokowane)
        return;
    QPlainTextEdit::insertFromMimeData(zrodlo);
}

// The entries of Qt's own menu, in its order and with its captions, which
// Qt's translation gives in the program's language; an edit goes through
// the same key check as the key that does it.
void PoleTekstowe::contextMenuEvent(QContextMenuEvent *e)
{
    const auto qt = [](const char *tekst) { return QCoreApplication::translate("QWidgetTextControl", tekst); };
    QMenu menu(this);
    const auto pozycja = [&](const QString &tekst, QKeySequence::StandardKey klawisz, const QString &ikona,
                             bool wlaczona, const std::function<void()> &zrob) {
        QString napis = tekst;
        if (klawisz != QKeySequence::UnknownKey && QGuiApplication::styleHints()->showShortcutsInContextMenus())
            napis += u'\t' + QKeySequence(klawisz).toString(QKeySequence::NativeText);
        QAction *a = menu.addAction(QIcon::fromTheme(ikona), napis, this, zrob);
        a->setEnabled(wlaczona);
    };
    const auto jakKlawisz = [this](int kod, std::function<void()> edycja) {
        return [this, kod, edycja] {
            if (KeyPress)
                KeyPress(kod);
            if (m_zablokowane)
                return;
            m_wKlawiszu = true;
            edycja();
            m_wKlawiszu = false;
        };
    };
    const bool zaznaczenie = textCursor().hasSelection();
    // A read-only (locked) box offers only what leaves the text as it is.
    if (!isReadOnly()) {
        pozycja(qt("&Undo"), QKeySequence::Undo, QStringLiteral("edit-undo"), document()->isUndoAvailable(),
                jakKlawisz(26, [this] { undo(); }));
        pozycja(qt("&Redo"), QKeySequence::Redo, QStringLiteral("edit-redo"), document()->isRedoAvailable(),
                jakKlawisz(25, [this] { redo(); }));
        menu.addSeparator();
        pozycja(qt("Cu&t"), QKeySequence::Cut, QStringLiteral("edit-cut"), zaznaczenie,
                jakKlawisz(24, [this] { cut(); }));
    }
    pozycja(qt("&Copy"), QKeySequence::Copy, QStringLiteral("edit-copy"), zaznaczenie, [this] { copy(); });
    if (!isReadOnly()) {
        pozycja(qt("&Paste"), QKeySequence::Paste, QStringLiteral("edit-paste"), canPaste(),
                jakKlawisz(22, [this] { paste(); }));
        pozycja(qt("Delete"), QKeySequence::UnknownKey, QStringLiteral("edit-delete"), zaznaczenie,
                jakKlawisz(127, [this] { textCursor().removeSelectedText(); }));
    }
    menu.addSeparator();
    pozycja(qt("Select All"), QKeySequence::SelectAll, QStringLiteral("edit-select-all"), !document()->isEmpty(),
            [this] { selectAll(); });
    menu.exec(e->globalPos());
}
