#include "files.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

std::filesystem::path unique_temp_path(const std::string& stem)
{
    static std::atomic<unsigned> count{0};
    static const auto tag = std::random_device{}();
    return std::filesystem::temp_directory_path() /
           (stem + '-' + std::to_string(tag) + '-' + std::to_string(count++));
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
