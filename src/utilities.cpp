#include "utilities.h"

#include <cstdint>

std::string please()
{
    return "114514";
}

std::int32_t jiecheng(std::int32_t n)
{
    // 34! and every larger factorial has 2^32 as a factor.
    if (n >= 34)
        return 0;
    // Unsigned arithmetic wraps modulo 2^32 where signed would overflow.
    std::uint32_t product = 1;
    for (std::int32_t k = 2; k <= n; ++k)
        product *= static_cast<std::uint32_t>(k);
    // Two's complement reading of the low 32 bits, defined since C++20.
    return static_cast<std::int32_t>(product);
}
