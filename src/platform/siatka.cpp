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

class ModelSiatki : public QAbstractTableModel
{
public:
    struct Wiersz
    {
        qint64 klucz = -1;
        // A row's own texts; shorter than the row: the rest is empty.
        QList<QString> teksty;
    };

    using QAbstractTableModel::QAbstractTableModel;

    QList<Wiersz> wiersze;
    QList<QString> naglowki = QList<QString>(2);
    int kolumny = 2;
    Siatka::Zrodlo zrodlo;
    QColor tlo = QApplication::palette().color(QPalette::Base);

    int rowCount(const QModelIndex &rodzic = {}) const override
    {
        return rodzic.isValid() ? 0 : int(wiersze.size());
    }

    int columnCount(const QModelIndex &rodzic = {}) const override
    {
        return rodzic.isValid() ? 0 : kolumny;
    }

    QString tekst(int wiersz, int kolumna) const
    {
        const Wiersz &w = wiersze.at(wiersz);
        if (w.klucz < 0)
            return w.teksty.value(kolumna);
        return zrodlo ? zrodlo(w.klucz, kolumna) : QString();
    }

    QVariant data(const QModelIndex &i, int rola) const override
    {
        if (!i.isValid() || i.row() >= wiersze.size() || i.column() >= kolumny)
            return {};
        switch (rola) {
        case Qt::DisplayRole:
            return tekst(i.row(), i.column());
        case Qt::BackgroundRole:
            return tlo;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
        }
    }

    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override
    {
        if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole)
            return naglowki.value(sekcja);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void wszystkoZmienione()
    {
        if (!wiersze.isEmpty())
            emit dataChanged(index(0, 0), index(int(wiersze.size()) - 1, kolumny - 1), {Qt::DisplayRole});
    }

    void ustawWiersze(int ile)
    {
        const int teraz = int(wiersze.size());
        if (ile > teraz) {
            beginInsertRows({}, teraz, ile - 1);
            wiersze.resize(ile);
            endInsertRows();
        } else if (ile < teraz) {
            beginRemoveRows({}, ile, teraz - 1);
            wiersze.resize(ile);
            endRemoveRows();
        }
    }

    void usunWiersz(int wiersz)
    {
        beginRemoveRows({}, wiersz, wiersz);
        wiersze.removeAt(wiersz);
        endRemoveRows();
    }

    void ustawKolumny(int ile)
    {
        if (ile == kolumny)
            return;
        if (ile > kolumny) {
            beginInsertColumns({}, kolumny, ile - 1);
            kolumny = ile;
            naglowki.resize(ile);
            endInsertColumns();
        } else {
            beginRemoveColumns({}, ile, kolumny - 1);
            kolumny = ile;
            naglowki.resize(ile);
            for (Wiersz &w : wiersze) {
                if (w.teksty.size() > ile)
                    w.teksty.resize(ile);
            }
            endRemoveColumns();
        }
    }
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
        p->fillRect(r, palette().color(QPalette::Button));
        p->setPen(linie);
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
    m_styl->setParent(this);
    setStyle(m_styl);
    setHorizontalHeader(m_naglowek);
    setModel(m_model);
    m_model->ustawWiersze(1);

    m_naglowek->setMinimumSectionSize(1);
    m_naglowek->setFixedHeight(px(240));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    ustawTryb(m_naglowek, false);
    ustawTryb(verticalHeader(), false);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setCornerButtonEnabled(false);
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
    if (!wybor || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || Row() < 1) {
        QTableView::keyPressEvent(e);
        return;
    }
    e->accept();
    if (e->isAutoRepeat())
        return;
    selectRow(Row() - 1);
    emit wybranoWiersz();
}

void Siatka::changeEvent(QEvent *e)
{
    QTableView::changeEvent(e);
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
    for (QString &t : m_model->naglowki)
        t.clear();
    for (ModelSiatki::Wiersz &w : m_model->wiersze)
        w = {};
    m_model->wszystkoZmienione();
    naglowekZmieniony(0, Cols() - 1);
}

// Qt lays out a view again after a change of its header, and does it at the
// start of the next paint, which then marks the whole grid for a second
// paint right after. The layout is done here instead.
void Siatka::naglowekZmieniony(int od, int do_)
{
    emit m_model->headerDataChanged(Qt::Horizontal, od, do_);
    executeDelayedItemsLayout();
}

