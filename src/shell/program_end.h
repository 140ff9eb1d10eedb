#pragma once
#include <functional>

// Ends the program: the event loop stops and the windows go with the application. The login window
// and the start window are the only callers.
void endProgram();

// Tests record the ending instead; an empty handler restores the real one.
void setProgramEndHandler(std::function<void()> handler);
