/*
 * Translates the cause code of a failed file operation into the message to raise, through one
 * stateless switch.
 */
#include "writer/CDXFMessages.h"

#include "platform/DXFFile.h"

namespace dxf {

DXFMessageId FileMessageForCause(int cause)
{
    switch (cause) {
    case CFileException::fileNotFound: return DXFMessageId::FileNotFound;
    case CFileException::badPath: return DXFMessageId::BadPath;
    case CFileException::tooManyOpenFiles: return DXFMessageId::TooManyOpenFiles;
    case CFileException::accessDenied: return DXFMessageId::AccessDenied;
    case CFileException::hardIO: return DXFMessageId::HardwareIO;
    case CFileException::diskFull: return DXFMessageId::DiskFull;
    // Any cause without its own case lands here, so every int yields a message.
    default: return DXFMessageId::FileInUse;
    }
}

}  // namespace dxf
