// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "support/stdout_capture.h"

#include <cstdio>
#include <fcntl.h>
#include <stdexcept>

#include "support/files.h"

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
#define open _open
#else
#include <unistd.h>
#endif

namespace {

// Set once a capture is in place and cleared when it ends; captured_so_far reads through it.
const StdoutCapture* active = nullptr;

} // namespace

StdoutCapture::StdoutCapture(Capture mode)
    : mode_(mode), path_(mode == Capture::full ? full_device : unique_temp_path("stdout"))
{
    // Whatever was buffered before the capture goes to the old destination, not into the capture.
    std::fflush(stdout);
    saved_fd_ = dup(fileno(stdout));
    const int fd =
        mode == Capture::full
            ? open(full_device, O_WRONLY)
            : open(path_.string().c_str(),
                   (mode == Capture::writable ? O_WRONLY : O_RDONLY) | O_CREAT | O_TRUNC, 0600);
    if (saved_fd_ < 0 || fd < 0 || dup2(fd, fileno(stdout)) < 0)
        throw std::runtime_error("cannot capture standard output");
    // Standard output now has its own duplicate of this descriptor, so the first one is no longer
    // needed.
    close(fd);
    active = this;
}

StdoutCapture::~StdoutCapture()
{
    active = nullptr;
    // Flushed while the descriptor still points at the capture; after the dup2 the leftover bytes
    // would go to the restored output.
    std::fflush(stdout);
    dup2(saved_fd_, fileno(stdout));
    close(saved_fd_);
    // The full device is not a file the capture made, so it is never removed.
    if (mode_ != Capture::full) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

std::string StdoutCapture::contents() const
{
    // Reading /dev/full gives zeros for ever.
    return mode_ == Capture::full ? std::string() : read_file(path_);
}

std::string captured_so_far()
{
    return active != nullptr ? active->contents() : std::string();
}
