#include "ablak.h"

// A terminal outlives the programs that run in it: nothing to keep open.
void nyitva_tart()
{
}
