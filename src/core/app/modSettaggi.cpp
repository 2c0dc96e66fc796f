/*
 * Filters a typed key so only control keys and digits pass.
 */
#include "core/app/modSettaggi.h"

namespace modSettaggi {

int FilterDigits(int KeyAscii)
{
    if (KeyAscii < 32 || (KeyAscii >= '0' && KeyAscii <= '9')) return KeyAscii;
    return 0;
}

} // namespace modSettaggi
