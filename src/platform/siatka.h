// A grid of text cells over Qt's model/view: a QTableView over a table model
// of its own. Row 0 is the fixed header row, drawn by the horizontal header;
// rows 1 and on are the model's rows. There is no fixed column. A cell's text
// is either set through TextMatrix or, for a row bound to a key, asked from
// the grid's source when the view needs it, so a grid of tens of thousands
// of rows holds one key a row instead of a string a cell. Row heights and
// column widths are in twips.
#pragma once

#include <QColor>
#include <QList>
#include <QTableView>

#include <functional>

class ModelSiatki;
class NaglowekSiatki;
class StylSiatki;

class Siatka : public QTableView
{
    Q_OBJECT

public:
    explicit Siatka(QWidget *rodzic = nullptr);
    ~Siatka() override;

    // Every cell text emptied, the header row's included; rows unbound from
    // their keys. Rows and columns stay.
    void Clear();

    int Rows() const;
    void setRows(int ile);
    int Cols() const;

    void setRowHeight(int wiersz, int twipy);
    void setColWidth(int kolumna, int twipy);

    // Header texts of row 0, separated by "|"; sets Cols to their number.
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &format);

    // Pixels a record row's cell of the column has for its text: the column
    // less its grid line and the margins the text is drawn with.
    int szerokoscTekstu(int kolumna) const;

    QString TextMatrix(int wiersz, int kolumna) const;
    void setTextMatrix(int wiersz, int kolumna, const QString &tekst);

    // Removes a record row; the rows below move up by one.
    void RemoveItem(int wiersz);

    // The selected row (the current cell's), 0 when there is none.
    int Row() const;
    void setRow(int wiersz);

    // What the learner may resize by dragging: 0 nothing, 1 columns,
    // 2 rows, 3 both. Rows are dragged by a fixed column, which this grid
    // has not, so only columns answer in practice.
    int AllowUserResizing() const { return m_zmianaRozmiaru; }
    void setAllowUserResizing(int wartosc);

    void setBackColorBkg(const QColor &kolor);
    void setGridColor(const QColor &kolor);
    void setGridColorFixed(const QColor &kolor);

    // The text of a bound row's cell, from the row's key and the column.
    using Zrodlo = std::function<QString(qint64 klucz, int kolumna)>;
    void ustawZrodlo(Zrodlo zrodlo);
    // Binds rows pierwszy, pierwszy + 1, ... to the keys given, in order;
    // their cells' texts are asked from the source whenever they are shown.
    void powiazWiersze(int pierwszy, const QList<qint64> &klucze);
    // The key of a bound row, -1 for a row with texts of its own.
    qint64 klucz(int wiersz) const;

signals:
    // The learner picked a record row: a click with the mouse, or Enter or
    // Space on the current row.
    void wybranoWiersz();

protected:
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void ustawWysokoscWierszy();
    void naglowekZmieniony();

    ModelSiatki *m_model;
    NaglowekSiatki *m_naglowek;
    StylSiatki *m_styl;
    QString m_formatString;
    int m_zmianaRozmiaru = 0;
};
