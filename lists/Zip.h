// The zip container of .xlsx and .ods files, read from memory with zlib: the central directory, and a
// member stored or deflated, checked against its size and CRC. One reader on every system, so that a
// workbook reads alike on Linux and Windows.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace dxfsheet {

class ZipArchive
{
public:
    /// Reads the directory of the archive held in bytes, which must outlive it; throws an InputError
    /// naming path when it is no zip archive or a damaged one.
    ZipArchive(const std::string& path, const std::string& bytes);

    const std::string& Path() const { return m_path; }
    /// True when the archive has a member of this name.
    bool Has(const std::string& name) const { return m_members.count(name) != 0; }
    /// Returns a member unpacked; throws an InputError naming it when it is missing, too large or damaged.
    std::string Read(const std::string& name) const;

private:
    struct Member
    {
        uint16_t flags = 0;
        uint16_t method = 0;
        uint32_t crc = 0;
        uint64_t packed = 0;
        uint64_t size = 0;
        uint64_t offset = 0;  // of its local header
    };

    std::string m_path;
    const std::string& m_bytes;
    std::map<std::string, Member> m_members;
};

}  // namespace dxfsheet
