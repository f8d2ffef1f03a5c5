// SPDX-License-Identifier: MIT
#ifndef PACED_CONSOLE_H
#define PACED_CONSOLE_H

#include <string_view>

// The library's own namespace keeps these names apart from a consumer's.
namespace paced::detail {

// Standard output as the program writes it. A failure does not stop the
// output; the first one is kept so that it can be reported once, at the end.
// Any thread may call these at once.
void console_write(std::string_view bytes);
void console_flush();

// The errno of the first write or flush that failed, or 0.
int console_error();

} // namespace paced::detail

#endif
