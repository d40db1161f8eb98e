/*
 * Keeps the grid's cells in a table model of its own and draws the header row and the lines
 * between cells through a header view and a proxy style of its own. Siatka counts rows as its
 * header describes: row 0 is the header and record row r is the model's row r − 1. Each Siatka
 * method converts to the model's numbering, and most check the range first, because the model's
 * index-taking setters assume valid indices. A row holds either its own texts or a key, and tekst
 * asks the source for a keyed row's text on every call. Each change to the header texts is
 * followed by naglowekZmieniony.
 */
#include "siatka.h"

#include "geometria.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>

// The grid's cells: the header row's texts, and rows that hold texts of
// their own or are bound to a key whose texts the source gives. Every change
// goes through a method here, which tells the view what changed.
class ModelSiatki : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &rodzic = {}) const override
    {
        // A table has children only under the invalid root, so a valid parent gets 0 and the view
        // never looks for a tree.
        return rodzic.isValid() ? 0 : int(m_wiersze.size());
    }

    int columnCount(const QModelIndex &rodzic = {}) const override
    {
        return rodzic.isValid() ? 0 : m_kolumny;
    }

    QVariant data(const QModelIndex &i, int rola) const override
    {
        // Indices out of range give an empty value instead of reaching tekst, where at() needs a
        // valid row.
        if (!i.isValid() || i.row() >= m_wiersze.size() || i.column() >= m_kolumny)
            return {};
        switch (rola) {
        case Qt::DisplayRole:
            return tekst(i.row(), i.column());
        case Qt::BackgroundRole:
            // Cells take the Base colour captured when the model was built, while setBackColorBkg
            // changes only the viewport's palette, so its colour shows only where there are no
            // cells.
            return m_tlo;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
        }
    }

    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override
    {
        // value() gives an empty text for a section past the list.
        if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole)
            return m_naglowki.value(sekcja);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        // ItemIsEditable is absent, so cells cannot be edited whatever the edit triggers are.
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QString naglowek(int kolumna) const { return m_naglowki.at(kolumna); }

    QString tekst(int wiersz, int kolumna) const
    {
        const Wiersz &w = m_wiersze.at(wiersz);
        // Own texts may be shorter than the row; value() gives an empty text for any column beyond
        // them.
        if (w.klucz < 0)
            return w.teksty.value(kolumna);
        // A bound row shows empty cells while no source is set.
        return m_zrodlo ? m_zrodlo(w.klucz, kolumna) : QString();
    }

    qint64 klucz(int wiersz) const { return m_wiersze.at(wiersz).klucz; }

    // Every text emptied, the header's included, and every row unbound.
    void wyczysc()
    {
        // Row and column counts stay; w = {} sets the key back to -1 and drops the texts.
        for (QString &t : m_naglowki)
            t.clear();
        for (Wiersz &w : m_wiersze)
            w = {};
        wszystkoZmienione();
        // dataChanged covers cells only, so the header is told separately.
        emit headerDataChanged(Qt::Horizontal, 0, m_kolumny - 1);
    }

    void ustawWiersze(int ile)
    {
        const int teraz = int(m_wiersze.size());
        if (ile > teraz) {
            // New rows are default ones, unbound and without texts, so they show empty.
            beginInsertRows({}, teraz, ile - 1);
            m_wiersze.resize(ile);
            endInsertRows();
        } else if (ile < teraz) {
            beginRemoveRows({}, ile, teraz - 1);
            m_wiersze.resize(ile);
            endRemoveRows();
        }
    }

    void usunWiersz(int wiersz)
    {
        beginRemoveRows({}, wiersz, wiersz);
        // removeAt shifts the rows below up by one, as the view does between begin and end.
        m_wiersze.removeAt(wiersz);
        endRemoveRows();
    }

    // m_kolumny and m_naglowki always keep the same size, and both change between the begin and
    // end calls, so the view sees the new count only after it was told.
    void ustawKolumny(int ile)
    {
        if (ile == m_kolumny)
            return;
        if (ile > m_kolumny) {
            beginInsertColumns({}, m_kolumny, ile - 1);
            m_kolumny = ile;
            m_naglowki.resize(ile);
            endInsertColumns();
        } else {
            beginRemoveColumns({}, ile, m_kolumny - 1);
            m_kolumny = ile;
            m_naglowki.resize(ile);
            // Texts in removed columns are dropped, so widening the grid again shows empty cells
            // instead of the old texts.
            for (Wiersz &w : m_wiersze) {
                if (w.teksty.size() > ile)
                    w.teksty.resize(ile);
            }
            endRemoveColumns();
        }
    }

    // As many columns as texts, the texts in the header.
    void ustawNaglowki(const QStringList &teksty)
    {
        // "A|B|C" gives three columns; an empty format string splits into one empty text, so the
        // grid keeps at least one column.
        ustawKolumny(int(teksty.size()));
        for (int k = 0; k < teksty.size(); ++k)
            m_naglowki[k] = teksty.at(k);
        emit headerDataChanged(Qt::Horizontal, 0, m_kolumny - 1);
    }

    void ustawNaglowek(int kolumna, const QString &tekst)
    {
        m_naglowki[kolumna] = tekst;
        emit headerDataChanged(Qt::Horizontal, kolumna, kolumna);
    }

    // A bound row takes its texts over from the source first.
    void ustawTekst(int wiersz, int kolumna, const QString &tekst)
    {
        Wiersz &w = m_wiersze[wiersz];
        // A row bound to key 7 in three columns first copies all three texts from the source and
        // drops the key. The other columns keep those copied texts and no longer follow the
        // source.
        if (w.klucz >= 0) {
            QList<QString> teksty(m_kolumny);
            for (int k = 0; k < m_kolumny; ++k)
                teksty[k] = this->tekst(wiersz, k);
            w = {-1, std::move(teksty)};
        }
        // Rows made by ustawWiersze have no texts yet, so the list grows to reach the column.
        if (w.teksty.size() <= kolumna)
            w.teksty.resize(kolumna + 1);
        w.teksty[kolumna] = tekst;
        const QModelIndex i = index(wiersz, kolumna);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }

    // Rows pierwszy, pierwszy + 1, ... bound to the keys, as far as there
    // are rows.
    void powiaz(int pierwszy, const QList<qint64> &klucze)
    {
        // With pierwszy 3, five keys and six rows, ostatni is min(8, 6) − 1 = 5: rows 3 to 5 take
        // the first three keys and the rest are dropped. If pierwszy is past the last row, nothing
        // is bound or emitted.
        const int ostatni = qMin(pierwszy + int(klucze.size()), int(m_wiersze.size())) - 1;
        for (int r = pierwszy; r <= ostatni; ++r)
            m_wiersze[r] = {klucze.at(r - pierwszy), {}};
        if (ostatni >= pierwszy)
            emit dataChanged(index(pierwszy, 0), index(ostatni, m_kolumny - 1), {Qt::DisplayRole});
    }

    void ustawZrodlo(Siatka::Zrodlo zrodlo)
    {
        m_zrodlo = std::move(zrodlo);
        // Any bound row's texts may differ under the new source, so every cell is reported
        // changed.
        wszystkoZmienione();
    }

