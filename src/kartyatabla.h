#ifndef KARTYATABLA_H
#define KARTYATABLA_H

// Number of cards; a position equal to it means "no such card".
constexpr int meret = 8;

extern const char kartyak[meret];
extern const int ertekek[meret];

// Position of the card whose symbol is `kartya`, or `meret` if none matches.
int keres(char kartya);

#endif
