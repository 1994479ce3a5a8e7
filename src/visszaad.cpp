#include "visszaad.h"

// Standard C has no way to give back what was read ahead: the rest is consumed.
void visszaad()
{
}
