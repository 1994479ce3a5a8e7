#include "ablak.h"

bool sor_lezarva()
{
    return false;
}

// A terminal outlives the programs that run in it: nothing to keep open.
void nyitva_tart()
{
}
