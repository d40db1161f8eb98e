// The author window: the maker and department, the city and years, a
// version text and three links. A link is underlined, and the window's
// pointer shows the question mark, while the pointer moves over it; a move
// over the bare window takes every underline away again. A click hands the
// link's address to the desktop's default handler for it.
//
// Moves are routed by the labels themselves: a link takes its own moves,
// Label1 and Label4 swallow theirs, and the disabled Label5 lets them fall
// through to the window's surface.
#pragma once

#include "okno.h"

class Etykieta;
class EtykietaLacza;

class frmAutor : public JednoOkno<frmAutor>
{
    Q_OBJECT

public:
    frmAutor();

    Etykieta *Label1 = nullptr;
    EtykietaLacza *Label7 = nullptr;
    Etykieta *Label4 = nullptr;
    Etykieta *Label5 = nullptr;
    EtykietaLacza *Label8 = nullptr;
    EtykietaLacza *Label6 = nullptr;

    QString opisAutora;
    QString opisWersji;

    void Label6_Click();
    void Label7_Click();
    void Label8_Click();
    void Label6_MouseMove();
    void Label7_MouseMove();
    void Label8_MouseMove();

protected:
    void Form_Load() override;
    void Form_MouseMove() override;
};

// The maker's addresses: shown on the labels and opened by the links.
namespace autor {
inline const QString email = QStringLiteral("molvex@example.org");
inline const QString stronaPracowni = QStringLiteral("www.example.org/pracownia");
inline const QString stronaPracowniAdres = QStringLiteral("http://www.example.org/pracownia");
inline const QString stronaProgramu = QStringLiteral("http://molvex.example.org");
} // namespace autor
