// The multi-line text box as the handlers see it. Its text has CR LF for
// every line break, so Enter adds two characters. Every edit that changes
// the text raises Change exactly once, also when code sets the text. Each
// character key reaches KeyPress as a Windows-1250 code (Backspace 8, Enter
// 13, Ctrl+letter 1-26, Delete 127) before it is entered; a paste from any
// source counts as the key Ctrl+V (22), and the context menu's edits count
// as the keys that do the same. While locked the box takes no typed
// character, deletion or paste, but key presses still arrive.
//
// Every character that reaches the box passes KeyPress: one composed with
// a dead key or committed by an input method as well as a typed one, each
// on its own, and a character the code page lacks with a code of its own
// (cp1250::kodZnaku). Tab moves the focus; Ctrl+Tab enters a tab (code 9).
// When the box is disabled while it has the focus, the focus stays in the
// window on the area the box stands in, not on the next control: that is
// mostly a button, which the learner's next Space or Enter would press.
#pragma once

#include <QPlainTextEdit>

#include <functional>

class PoleTekstowe : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PoleTekstowe(QWidget *rodzic);

    QString Text() const;
    qsizetype dlugosc() const { return m_dlugosc; }
    void setText(const QString &tekst);

    bool Locked() const { return m_zablokowane; }
    void setLocked(bool zablokowane);

    void setBackColor(const QColor &kolor);
    void setForeColor(const QColor &kolor);
    QColor ForeColor() const { return m_kolorTekstu; }
    QColor BackColor() const { return m_kolorTla; }
    void setFontBold(bool pogrubiona);
    bool FontBold() const { return font().bold(); }

    std::function<void(int kod)> KeyPress;

    static int kodZnakuKlawisza(const QKeyEvent *e);

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void insertFromMimeData(const QMimeData *zrodlo) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    bool focusNextPrevChild(bool dalej) override;

private:
    void poZmianie();
    void wpiszZnaki(QStringView tekst);

    QString m_ostatni;
    qsizetype m_dlugosc = 0;
    bool m_zablokowane = false;
    bool m_wKlawiszu = false;
    QColor m_kolorTekstu = Qt::black;
    QColor m_kolorTla = Qt::white;
};
