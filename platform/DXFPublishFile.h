// PublishFile: a file written whole under a temporary name beside its target and put in the target's place
// by one rename, so that a reader finds the old file or the new one, never a part; the temporaries not yet
// published sit where a signal handler can remove them. The programs' road (the renderer, dxfsheet): the
// library itself writes its file in place.
#pragma once

#include <string>

namespace dxf {

class PublishFile
{
public:
    /// Creates the empty temporary beside target, ".name.XXXXXX" with the name cut to fit a folder's entry,
    /// with the mode of an ordinary file (0666) for the umask to narrow; with keepMode, a regular file it is
    /// to replace gives its own mode instead, less the set-ID and sticky bits. On Windows the temporary's name
    /// is ASCII and the path is UTF-8 when utf8 is set, else in the ANSI code page. Path() is "" when the
    /// temporary cannot be made; Why() says why.
    PublishFile(const std::string& target, bool keepMode, bool utf8 = false);
    /// Removes the temporary unless it was published.
    ~PublishFile();
    PublishFile(const PublishFile&) = delete;
    PublishFile& operator=(const PublishFile&) = delete;

    /// The temporary to write, "" when there is none.
    const std::string& Path() const { return m_path; }
    /// Brings the temporary's bytes to the disk, then renames it over the target; false, with Why(), when
    /// either fails (the temporary is then removed by the destructor).
    bool Publish();
    /// Why the last step failed, in the words of strerror on every system.
    const std::string& Why() const { return m_why; }
    /// The errno value behind Why(), 0 when there is none (a Windows error of its own).
    int Error() const { return m_error; }

private:
    std::string m_target;
    std::string m_path;
    std::string m_why;
    int m_error = 0;
    [[maybe_unused]] bool m_utf8;  // the paths' encoding, which only Windows needs told
    int m_slot = -1;  // where a signal handler finds the temporary, -1 when it is not held
};

/// Removes every temporary not yet published, of every thread; takes no lock and allocates nothing, so
/// that a signal handler may call it.
void RemoveUnpublished() noexcept;

/// Makes SIGINT, SIGTERM, SIGHUP, SIGQUIT and an abort remove the temporaries not yet published and end the
/// program by that signal, as the shell expects; a signal the program ignores stays ignored. For programs:
/// a library installs no handler.
void RemoveUnpublishedOnSignals();

}  // namespace dxf
