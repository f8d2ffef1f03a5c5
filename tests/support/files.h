// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef SUPPORT_FILES_H
#define SUPPORT_FILES_H

#include <filesystem>
#include <string>

// A fresh path in the temporary folder, apart from those of other calls and
// of other test processes running beside this one. The file is not created.
std::filesystem::path unique_temp_path(const std::string& stem);

// The whole file, byte for byte; "" when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// /dev/full, where every write fails with ENOSPC, and whether this system
// has it: under Wine, a Windows program finds it on drive Z:, where Wine
// shows the whole of the host's tree.
#ifdef _WIN32
inline const char* const full_device = "Z:\\dev\\full";
#else
inline const char* const full_device = "/dev/full";
#endif
bool has_full_device();

#endif
