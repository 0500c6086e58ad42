/*
 * Unpacks members of a zip archive held in memory. The constructor finds the end record, follows
 * it to the central directory and files each entry by name. Read goes from such an entry to the
 * member's local header and on to its data, and returns the result only when its length and CRC
 * agree with the directory.
 */
#include "Zip.h"

#include "Input.h"

#include <zlib.h>

#include <algorithm>

namespace dxfsheet {

namespace {

// A workbook's largest part is a few megabytes; a larger one is no schedule, or a bomb.
constexpr uint64_t kLargestMember = 64u * 1024 * 1024;

// Reads a little-endian number of at most 4 bytes: 34 12 with size 2 gives 0x1234. It checks no
// bounds, so callers must first make sure that the bytes are there.
uint32_t Little(const std::string& bytes, uint64_t at, int size)
{
    uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[static_cast<size_t>(at) + static_cast<size_t>(k)]);
    return value;
}

}  // namespace

ZipArchive::ZipArchive(const std::string& path, const std::string& bytes) : m_path(path), m_bytes(bytes)
{
    auto unreadable = [&](const char* why) {
        return InputError(MakeMessage(MessageId::NotReadableSpreadsheet, Severity::Error, Location(path), {why}));
    };
    // The end record stands in the last 22 bytes, before a comment of at most 65,535.
    constexpr size_t kEnd = 22;
    if (bytes.size() < kEnd)
        throw unreadable("Not a zip archive");
    size_t end = std::string::npos;
    const size_t lowest = bytes.size() > kEnd + 65535 ? bytes.size() - kEnd - 65535 : 0;
    // Searches from the back, so the last signature found wins. The index is lowered before use:
    // in 100 bytes the first place tried is 78, the last that leaves room for a whole record.
    for (size_t at = bytes.size() - kEnd + 1; at-- > lowest;)
        if (Little(bytes, at, 4) == 0x06054b50) {
            end = at;
            break;
        }
    if (end == std::string::npos)
        throw unreadable("Not a zip archive");
    const uint32_t entries = Little(bytes, end + 10, 2);
    const uint64_t directorySize = Little(bytes, end + 12, 4);
    const uint64_t directory = Little(bytes, end + 16, 4);
    // Fields with all bits set mean that the real values stand in 64-bit records, which are not
    // read here. The sum is taken in 64 bits and cannot wrap.
    if (entries == 0xFFFF || directory == 0xFFFFFFFF || directory + directorySize > end)
        throw unreadable("the directory of the archive is damaged or of the 64-bit kind");
    uint64_t at = directory;
    for (uint32_t e = 0; e < entries; ++e) {
        // The 46 fixed bytes are checked before they are read; the three variable lengths found in
        // them are checked again below, before the name is copied.
        if (at + 46 > end || Little(bytes, at, 4) != 0x02014b50)
            throw unreadable("the directory of the archive is damaged");
        Member member;
        member.flags = static_cast<uint16_t>(Little(bytes, at + 8, 2));
        member.method = static_cast<uint16_t>(Little(bytes, at + 10, 2));
        member.crc = Little(bytes, at + 16, 4);
        member.packed = Little(bytes, at + 20, 4);
        member.size = Little(bytes, at + 24, 4);
        const uint64_t nameLength = Little(bytes, at + 28, 2), extra = Little(bytes, at + 30, 2),
                       comment = Little(bytes, at + 32, 2);
        member.offset = Little(bytes, at + 42, 4);
        if (at + 46 + nameLength + extra + comment > end)
            throw unreadable("the directory of the archive is damaged");
        const std::string name = bytes.substr(static_cast<size_t>(at + 46), static_cast<size_t>(nameLength));
        // When a name occurs twice, emplace keeps the first entry.
        m_members.emplace(name, member);
        at += 46 + nameLength + extra + comment;
    }
}

std::string ZipArchive::Read(const std::string& name) const
{
    const auto found = m_members.find(name);
    if (found == m_members.end())
        Fail(Location(m_path), MessageId::PartMissing, {name});
    const Member& m = found->second;
    const InputError damaged(MakeMessage(MessageId::PartDamaged, Severity::Error, Location(m_path), {name}));
    // The size is only what the archive claims, and it is allocated in full below, so it is
    // limited before that.
    if (m.size > kLargestMember || m.packed == 0xFFFFFFFF || m.size == 0xFFFFFFFF)
        Fail(Location(m_path), MessageId::PartTooLarge, {name});
    if ((m.flags & 1) != 0)
        Fail(Location(m_path), MessageId::PartEncrypted, {name});
    if (m.offset + 30 > m_bytes.size() || Little(m_bytes, m.offset, 4) != 0x04034b50)
        throw damaged;
    // The local header has its own name and extra lengths, and its extra field may differ from the
    // directory's. At offset 0 with a name of 8 and no extra field, the data begins at 38.
    const uint64_t data = m.offset + 30 + Little(m_bytes, m.offset + 26, 2) + Little(m_bytes, m.offset + 28, 2);
    // The first test keeps the subtraction in the second from going below zero.
    if (data > m_bytes.size() || m.packed > m_bytes.size() - data)
        throw damaged;
    std::string out(static_cast<size_t>(m.size), '\0');
    if (m.method == 0) {
        if (m.packed != m.size)
            throw damaged;
        std::copy_n(m_bytes.data() + data, static_cast<size_t>(m.size), out.begin());
    } else if (m.method == 8) {
        z_stream stream{};
        // Negative window bits select raw deflate data, as zip stores it, without the zlib header
        // and checksum.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            throw damaged;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_bytes.data() + data));
        stream.avail_in = static_cast<uInt>(m.packed);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(m.size);
        // One call has all the input and the whole output buffer. Data that unpacks to more than
        // the stated size does not reach Z_STREAM_END, and data that unpacks to less is caught by
        // comparing made.
        const int result = inflate(&stream, Z_FINISH);
        const uint64_t made = stream.total_out;
        inflateEnd(&stream);
        if (result != Z_STREAM_END || made != m.size)
            throw damaged;
    } else {
        Fail(Location(m_path), MessageId::PartMethod, {name, std::to_string(m.method)});
    }
    // The CRC is that of the unpacked bytes, so one test serves stored and deflated members.
    if (crc32(0, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size())) != m.crc)
        throw damaged;
    return out;
}

}  // namespace dxfsheet
