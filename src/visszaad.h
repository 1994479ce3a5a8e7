#ifndef VISSZAAD_H
#define VISSZAAD_H

// Gives back to standard input what the C library has read past the card, where the input is a
// file that can seek, so that the next reader of that file starts right after the card, even if
// the run is cut short. Elsewhere does nothing.
void visszaad();

#endif
