#include "Files.h"

#include "Errors.h"
#include "Paths.h"
#include "SystemErrors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace dxfsheet {

namespace {

// A schedule is a few kilobytes; anything this large is not one.
constexpr long kLargestFile = 64L * 1024 * 1024;

}  // namespace

std::string ReadWholeFile(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(OpenForReading(path), std::fclose);
    if (!file)
        Fail(Location(), MessageId::CannotRead, {path, SystemError(errno)});
    std::string text;
    // Read into room made once, so that a large file is never held twice while its string grows.
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        if (size > kLargestFile)
            Fail(Location(), MessageId::FileTooLarge, {path});
        if (size > 0)
            text.reserve(static_cast<size_t>(size));
        std::rewind(file.get());
    }
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        if (static_cast<long>(text.size()) > kLargestFile)
            Fail(Location(), MessageId::FileTooLarge, {path});
    }
    if (std::ferror(file.get()))
        Fail(Location(), MessageId::CannotRead, {path, SystemError(errno)});
    return text;
}

}  // namespace dxfsheet
