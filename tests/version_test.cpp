// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include <paced/version.h>

#include <string>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <vector>

#include <windows.h>
#endif

namespace {

TEST(Version, IsTheProjectsVersion)
{
    EXPECT_EQ(std::to_string(PACED_VERSION_MAJOR) + '.' + std::to_string(PACED_VERSION_MINOR) +
                  '.' + std::to_string(PACED_VERSION_PATCH),
              PROJECT_VERSION);
    EXPECT_EQ(PACED_VERSION,
              PACED_VERSION_MAJOR * 10000 + PACED_VERSION_MINOR * 100 + PACED_VERSION_PATCH);
    static_assert(PACED_VERSION >= 10000, "a number to compare in the preprocessor");
}

#ifdef _WIN32
// A value of a file's version resource, as Explorer's properties read it.
std::wstring resource_value(const std::wstring& file, const std::wstring& name)
{
    std::vector<char> data(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    std::wstring path = L"\\StringFileInfo\\040904B0\\";
    path.append(name);
    void* value = nullptr;
    UINT length = 0;
    if (data.empty() ||
        GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(data.size()), data.data()) == 0 ||
        VerQueryValueW(data.data(), path.c_str(), &value, &length) == 0 || length == 0)
        return {};
    return static_cast<const wchar_t*>(value);
}

// The program and the DLL, where the build makes it, carry the release,
// their own name, and that name less its extension as their module's.
TEST(Version, EachWindowsFileCarriesItInItsVersionResource)
{
    const std::string version = PROJECT_VERSION;
    std::vector<std::wstring> files{PROGRAM_PATH};
    if (const HMODULE dll = LoadLibraryW(L"libpaced-1.dll")) {
        std::vector<wchar_t> path(MAX_PATH);
        path.resize(GetModuleFileNameW(dll, path.data(), MAX_PATH));
        files.emplace_back(path.begin(), path.end());
    }
    for (const std::wstring& file : files) {
        const std::wstring name = file.substr(file.find_last_of(L"/\\") + 1);
        EXPECT_EQ(resource_value(file, L"FileVersion"),
                  std::wstring(version.begin(), version.end()));
        EXPECT_EQ(resource_value(file, L"OriginalFilename"), name);
        EXPECT_EQ(resource_value(file, L"InternalName"), name.substr(0, name.rfind(L'.')));
    }
}
#endif

} // namespace
