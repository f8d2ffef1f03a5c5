#include "pause.h"

#include <windows.h>

void pause_ms(std::uint32_t milliseconds)
{
    Sleep(milliseconds);
}
