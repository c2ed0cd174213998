#pragma once

// The program's entry: starts the modules, the application and the game window, then runs the
// event loop, which does not return. A second call returns at once and creates nothing.
void Main();
