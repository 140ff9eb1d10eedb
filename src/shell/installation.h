#pragma once

// The files a new installation finds next to the executable.

// Writes the password store holding the first-access password, unless a store is already there:
// it may hold a password the user has chosen since. false when the store cannot be written.
bool installFirstAccessStore();

// Writes the user guide "Guida.pdf" from the general help, replacing an older one. false on failure.
bool installUserGuide();