private:
    struct Wiersz
    {
        // tekst treats any negative key as unbound, so a negative key given to powiaz leaves the
        // row with texts of its own, all of them empty.
        qint64 klucz = -1;
        // A row's own texts; shorter than the row: the rest is empty.
        QList<QString> teksty;
    };

    void wszystkoZmienione()
    {
        // index(0, 0) of an empty model is invalid, so nothing is emitted then.
        if (!m_wiersze.isEmpty())
            emit dataChanged(index(0, 0), index(int(m_wiersze.size()) - 1, m_kolumny - 1), {Qt::DisplayRole});
    }

    QList<Wiersz> m_wiersze;
    // Two columns at start, the same as m_kolumny.
    QList<QString> m_naglowki = QList<QString>(2);
    int m_kolumny = 2;
    Siatka::Zrodlo m_zrodlo;
    // Read once, so a later change of the application palette does not reach the cells.
    QColor m_tlo = QApplication::palette().color(QPalette::Base);
};

// The fixed row: button colours, its own line colour, and the grid's back
// colour beyond the last column.
class NaglowekSiatki : public QHeaderView
{
public:
    NaglowekSiatki(QWidget *rodzic)
        : QHeaderView(Qt::Horizontal, rodzic)
    {
    }

    QColor linie = Qt::black;
    QColor tlo = QColor(0xE0, 0xE0, 0xE0);

protected:
    void paintSection(QPainter *p, const QRect &r, int sekcja) const override
    {
        p->save();
        p->setClipRect(r);
        // The section is drawn here rather than by the style: it is filled with the Button colour,
        // then given a right and a bottom line in linie.
        p->fillRect(r, palette().color(QPalette::Button));
        p->setPen(linie);
        // A QRect's right and bottom edges lie inside it, so the clip keeps both lines.
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->setPen(palette().color(QPalette::ButtonText));
        p->setFont(font());
        // The row is high enough for two lines; long headers wrap there.
        p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                    model()->headerData(sekcja, Qt::Horizontal, Qt::DisplayRole).toString());
        p->restore();
    }

    void paintEvent(QPaintEvent *e) override
    {
        QHeaderView::paintEvent(e);
        // The sections' total width less the scroll is where they end in the viewport. With 300 px
        // of sections scrolled by 50 in a 400 px viewport, the strip from 250 to 400 gets tlo.
        const int koniec = length() - offset();
        if (koniec < viewport()->width()) {
            QPainter p(viewport());
            p.fillRect(QRect(koniec, 0, viewport()->width() - koniec, viewport()->height()), tlo);
        }
    }
};