int Siatka::Rows() const
{
    return int(m_model->wiersze.size()) + 1;
}

void Siatka::setRows(int ile)
{
    m_model->ustawWiersze(qMax(ile, 1) - 1);
}

int Siatka::Cols() const
{
    return m_model->kolumny;
}

void Siatka::setCols(int ile)
{
    m_model->ustawKolumny(qMax(ile, 1));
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
    m_formatString = format;
    const QStringList pola = format.split(u'|');
    setCols(int(pola.size()));
    for (int k = 0; k < pola.size(); ++k)
        m_model->naglowki[k] = pola.at(k);
    naglowekZmieniony(0, Cols() - 1);
}

int Siatka::szerokoscTekstu(int kolumna) const
{
    const int margines = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return columnWidth(kolumna) - (showGrid() ? 1 : 0) - 2 * margines;
}

QString Siatka::TextMatrix(int wiersz, int kolumna) const
{
    if (kolumna < 0 || kolumna >= Cols() || wiersz < 0 || wiersz >= Rows())
        return QString();
    if (wiersz == 0)
        return m_model->naglowki.at(kolumna);
    return m_model->tekst(wiersz - 1, kolumna);
}

void Siatka::setTextMatrix(int wiersz, int kolumna, const QString &tekst)
{
    if (kolumna < 0 || kolumna >= Cols() || wiersz < 0 || wiersz >= Rows())
        return;
    if (wiersz == 0) {
        m_model->naglowki[kolumna] = tekst;
        naglowekZmieniony(kolumna, kolumna);
        return;
    }
    ModelSiatki::Wiersz &w = m_model->wiersze[wiersz - 1];
    // A bound row takes its texts over from the source.
    if (w.klucz >= 0) {
        w.teksty.resize(Cols());
        for (int k = 0; k < Cols(); ++k)
            w.teksty[k] = m_model->tekst(wiersz - 1, k);
        w.klucz = -1;
    }
    if (w.teksty.size() <= kolumna)
        w.teksty.resize(kolumna + 1);
    w.teksty[kolumna] = tekst;
    const QModelIndex i = m_model->index(wiersz - 1, kolumna);
    emit m_model->dataChanged(i, i, {Qt::DisplayRole});
}

void Siatka::RemoveItem(int wiersz)
{
    if (wiersz < 1 || wiersz >= Rows())
        return;
    m_model->usunWiersz(wiersz - 1);
}

int Siatka::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void Siatka::setRow(int wiersz)
{
    if (wiersz < 1 || wiersz >= Rows())
        return;
    setCurrentIndex(m_model->index(wiersz - 1, qMax(currentIndex().column(), 0)));
}

void Siatka::setAllowUserResizing(int wartosc)
{
    m_zmianaRozmiaru = wartosc;
    ustawTryb(m_naglowek, wartosc & 1);
    ustawTryb(verticalHeader(), wartosc & 2);
}

void Siatka::setBackColorBkg(const QColor &kolor)
{
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, kolor);
    viewport()->setPalette(p);
    m_naglowek->tlo = kolor;
    m_naglowek->viewport()->update();
}

void Siatka::setGridColor(const QColor &kolor)
{
    m_styl->linie = kolor;
    viewport()->update();
}

void Siatka::setGridColorFixed(const QColor &kolor)
{
    m_naglowek->linie = kolor;
    m_naglowek->viewport()->update();
}

void Siatka::ustawZrodlo(Zrodlo zrodlo)
{
    m_model->zrodlo = std::move(zrodlo);
    m_model->wszystkoZmienione();
}

void Siatka::powiazWiersze(int pierwszy, const QList<qint64> &klucze)
{
    if (pierwszy < 1 || klucze.isEmpty())
        return;
    const int ostatni = qMin(pierwszy + int(klucze.size()) - 1, Rows() - 1);
    for (int r = pierwszy; r <= ostatni; ++r)
        m_model->wiersze[r - 1] = {klucze.at(r - pierwszy), {}};
    if (ostatni >= pierwszy)
        emit m_model->dataChanged(m_model->index(pierwszy - 1, 0), m_model->index(ostatni - 1, Cols() - 1),
                                  {Qt::DisplayRole});
}

qint64 Siatka::klucz(int wiersz) const
{
    if (wiersz < 1 || wiersz >= Rows())
        return -1;
    return m_model->wiersze.at(wiersz - 1).klucz;
}
