// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "files.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

std::filesystem::path unique_temp_path(const std::string& stem)
{
    // The process id sets this process's paths apart from those of tests
    // running beside it.
    static unsigned count = 0;
    return std::filesystem::temp_directory_path() /
           (stem + '-' + std::to_string(getpid()) + '-' + std::to_string(count++));
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool has_full_device()
{
    // Opened rather than looked up: Wine's stat finds no device.
    std::FILE* const device = std::fopen(full_device, "w");
    if (device == nullptr)
        return false;
    std::fclose(device);
    return true;
}
