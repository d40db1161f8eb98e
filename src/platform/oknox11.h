// What the program tells an X11 window manager beyond what Qt says for it.
// Elsewhere (the offscreen platform, other window systems) these do nothing.
#pragma once

class QWidget;

// A message box's frame with a title and a close box only. Qt asks for that
// through the Motif hints; a window manager that keeps its minimise and
// maximise buttons on every dialog whatever those say (openbox) is asked
// through the window's type instead, as one of the program's small helper
// windows, which it frames without them. Call before the box is shown.
void tylkoZamykanie(QWidget *okno);
