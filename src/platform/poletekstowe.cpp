#include "poletekstowe.h"

#include "cp1250.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <bitset>

namespace {

// Printable Windows-1250 characters and line breaks, which draw the same
// with and without OpenType shaping.
bool bezKsztaltowania(QStringView tekst)
{
    static const std::bitset<0x10000> proste = [] {
        std::bitset<0x10000> p;
        QByteArray bajty(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            bajty[b] = char(b);
        for (QChar z : cp1250::odkoduj(bajty)) {
            const char16_t u = z.unicode();
            p[u] = u >= 0x20 && u != 0x7F && (u < 0x80 || u >= 0xA0);
        }
        p[u'\n'] = true;
        return p;
    }();
    for (QChar z : tekst) {
        if (!proste[z.unicode()])
            return false;
    }
    return true;
}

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
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &PoleTekstowe::poZmianie);
}

// The box lays out its text without OpenType shaping while the text holds
// only printable Windows-1250 characters and line breaks: such text draws
// the same either way, and each edit lays out the whole paragraph again,
// which for a long typed text costs much less unshaped. Any other character
// brings shaping back. Only the style strategy of the font set changes.
void PoleTekstowe::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange && zKsztaltowaniem(font()) != font()) {
        setFont(zKsztaltowaniem(font())); // raises the change again, handled below
        return;
    }
    QPlainTextEdit::changeEvent(e);
}

QFont PoleTekstowe::zKsztaltowaniem(QFont f) const
{
    const int s = m_ksztaltowanie ? f.styleStrategy() & ~QFont::PreferNoShaping
                                  : f.styleStrategy() | QFont::PreferNoShaping;
    f.setStyleStrategy(QFont::StyleStrategy(s));
    return f;
}

void PoleTekstowe::poZmianie()
{
    // A paragraph's layout keeps its shaped text until the paragraph
    // changes again, so placing the cursor and painting after an edit do
    // not analyse and shape the whole paragraph once more each.
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
        if (!b.layout()->cacheEnabled())
            b.layout()->setCacheEnabled(true);
    }
    QString t = tekstQt(document());
    if (t == m_ostatni)
        return;
    m_ostatni = std::move(t);
    m_dlugosc = m_ostatni.size() + m_ostatni.count(u'\n');
    const bool ksztaltowanie = !bezKsztaltowania(m_ostatni);
    if (ksztaltowanie != m_ksztaltowanie) {
        m_ksztaltowanie = ksztaltowanie;
        setFont(zKsztaltowaniem(font()));
    }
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
    // Read-only also stops the context menu's cut and delete; the caret is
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
// typed in a row: one refused locks the box, and the rest are judged
// against the same position and not entered.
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
    // Only a disabled box asks this: Qt is handing its focus on.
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

void PoleTekstowe::contextMenuEvent(QContextMenuEvent *e)
{
    static const QList<QPair<QString, int>> edycje = {
        {QStringLiteral("edit-undo"), 26}, {QStringLiteral("edit-redo"), 25}, {QStringLiteral("edit-cut"), 24},
        {QStringLiteral("edit-paste"), 22}, {QStringLiteral("edit-delete"), 127},
    };
    std::unique_ptr<QMenu> menu(createStandardContextMenu(e->pos()));
    for (QAction *a : menu->actions()) {
        const auto it = std::find_if(edycje.begin(), edycje.end(),
                                     [a](const auto &p) { return p.first == a->objectName(); });
        if (it == edycje.end())
            continue;
        // The menu's edit goes through the same key check as its keys.
        auto *zastepcza = new QAction(a->text(), menu.get());
        zastepcza->setEnabled(a->isEnabled());
        zastepcza->setShortcut(a->shortcut());
        const int kod = it->second;
        connect(zastepcza, &QAction::triggered, this, [this, a, kod] {
            if (KeyPress)
                KeyPress(kod);
            if (m_zablokowane)
                return;
            m_wKlawiszu = true;
            a->trigger();
            m_wKlawiszu = false;
        });
        menu->insertAction(a, zastepcza);
        a->setVisible(false);
    }
    menu->exec(e->globalPos());
}
