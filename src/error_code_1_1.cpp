// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// The functions that version 1.1 of the shared library exported, kept for
// the programs linked with it: they make the error_code in the library,
// where the header now makes it in the caller. Apart from the header, whose
// inline functions of the same names they would clash with.
#include <system_error>

#include <paced/export.h>

namespace paced {

PACED_API int output_errno();
PACED_API int close_output_errno();
PACED_API std::error_code output_error();
PACED_API std::error_code close_output();

std::error_code output_error()
{
    const int error = output_errno();
    return error != 0 ? std::error_code(error, std::generic_category()) : std::error_code();
}

std::error_code close_output()
{
    close_output_errno();
    return output_error();
}

} // namespace paced
