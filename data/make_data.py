#!/usr/bin/python3
"""Writes the data files shipped with MOLVEX.

Run from anywhere:  python3 data/make_data.py
Every file is Windows-1250 text with CR LF line ends and a final CR LF.

  molvex.ini          settings: "key: tak|nie", one per line
  txtLekcje.txt       lessons, three lines each: name for the statistics
                      (at most 15 characters), title shown to the learner,
                      text to retype
  txtTesty.txt        line 1 is a header, every further line one test sentence
  txtMolvex.txt       short history of the program (About window)
  txtMolvexUklad.txt  how the fingers rest on the keyboard (layout window)
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
ENCODING = "cp1250"
EOL = "\r\n"

SETTINGS = [
    "intro: tak",
    "statystyki: nie",
    "bledynabierzaco: tak",
]

# (name, title, text, keys allowed in the text)
LESSONS = [
    ("Lekcja 1 ASDF",
     "Lekcja 1 - klawisze A S D F lewej ręki",
     "asdf fdsa aa ss dd ff as df sa fd ad sf da fs asd sdf fds dsa "
     "sad fad dad add sass fdsa asdf",
     "asdf"),
    ("Lekcja 2 JKL;",
     "Lekcja 2 - klawisze J K L ; prawej ręki",
     "jkl; ;lkj jj kk ll ;; jk l; kj ;l jl k; lj ;k jkl kl; lkj ;lk "
     "jj; kk; ll; jkl; ;lkj",
     "jkl;"),
    ("Lekcja 3 obie",
     "Lekcja 3 - obie ręce: A S D F J K L ;",
     "asdf jkl; fdsa ;lkj aj sk dl f; ja ks ld ;f ask lad fall jak; "
     "flask salad; all sad dads; a lass",
     "asdfjkl;"),
    ("Lekcja 4 GH",
     "Lekcja 4 - G i H palcami wskazującymi",
     "gh hg gg hh ghg hgh ggh hhg gh hg ghgh hghg gg hh ggg hhh "
     "gh gh hg hg ghh hgg",
     "gh"),
]

TESTS_HEADER = "Testy losowe - jedno zdanie w wierszu"
TESTS = [
    "Każdego ranka ćwiczę pisanie przez kwadrans, zanim włączę pocztę.",
    "Źródło w lesie szumiało cicho, a ślady saren prowadziły nad staw.",
    "Mój brat łowi ryby nad jeziorem i zawsze wraca z pustym wiadrem.",
    "Gęsi przeleciały nisko nad łąką, głośno nawołując jedna drugą.",
    "Na półce stoją słoiki z miodem, dżemem wiśniowym i suszonymi grzybami.",
    "Pociąg do Gdańska odjeżdża z peronu trzeciego o siódmej piętnaście.",
    "Żółty latawiec uniósł się wysoko, choć wiatr był dziś dość słaby.",
    "Babcia piecze w niedzielę szarlotkę, a cały dom pachnie cynamonem.",
    "Uczeń, który ćwiczy codziennie, szybko zauważa, że robi mniej błędów.",
    "Jesienią liście klonów stają się czerwone, złote i brązowe.",
    "Czy wiesz, że świerszcze grają głośniej, gdy na dworze jest cieplej?",
]

HISTORY = [
    "MOLVEX to program do nauki pisania bezwzrokowego.",
    "Napisał go mały zespół, który sam uczył się pisać",
    "wszystkimi dziesięcioma palcami i szukał prostego narzędzia.",
    "Na początku były tylko lekcje rzędu podstawowego.",
    "Potem doszły testy z losowymi zdaniami, statystyki",
    "postępów i pokazywanie błędów na bieżąco.",
    "Program jest skromny: nie obiecuje cudów, ale pomaga",
    "wyrobić nawyk spokojnego i równego pisania.",
    "Dziękujemy wszystkim, którzy ćwiczyli z nami",
    "i dzielili się uwagami.",
]

LAYOUT_HELP = [
    "Połóż dłonie na środkowym rzędzie liter, czyli rzędzie podstawowym.",
    "Palce lewej ręki spoczywają na klawiszach A S D F,",
    "palce prawej ręki na klawiszach J K L ;",
    "Kciuki leżą lekko na klawiszu spacji.",
    "Na klawiszach F i J wyczujesz małe wypukłości: to oparcie dla palców",
    "wskazujących, dzięki któremu wracasz na miejsce bez patrzenia.",
    "Kolory na rysunku mówią, który palec naciska dany klawisz:",
    "czerwony - małe palce, żółty - palce serdeczne,",
    "zielony - palce środkowe, niebieski - palce wskazujące.",
    "Szare klawisze nie mają tu przypisanego palca, spację naciska kciuk.",
    "Po każdym naciśnięciu palec wraca na swój klawisz w rzędzie",
    "podstawowym.",
]


def check_line(line, lo=1, hi=1000):
    assert lo <= len(line) <= hi, (len(line), line)
    assert line == line.strip(), line
    assert "  " not in line, line
    line.encode(ENCODING)          # raises if a character is missing


def write(name, lines):
    path = os.path.join(HERE, name)
    with open(path, "w", encoding=ENCODING, newline="") as f:
        f.write(EOL.join(lines) + EOL)


def main():
    write("molvex.ini", SETTINGS)
    assert os.path.getsize(os.path.join(HERE, "molvex.ini")) == 51

    lines = []
    for name, title, text, keys in LESSONS:
        check_line(name, 1, 15)
        # The lesson window shows the title on one line of 281 pixels.
        check_line(title, 1, 44)
        check_line(text, 60, 120)
        assert set(text) <= set(keys + " "), (name, set(text) - set(keys + " "))
        assert text == text.lower()
        lines += [name, title, text]
    assert len(lines) == 12
    write("txtLekcje.txt", lines)

    for s in TESTS:
        check_line(s, 40, 110)
    assert len(TESTS) == 11
    assert set("ąćęłńóśźż") <= set("".join(TESTS).lower())
    write("txtTesty.txt", [TESTS_HEADER] + TESTS)

    assert 6 <= len(HISTORY) <= 12 and len("".join(HISTORY)) <= 600
    for s in HISTORY:
        check_line(s, 1, 64)
    write("txtMolvex.txt", HISTORY)

    assert 8 <= len(LAYOUT_HELP) <= 14 and len("".join(LAYOUT_HELP)) <= 700
    for s in LAYOUT_HELP:
        check_line(s, 1, 72)
    write("txtMolvexUklad.txt", LAYOUT_HELP)


if __name__ == "__main__":
    main()
