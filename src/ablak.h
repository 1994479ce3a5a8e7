#ifndef ABLAK_H
#define ABLAK_H

// Where the program has a console window of its own, as when started by a double click, asks
// for Enter before the window closes, so that the answer can be read. Elsewhere does nothing.
void nyitva_tart();

#endif
