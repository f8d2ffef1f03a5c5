// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef PACED_CONSOLE_H
#define PACED_CONSOLE_H

#include <string_view>

// The library's own namespace keeps these names apart from a consumer's.
namespace paced::detail {

// Standard output as the program writes it. A failure does not stop the
// output; the first one is kept so that it can be reported once, at the end.
// A failure counts whether the call says so or only the stream's error flag
// does: on a line-buffered stream, a write that flushes by itself can fail
// while it still takes every byte. Any thread may call these at once, and
// the cause kept is that of the call that failed. After the close they
// write nothing and count EBADF.
void console_write(std::string_view bytes);
void console_flush();

// Closes standard output once; a later call closes nothing.
void console_close();

// The errno of the first write, flush or close that failed, EIO for one that
// set none, EPIPE for a pipe whose reader has gone, or 0.
int console_error();

// Forgets the failure kept, as for a process that has written nothing yet.
void console_forget_error();

// What a failed call's errno and, on Windows, the system's own code for it
// (_doserrno) say it was: EIO where errno is 0, EPIPE for the C runtime of
// Windows' EINVAL on a pipe whose reader has gone, else errno.
int failure_cause(int error, unsigned long system_code);

} // namespace paced::detail

#endif
