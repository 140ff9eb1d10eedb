#pragma once

// Creates every global window once, in the program's fixed order, and registers what each area
// offers the others (start tiles, attachment cards, picker targets, card launches). The login window
// comes first and is the only one shown afterwards.
void createWindows();
// Deletes them again, in reverse order, and forgets the registrations (tests use this; the program
// ends with the event loop).
void destroyWindows();

// Loads Qt's own Italian texts, so that message boxes offer "Sì" and "No".
void installItalianQtTexts();
