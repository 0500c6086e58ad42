// The temporary files a drawing and its preview are written to before they take their names: removed
// on every way out, an error, an exception, SIGINT, SIGTERM, SIGHUP, SIGQUIT or an abort.
#pragma once

#include <string>

namespace dxfsheet {

class TemporaryFile
{
public:
    /// Creates an empty file beside target ("folder/.name.XXXXXX") with the given mode; the path is "" when
    /// it cannot be created (errno tells why).
    TemporaryFile(const std::string& target, unsigned mode);
    /// Removes the file unless it was kept.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const { return m_path; }
    /// The file has been renamed to its target: nothing is left to remove.
    void Kept();

private:
    std::string m_path;
    int m_slot = -1;
};

}  // namespace dxfsheet