// The colour of the lines between cells; styles draw their own otherwise.
class StylSiatki : public QProxyStyle
{
public:
    QColor linie = QColor(0xC0, 0xC0, 0xC0);

    int styleHint(StyleHint co, const QStyleOption *opcja, const QWidget *widget,
                  QStyleHintReturn *zwrot) const override
    {
        if (co == SH_Table_GridLineColor)
            return int(linie.rgba());
        return QProxyStyle::styleHint(co, opcja, widget, zwrot);
    }
};

namespace {

void ustawTryb(QHeaderView *h, bool przeciaganie)
{
    h->setSectionResizeMode(przeciaganie ? QHeaderView::Interactive : QHeaderView::Fixed);
}

} // namespace

Siatka::Siatka(QWidget *rodzic)
    : QTableView(rodzic)
    , m_model(new ModelSiatki(this))
    , m_naglowek(new NaglowekSiatki(this))
    , m_styl(new StylSiatki)
{
    // setStyle does not take ownership of the style, so parenting it to the grid deletes it with
    // the grid.
    m_styl->setParent(this);
    setStyle(m_styl);
    setHorizontalHeader(m_naglowek);
    setModel(m_model);
    // A fresh grid has Rows() of 2: the header and one empty record row.
    m_model->ustawWiersze(1);

    // A minimum of 1 keeps small sizes given in twips from being raised to the style's minimum
    // section size.
    m_naglowek->setMinimumSectionSize(1);
    m_naglowek->setFixedHeight(px(240));
    // The vertical header stays hidden because the grid has no fixed column.
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    ustawTryb(m_naglowek, false);
    ustawTryb(verticalHeader(), false);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With neither elision nor wrapping, a long text is cut at the cell's edge.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab moves the focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);

    setBackColorBkg(QColor(0x80, 0x80, 0x80));
    setGridColor(QColor(0xC0, 0xC0, 0xC0));
    ustawWysokoscWierszy();

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.isValid())
            emit wybranoWiersz();
    });
}

Siatka::~Siatka() = default;

// Enter or Space picks the current row as a click would, selecting it so
// that the learner sees which row is meant; a held key picks it once.
void Siatka::keyPressEvent(QKeyEvent *e)
{
    const bool wybor = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    // Enter on the keypad counts as plain Enter. Any other modifier, another key, or having no
    // current row leaves the key to the table.
    if (!wybor || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || Row() < 1) {
        QTableView::keyPressEvent(e);
        return;
    }
    // The event is accepted even on auto-repeat, so a held key goes no further than the grid.
    e->accept();
    if (e->isAutoRepeat())
        return;
    // Row() counts the header row, while selectRow takes the model's row, hence − 1.
    selectRow(Row() - 1);
    emit wybranoWiersz();
}

void Siatka::changeEvent(QEvent *e)
{
    QTableView::changeEvent(e);
    // Only record rows follow the font; the header row keeps its fixed height.
    if (e->type() == QEvent::FontChange)
        ustawWysokoscWierszy();
}

// Ordinary rows follow the font, as the header row does not.
void Siatka::ustawWysokoscWierszy()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 3);
}

void Siatka::Clear()
{
    m_model->wyczysc();
    // Clear empties the header texts too, so the layout is redone.
    naglowekZmieniony();
}

// Qt lays out a view again after a change of its header, and does it at the
// start of the next paint, which then marks the whole grid for a second
// paint right after. The layout is done here instead.
void Siatka::naglowekZmieniony()
{
    executeDelayedItemsLayout();
}

int Siatka::Rows() const
{
    // Adds the header row, so Rows() is never below 1.
    return m_model->rowCount() + 1;
}

void Siatka::setRows(int ile)
{
    // setRows(5) keeps four model rows. A value of 0 or less keeps none, and Rows() becomes 1.
    m_model->ustawWiersze(qMax(ile, 1) - 1);
}

