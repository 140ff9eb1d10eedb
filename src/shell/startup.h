#pragma once

// Creates every global window once, in the program's fixed order; the login window comes first and
// is the only one shown afterwards.
void createWindows();
// Deletes them again, in reverse order (tests use this; the program ends with the event loop).
void destroyWindows();

// Shows the start window again; an area calls it when its main window closes.
void showStartWindow();

// Loads Qt's own Italian texts, so that message boxes offer "Sì" and "No".
void installItalianQtTexts();
