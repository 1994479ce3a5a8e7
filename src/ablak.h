#ifndef ABLAK_H
#define ABLAK_H

// Whether input ended at a console that has ended the prompt's line itself, as Windows' does
// where it echoes whole lines: it shows the Enter that must follow Ctrl-Z. A terminal's end of
// input echoes no line end.
bool sor_lezarva();

// Where the program has a console window of its own, as when started by a double click, asks
// for Enter before the window closes, so that the answer can be read. Elsewhere does nothing.
void nyitva_tart();

#endif
