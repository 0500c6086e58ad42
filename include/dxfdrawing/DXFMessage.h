/// @file
/// The library's messages as values: one identifier each, its number, its texts and its rule, from one
/// table (platform/DXFMessageTable.cpp), and the sink a drawing delivers them to.
#pragma once

#include "DXFExport.h"

#include <functional>

class CDXFDrawing;

/// Every message the library shows; the value is the message's number. None is a text of a tool built
/// on the library (the renderer, dxfsheet), which has no number.
enum class DXFMessageId : int
{
    None = 0,
    FileInUse = 1,          ///< the file is held by another writer, or cannot be opened for another cause
    FileNotFound = 2,       ///< the file was not found
    BadPath = 3,            ///< a path that names no file that can be made
    TooManyOpenFiles = 4,   ///< the process has too many open files
    AccessDenied = 5,       ///< the file may not be written
    HardwareIO = 6,         ///< a write failed for a cause other than a full disk
    DiskFull = 7,           ///< the disk is full
    NonFinite = 8,          ///< a number that is not finite: the call draws nothing
    TooManyDiameters = 9,   ///< more diameters of one grade than the schedule has columns
    FourthGrade = 10,       ///< a fourth steel grade in the reinforcement schedule
    NameChanged = 11,       ///< a layer, style or block name a table may not hold was changed
    NoBlock = 12,           ///< an insertion of a block that is never defined was left out
    NoStyle = 13,           ///< a text in a style that is never added was written in STANDARD
    BadColor = 14,          ///< a colour index outside 0 to 256 was refused
    OutOfMemory = 15,       ///< a call could not get its memory and was undone
    NotInCodePage = 16,     ///< a character outside code page 1250 was written as '?'
    BlockDefinedAgain = 17, ///< a block defined under a name already defined was dropped
    CallFromHandler = 18,   ///< a message handler called a changing operation of its own drawing
    ImportFailed = 19,      ///< a DXF file could not be read into the drawing (CDXFDrawing::GetImportNote says why)
    ImportIncomplete = 20,  ///< a DXF file was read without some of its kinds or title fields (GetImportNote)
};

/// How often a drawing shows a message.
enum class DXFMessageRule : int
{
    EveryTime = 0,       ///< each time it is raised
    OncePerDrawing = 1,  ///< the first time in a drawing (once per process where there is no drawing)
};

/// The language of a message's text.
enum class DXFLanguage : int
{
    Polish = 0,   ///< the library's own texts, in code page 1250
    English = 1,  ///< ASCII
};

/// One message as the library raises it.
struct DXFMessage
{
    DXFMessageId id = DXFMessageId::None;  ///< which message, None for a text of a tool
    int number = 0;                  ///< the number of the id, 0 for a text of a tool
    const char* text = "";           ///< the Polish text in code page 1250, valid during the call only
    const char* english = "";        ///< the English text
    CDXFDrawing* drawing = nullptr;  ///< the drawing it is about, or null
};

/// Receives a drawing's messages (see CDXFDrawing::SetMessageSink for when and what it may call).
using DXFMessageSink = std::function<void(const DXFMessage& message)>;

/// The highest message number of the table.
constexpr int kDXFLastMessageNumber = 20;

/// Returns the id of a message number.
/// \param number a message number
/// \return its id, or None for a number the table does not hold
DXFDRAWING_API DXFMessageId DXFMessageIdOf(int number);
/// Returns a message's text.
/// \param id the message
/// \param language Polish (code page 1250) or English (ASCII)
/// \return the text, in static storage; "" for None
DXFDRAWING_API const char* DXFMessageText(DXFMessageId id, DXFLanguage language = DXFLanguage::Polish);
/// Returns a message's text in UTF-8.
/// \param id the message
/// \param language Polish or English
/// \return the text, in static storage; "" for None
DXFDRAWING_API const char* DXFMessageTextUtf8(DXFMessageId id, DXFLanguage language = DXFLanguage::Polish);
/// Returns how often a drawing shows a message.
/// \param id the message
/// \return its rule (EveryTime for None)
DXFDRAWING_API DXFMessageRule DXFMessageRuleOf(DXFMessageId id);
/// Returns a message's identifier as the C and Python constants spell it after their prefix.
/// \param id the message
/// \return "NON_FINITE" for DXF_MSG_NON_FINITE and so on; "" for None
DXFDRAWING_API const char* DXFMessageName(DXFMessageId id);
/// Returns the value of a message, without a drawing.
/// \param id the message
/// \return its id, number and texts (all empty for None)
DXFDRAWING_API DXFMessage DXFMessageOf(DXFMessageId id);
