// Whole binary files and the little-endian numbers in them, for the tests that read the
// committed pictures and the compiled Windows resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The file's bytes; empty when it cannot be read, so the checks on it fail.
inline Bytes readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Little-endian reads that give 0 past the end, so a truncated or malformed file fails the checks
// instead of reading out of bounds.
inline std::uint16_t le16(const Bytes& bytes, std::size_t at)
{
    if (at + 2 > bytes.size())
        return 0;
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t le32(const Bytes& bytes, std::size_t at)
{
    return le16(bytes, at) | std::uint32_t{le16(bytes, at + 2)} << 16;
}
