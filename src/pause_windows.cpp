#include "pause.h"

#include <windows.h>

namespace paced::detail {

void pause_ms(std::uint32_t milliseconds)
{
    Sleep(milliseconds);
}

} // namespace paced::detail
