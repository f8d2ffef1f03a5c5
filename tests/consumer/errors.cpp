// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Someone else's program that compares what the library tells it of a
// failed output with std::errc, in its own C++ library, whichever way it and
// the library link theirs: its standard output made a full device (the
// path given) or a pipe whose reader has gone.
//
//     consumer_errors full DEVICE | consumer_errors pipe

#include <paced/paced_output.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {

bool onto_readerless_pipe()
{
#ifdef _WIN32
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (CreatePipe(&read_end, &write_end, nullptr, 0) == 0)
        return false;
    CloseHandle(read_end);
    const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(write_end), _O_WRONLY);
    return descriptor >= 0 && _dup2(descriptor, 1) == 0;
#else
    // A failed write rather than the signal, as a program that ignores it.
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    close(ends[0]);
    return dup2(ends[1], 1) == 1;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    std::errc expected{};
    if (argc == 3 && std::strcmp(argv[1], "full") == 0) {
        if (std::freopen(argv[2], "w", stdout) == nullptr) {
            std::perror(argv[2]);
            return 2;
        }
        expected = std::errc::no_space_on_device;
    } else if (argc == 2 && std::strcmp(argv[1], "pipe") == 0) {
        if (!onto_readerless_pipe()) {
            std::fputs("consumer_errors: no pipe\n", stderr);
            return 2;
        }
        expected = std::errc::broken_pipe;
    } else {
        std::fputs("usage: consumer_errors full DEVICE | consumer_errors pipe\n", stderr);
        return 2;
    }
    say("lost", 0.0, true);
    const std::error_code closed = paced::close_output();
    const std::error_code kept = paced::output_error();
    const bool told = closed == expected && kept == expected &&
                      closed.category() == std::generic_category() &&
                      paced::output_errno() == static_cast<int>(expected);
    if (!told)
        std::fprintf(stderr, "consumer_errors: told %d, \"%s\", in the category %s\n",
                     closed.value(), closed.message().c_str(), closed.category().name());
    return told ? 0 : 1;
}