int Siatka::Cols() const
{
    return m_model->columnCount();
}

void Siatka::setRowHeight(int wiersz, int twipy)
{
    if (wiersz == 0)
        m_naglowek->setFixedHeight(px(twipy));
    else if (wiersz < Rows())
        QTableView::setRowHeight(wiersz - 1, px(twipy));
}

void Siatka::setColWidth(int kolumna, int twipy)
{
    if (kolumna >= 0 && kolumna < Cols())
        setColumnWidth(kolumna, px(twipy));
}

void Siatka::setFormatString(const QString &format)
{
    // The text is kept as it was given for FormatString; the model gets its pieces.
    m_formatString = format;
    m_model->ustawNaglowki(format.split(u'|'));
    naglowekZmieniony();
}

int Siatka::szerokoscTekstu(int kolumna) const
{
    const int margines = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The text margin, one pixel more than the focus frame margin, is taken off both sides. A 100
    // px column with the grid shown and a margin metric of 2 leaves 100 − 1 − 2·3 = 93.
    return columnWidth(kolumna) - (showGrid() ? 1 : 0) - 2 * margines;
}

QString Siatka::TextMatrix(int wiersz, int kolumna) const
{
    if (kolumna < 0 || kolumna >= Cols() || wiersz < 0 || wiersz >= Rows())
        return QString();
    if (wiersz == 0)
        return m_model->naglowek(kolumna);
    return m_model->tekst(wiersz - 1, kolumna);
}

void Siatka::setTextMatrix(int wiersz, int kolumna, const QString &tekst)
{
    if (kolumna < 0 || kolumna >= Cols() || wiersz < 0 || wiersz >= Rows())
        return;
    if (wiersz == 0) {
        // Setting one header cell changes the header's texts, so the layout is redone as for the
        // whole format string.
        m_model->ustawNaglowek(kolumna, tekst);
        naglowekZmieniony();
        return;
    }
    // Writing to a bound row's cell unbinds the whole row (see ustawTekst).
    m_model->ustawTekst(wiersz - 1, kolumna, tekst);
}

void Siatka::RemoveItem(int wiersz)
{
    // Row 0, the header, cannot be removed.
    if (wiersz < 1 || wiersz >= Rows())
        return;
    m_model->usunWiersz(wiersz - 1);
}

int Siatka::Row() const
{
    const QModelIndex i = currentIndex();
    // Uses the current cell, not the selection; with no current cell the answer is 0.
    return i.isValid() ? i.row() + 1 : 0;
}

void Siatka::setRow(int wiersz)
{
    if (wiersz < 1 || wiersz >= Rows())
        return;
    // Keeps the current column; with no current cell, column -1 becomes 0.
    setCurrentIndex(m_model->index(wiersz - 1, qMax(currentIndex().column(), 0)));
}

void Siatka::setAllowUserResizing(int wartosc)
{
    m_zmianaRozmiaru = wartosc;
    // Bit 1 allows columns and bit 2 rows, so 3 makes both headers Interactive.
    ustawTryb(m_naglowek, wartosc & 1);
    ustawTryb(verticalHeader(), wartosc & 2);
}

void Siatka::setBackColorBkg(const QColor &kolor)
{
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, kolor);
    viewport()->setPalette(p);
    m_naglowek->tlo = kolor;
    // The header's strip beyond its last section takes the same colour as the empty part of the
    // grid.
    m_naglowek->viewport()->update();
}

void Siatka::setGridColor(const QColor &kolor)
{
    m_styl->linie = kolor;
    // The style reads linie at paint time, so a repaint is enough.
    viewport()->update();
}

void Siatka::setGridColorFixed(const QColor &kolor)
{
    m_naglowek->linie = kolor;
    m_naglowek->viewport()->update();
}

void Siatka::ustawZrodlo(Zrodlo zrodlo)
{
    m_model->ustawZrodlo(std::move(zrodlo));
}

void Siatka::powiazWiersze(int pierwszy, const QList<qint64> &klucze)
{
    // Row 0 cannot be bound, and an empty key list changes nothing.
    if (pierwszy < 1 || klucze.isEmpty())
        return;
    m_model->powiaz(pierwszy - 1, klucze);
}

qint64 Siatka::klucz(int wiersz) const
{
    // Out-of-range rows, row 0 among them, answer -1 like a row with its own texts.
    if (wiersz < 1 || wiersz >= Rows())
        return -1;
    return m_model->klucz(wiersz - 1);
}
