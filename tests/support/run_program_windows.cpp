// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "run_program.h"

#include <stdexcept>
#include <string>

#include <windows.h>

#include "files.h"

namespace {

// One argument as the C runtime splits a command line: quoted, with the
// backslashes before a quote doubled and the quote escaped.
std::string quoted(const std::string& arg)
{
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote, so they are counted until the next
        // character decides: two before a quote become five and then the quote, two before a
        // letter stay two.
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // The closing quote comes next, so trailing backslashes are doubled too; otherwise the last
    // would escape it and the argument would run on.
    out.append(2 * backslashes, '\\');
    return out + '"';
}

// Owns one handle and closes it at the end of its scope. It cannot be copied, since two owners
// would close the same handle twice; null, as run_program passes for an empty path, is left alone.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr)
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Opens a file by a handle that a child can inherit. It throws rather than return an invalid
// handle, and the caller must close what it gets.
HANDLE inheritable(const std::string& path, DWORD access, DWORD disposition)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE handle = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path);
    return handle;
}

// Runs `argv` to its end with standard output `out`.
Ending run_with_output(const std::vector<std::string>& argv, HANDLE out)
{
    std::string line;
    for (const auto& arg : argv)
        line += (line.empty() ? "" : " ") + quoted(arg);

    const auto err_path = unique_temp_path("stderr").string();
    Ending ending;
    {
        const Handle in(inheritable("NUL", GENERIC_READ, OPEN_EXISTING));
        const Handle err(inheritable(err_path, GENERIC_WRITE, CREATE_ALWAYS));

        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in.get();
        startup.hStdOutput = out;
        startup.hStdError = err.get();
        // Wine has been seen, rarely, to fail to start one of many programs
        // that start at once; one that cannot start fails twice.
        PROCESS_INFORMATION process{};
        bool started = false;
        for (int attempt = 0; attempt < 2 && !started; ++attempt)
            started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                     nullptr, &startup, &process) != 0;
        if (!started)
            throw std::runtime_error("cannot start " + argv.at(0) + ": error " +
                                     std::to_string(GetLastError()));
        const Handle thread(process.hThread);
        const Handle child(process.hProcess);
        WaitForSingleObject(child.get(), INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(child.get(), &code);
        ending.exit_code = static_cast<int>(code);
    }
    ending.err = read_file(err_path);
    DeleteFileA(err_path.c_str());
    return ending;
}

} // namespace

Ending run_program(const std::vector<std::string>& argv, const std::string& stdout_path)
{
    // No handle at all is the closest Windows has to a closed descriptor.
    const Handle out(stdout_path.empty() ? nullptr
                                         : inheritable(stdout_path, GENERIC_WRITE, CREATE_ALWAYS));
    return run_with_output(argv, out.get());
}

Ending run_program_to_closed_pipe(const std::vector<std::string>& argv)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (!CreatePipe(&reader, &writer, &inherit, 0))
        throw std::runtime_error("cannot make a pipe");
    // Closed before the child starts, so that the child cannot inherit the read end and keep the
    // pipe alive.
    CloseHandle(reader);
    const Handle out(writer);
    return run_with_output(argv, out.get());
}
