// Qt's own texts (the context menus of the text boxes) in Polish, as the
// rest of the program: Qt's translation installed into the application.
// Without the translation file they stay in English.
#pragma once

// Called once at start; a second call changes nothing.
void zainstalujTlumaczenieQt();
