// The busy pointer over every window of the program while it waits for
// another copy's lock on a data file. The wait runs inside a handler on the
// user-interface thread, with no event loop running; Qt hands a window's
// new pointer to the window system at once (on X it flushes the request),
// so the pointer shows for the whole wait.
#pragma once

// Installs the pointer change as the file layer's wait signal; called once
// at start.
void pokazujCzekanie();
