#include "run_program.h"

#include <fcntl.h>
#include <unistd.h>

#include "child_posix.h"
#include "files.h"

Ending run_program(const std::vector<std::string>& argv, const std::string& stdout_path)
{
    const auto err_path = unique_temp_path("stderr");
    const pid_t pid = start_child(argv, [&] {
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(err, STDERR_FILENO);
        if (stdout_path.empty()) {
            close(STDOUT_FILENO);
            return;
        }
        const int out = open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(out, STDOUT_FILENO);
    });
    Ending ending = wait_for_child(pid);
    ending.err = read_file(err_path);
    std::filesystem::remove(err_path);
    return ending;
}
