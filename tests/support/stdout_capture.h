// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef STDOUT_CAPTURE_H
#define STDOUT_CAPTURE_H

#include <filesystem>
#include <string>

// Sends standard output to a fresh file for the capture's lifetime, so that a
// test sees exactly the bytes that have reached the destination: what is
// still in the stream's buffer does not show. An unwritable capture opens
// the file for reading only, so that every write to it fails with EBADF; a
// full one sends standard output to /dev/full, where every write fails with
// ENOSPC, and shows nothing.
enum class Capture { writable, unwritable, full };

class StdoutCapture {
public:
    explicit StdoutCapture(Capture mode = Capture::writable);
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string contents() const;

private:
    Capture mode_;
    std::filesystem::path path_;
    int saved_fd_;
};

// The contents of the capture in force, or "" when there is none.
std::string captured_so_far();

#endif
