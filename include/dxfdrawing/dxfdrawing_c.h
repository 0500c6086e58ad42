/* dxfdrawing_c.h: the C interface of the library, for hosts in C, Python (ctypes), C#, Delphi, VBA. */
#ifndef DXFDRAWING_C_H
#define DXFDRAWING_C_H

/**
 * @file
 * The C interface: one function for every public operation of CDXFDrawing and of its sheet tables.
 *
 * - **Handles.** A drawing is an opaque dxf_drawing made by dxf_drawing_new and let go by
 *   dxf_drawing_close, which writes its file. Every other function takes the drawing first; a null
 *   drawing makes a call do nothing (a getter then gives 0 or an empty text).
 * - **Texts.** Every text, name and path is UTF-8 (zero-terminated; a null pointer is an empty text).
 *   Texts and names become code page 1250 in the file; a character that code page lacks is written as
 *   \\U+XXXX (four upper-case hexadecimal digits; past U+FFFF its UTF-16 surrogate pair, two escapes),
 *   the form CAD programs and DXF libraries read, and the getters give it back as the character. A byte
 *   that is not valid UTF-8 is written as '?' and shown as message 16, once per drawing. A path is opened as
 *   UTF-8: on Windows through its UTF-16 form, so any Unicode file name works; elsewhere its bytes are
 *   the name.
 * - **Getters** of a name fill a caller's buffer and return the length the name needs in UTF-8, without
 *   its terminating zero. When size is larger than that length the whole name and a zero are written;
 *   else, when size is not 0, as many whole characters as fit in size - 1 bytes and a zero. A host calls
 *   once with size 0 to learn the length, then again with a buffer of length + 1 bytes.
 * - **Points and sizes** come back through out-parameters (each may be null); coordinates of polylines
 *   are a const double array of x, y pairs with the number of points (so 2 * count doubles).
 * - **Messages** are numbers (DXF_MSG_...) with texts in Polish and English (dxf_message_text). A
 *   drawing's messages go to its own handler (dxf_drawing_new_with_handler,
 *   dxf_set_drawing_message_handler), else to the one handler of the process, shared with the C++
 *   interface's DXFSetMessageBoxHandler (dxf_set_message_handler); until one is set, and after a null
 *   one, the library's default handler shows them. dxf_last_message gives a drawing's last number.
 * - **When messages arrive.** On the thread of the call, when the function that raised them has done
 *   its work, in the order raised: nothing of that call is then left on the library's stack, so a
 *   handler may call the library, its own drawing too, and may even leave by longjmp or a foreign
 *   exception (only the messages of that call not yet delivered are lost). The messages of
 *   dxf_drawing_close (12 and 13, 6 or 7 for a failed write, 15) arrive after the file has been
 *   written whole or left empty, closed and unlocked: the handler is told the drawing, which it may read
 *   (it is empty) but not change: a changing call, or closing it again, does nothing and message 18
 *   says so once; the drawing is freed when the handler returns. Once a handler has closed a drawing,
 *   the messages still to come from that call get a null drawing. A handler of the process must return
 *   (a C++ exception from it is dropped): dxf_set_message_handler waits for the calls of the one it
 *   replaces.
 * - **Failure** is reported by the result where the function has one: dxf_drawing_new returns null,
 *   dxf_drawing_close the number of the message that said why the file was not written. The other
 *   failures are the messages, as in C++.
 * - **Boundary.** No exception leaves a function (one a handler throws is dropped); nothing allocated on one side is freed on the other;
 *   the library opens and writes its files itself, so no FILE* or heap block passes between the host's
 *   C run-time and the library's. A call that cannot get its memory (a count of points past what a
 *   drawing holds, a text too long for the memory left) draws nothing and shows message 15, once per drawing.
 * - **Floating point.** Every function saves the caller's floating-point state (x87 and SSE on x86),
 *   runs with every exception masked and rounding to nearest, and gives the caller's state back, its
 *   flags too: hosts that unmask exceptions (Delphi, Free Pascal, VB6) need not mask them around a call.
 * - **Calling convention**: DXF_CALL, cdecl on 32-bit Windows whatever the host compiler's default.
 * - **Exports** are the dxf_ names alone (a version script on Linux, a .def file on Windows), stable
 *   within one dxf_abi_version().
 */

#include "DXFExport.h"

#include <stddef.h>

/** The calling convention of every function and of the message callback: cdecl on 32-bit Windows, whatever
    the host's compiler takes by default (stdcall with MSVC's /Gz or gcc's -mrtd); elsewhere there is one. */
#if defined(_WIN32) && !defined(_WIN64)
#define DXF_CALL __cdecl
#else
#define DXF_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/** The ABI version this header describes; dxf_abi_version() gives the library's. */
#define DXF_ABI_VERSION 1

/** One drawing, opaque to the host. */
typedef struct dxf_drawing dxf_drawing;

/**
 * Receives a message the library shows (the process's handler).
 * \param number the message number (1 to DXF_MSG_LAST, see DXF_MSG_...; 0 for a tool's text without one)
 * \param utf8 the message text in UTF-8, valid during the call only
 * \param user the pointer given to dxf_set_message_handler
 */
typedef void(DXF_CALL* dxf_message_handler)(int number, const char* utf8, void* user);

/**
 * Receives a message of one drawing (a drawing's own handler).
 * \param drawing the drawing, or null once it was closed by a handler of the same call
 * \param number the message number, 1 to DXF_MSG_LAST
 * \param utf8 the Polish text in UTF-8, static (dxf_message_text gives the English one)
 * \param user the pointer given with the handler
 */
typedef void(DXF_CALL* dxf_drawing_message_handler)(dxf_drawing* drawing, int number, const char* utf8, void* user);

/** dxf_message_text's language: the Polish text, the one the default handler shows. */
#define DXF_LANG_POLISH 0
/** dxf_message_text's language: the English text. */
#define DXF_LANG_ENGLISH 1

/* messages: begin (generated by tools/message-tables from platform/DXFMessageTable.cpp) */
/** The message numbers: a handler's number, dxf_last_message, dxf_message_text (0 is none). */
#define DXF_MSG_FILE_IN_USE 1 /**< Error 1 (Wektorys): No access to the file! The file is used by another application. (every time) */
#define DXF_MSG_FILE_NOT_FOUND 2 /**< Error 2 (Wektorys): The file was not found! (every time) */
#define DXF_MSG_BAD_PATH 3 /**< Error 3 (Wektorys): Wrong file path! (every time) */
#define DXF_MSG_TOO_MANY_OPEN_FILES 4 /**< Error 4 (Wektorys): Too many open files! (every time) */
#define DXF_MSG_ACCESS_DENIED 5 /**< Error 5 (Wektorys): Access to the file denied! (every time) */
#define DXF_MSG_HARDWARE_IO 6 /**< Error 6 (Wektorys): Hardware input-output error! (every time) */
#define DXF_MSG_DISK_FULL 7 /**< Error 7 (Wektorys): Not enough space on the disk! (every time) */
#define DXF_MSG_NON_FINITE 8 /**< Error 8 (Wektorys): Invalid number! The object was not drawn. (once per drawing) */
#define DXF_MSG_TOO_MANY_DIAMETERS 9 /**< Error 9 (Wektorys): Too many diameters of one grade in the steel schedule! Some bars were left out of the totals. (every time) */
#define DXF_MSG_FOURTH_GRADE 10 /**< Error 10 (Wektorys): Too many steel grades in the schedule! The bars of the fourth grade were left out. (every time) */
#define DXF_MSG_NAME_CHANGED 11 /**< Error 11 (Wektorys): Invalid layer, style or block name! It was changed. (once per drawing) */
#define DXF_MSG_NO_BLOCK 12 /**< Error 12 (Wektorys): No definition of the block! The insertion was left out. (once per drawing) */
#define DXF_MSG_NO_STYLE 13 /**< Error 13 (Wektorys): No such text style! The STANDARD style was used. (once per drawing) */
#define DXF_MSG_BAD_COLOR 14 /**< Error 14 (Wektorys): Invalid colour! The previous one was kept. (once per drawing) */
#define DXF_MSG_OUT_OF_MEMORY 15 /**< Error 15 (Wektorys): Not enough memory! The operation was not done. (once per drawing) */
#define DXF_MSG_NOT_IN_CODE_PAGE 16 /**< Error 16 (Wektorys): A character outside code page 1250! It was replaced by '?'. (once per drawing) */
#define DXF_MSG_BLOCK_DEFINED_AGAIN 17 /**< Error 17 (Wektorys): A block of this name already exists! The definition was left out. (once per drawing) */
#define DXF_MSG_CALL_FROM_HANDLER 18 /**< Error 18 (Wektorys): A call from a message handler! The operation was not done. (once per drawing) */
#define DXF_MSG_IMPORT_FAILED 19 /**< Error 19 (Wektorys): The DXF file was not read! The drawing was left without it. (every time) */
#define DXF_MSG_IMPORT_INCOMPLETE 20 /**< Error 20 (Wektorys): The DXF file was read without some of its objects or fields! (every time) */
/** The highest message number. */
#define DXF_MSG_LAST 20
/* messages: end */

/* --- The library ------------------------------------------------------------------------------- */

/**
 * Returns the ABI version of the library, DXF_ABI_VERSION of the header it was built with.
 * \return the version, 1 for this interface
 * \sa DXF_ABI_VERSION
 */
DXFDRAWING_API int DXF_CALL dxf_abi_version(void);

/**
 * Installs the message handler of the process, for every drawing of the C and C++ interfaces alike;
 * a null handler restores the default one. It returns once no call of the handler it replaces is running on another thread, so the host may
 * then free what that handler uses.
 * \param handler the callback, or null
 * \param user passed to every call of the callback
 * \return 0, or 15 when the handler could not be installed (no memory); the previous one then stays
 * \sa DXFSetMessageBoxHandler
 */
DXFDRAWING_API int DXF_CALL dxf_set_message_handler(dxf_message_handler handler, void* user);

/**
 * Gives a message's text by the getters' buffer rule, in UTF-8.
 * \param number the message number, 1 to DXF_MSG_LAST
 * \param language DXF_LANG_POLISH (the text the default handler shows) or DXF_LANG_ENGLISH
 * \param buffer receives the text and a zero, cut only between characters; may be null when size is 0
 * \param size the size of the buffer in bytes
 * \return the size the whole text needs with its zero; 0 for an unknown number (the buffer then gets
 *   an empty text)
 * \sa DXFMessageTextUtf8
 */
DXFDRAWING_API size_t DXF_CALL dxf_message_text(int number, int language, char* buffer, size_t size);

/**
 * Returns the number of the drawing's last message (shown, or waiting to be delivered).
 * \param drawing the drawing
 * \return the number, 0 for none (and for a null drawing)
 * \sa CDXFDrawing::GetLastMessage
 */
DXFDRAWING_API int DXF_CALL dxf_last_message(dxf_drawing* drawing);

/**
 * Sends a drawing's later messages to a handler of its own instead of the process's.
 * \param drawing the drawing
 * \param handler the callback, or null for the process's handler
 * \param user passed to every call of the callback
 * \sa CDXFDrawing::SetMessageSink
 */
DXFDRAWING_API void DXF_CALL dxf_set_drawing_message_handler(dxf_drawing* drawing, dxf_drawing_message_handler handler,
                                                    void* user);

/* --- The drawing ------------------------------------------------------------------------------- */

/**
 * Creates a drawing and its file, with a first layer (also the current one) and the version. A file
 * that cannot be opened is shown as its message and still gives a drawing, whose close returns it.
 * \param path the file to create, or to empty when it exists, in UTF-8
 * \param layer the first layer
 * \param colour the colour index of the first layer
 * \param version 1 for release 2000 ("AC1015"), any other value for release 14 ("AC1014")
 * \return the drawing, or null when there is no memory for it
 * \sa CDXFDrawing::CDXFDrawing
 */
DXFDRAWING_API dxf_drawing* DXF_CALL dxf_drawing_new(const char* path, const char* layer, int colour, int version);

/**
 * Creates a drawing as dxf_drawing_new does, its messages, those of its creation too, going to a handler
 * of its own.
 * \param path the file to create, or to empty when it exists, in UTF-8
 * \param layer the first layer
 * \param colour the colour index of the first layer
 * \param version 1 for release 2000 ("AC1015"), any other value for release 14 ("AC1014")
 * \param handler the drawing's handler, or null for the process's
 * \param user passed to every call of the handler
 * \return the drawing, or null when there is no memory for it
 * \sa CDXFDrawing::CDXFDrawing
 */
DXFDRAWING_API dxf_drawing* DXF_CALL dxf_drawing_new_with_handler(const char* path, const char* layer, int colour,
                                                         int version, dxf_drawing_message_handler handler,
                                                         void* user);

/**
 * Writes the file now (unless switched off by dxf_will_be_drawn), closes it and frees the drawing;
 * the handle is not to be used again.
 * \param drawing the drawing, or null (then 0)
 * \return 0 when the file was written (or writing was switched off), else the number of the message
 *   that said why not: 1 to 7 for the file, 15 for memory; 18 when a handler called it on a drawing
 *   being made or closed (nothing was done)
 * \sa CDXFDrawing::DXFClose
 */
DXFDRAWING_API int DXF_CALL dxf_drawing_close(dxf_drawing* drawing);

/**
 * Switches writing at close off or on.
 * \param drawing the drawing
 * \param flag 0 writes nothing at close, any other value writes the file
 * \sa CDXFDrawing::DXFWillBeDrawn
 */
DXFDRAWING_API void DXF_CALL dxf_will_be_drawn(dxf_drawing* drawing, int flag);

/* --- Layers, line types, styles ---------------------------------------------------------------- */

/**
 * Adds a layer unless one of that name exists.
 * \param drawing the drawing
 * \param name the layer name
 * \param colour the layer's colour index (a negative one switches the layer off)
 * \sa CDXFDrawing::AddLayer
 */
DXFDRAWING_API void DXF_CALL dxf_add_layer(dxf_drawing* drawing, const char* name, int colour);

/**
 * Sets the layer of entities drawn outside block definitions; any name is accepted.
 * \param drawing the drawing
 * \param name the layer name
 * \sa CDXFDrawing::SetCurrentLayer
 */
DXFDRAWING_API void DXF_CALL dxf_set_current_layer(dxf_drawing* drawing, const char* name);

/**
 * Gives the current layer name by the getters' buffer rule.
 * \param drawing the drawing
 * \param buffer receives the name in UTF-8 and a zero; may be null when size is 0
 * \param size the size of the buffer in bytes
 * \return the length of the name in UTF-8, without the zero
 * \sa CDXFDrawing::GetCurrentLayer
 */
DXFDRAWING_API size_t DXF_CALL dxf_get_current_layer(dxf_drawing* drawing, char* buffer, size_t size);

/**
 * Adds a line type of the built-in library with a scale, unless it was added before.
 * \param drawing the drawing
 * \param number the line type, 0 to 31
 * \param scale the factor of every dash and gap
 * \sa CDXFDrawing::AddLineType
 */
DXFDRAWING_API void DXF_CALL dxf_add_line_type(dxf_drawing* drawing, int number, double scale);

/**
 * Sets the line type of later entities, when that number was added.
 * \param drawing the drawing
 * \param number a line type added before (0, 1 and 2 come with every drawing)
 * \sa CDXFDrawing::SetCurrentLineType
 */
DXFDRAWING_API void DXF_CALL dxf_set_current_line_type(dxf_drawing* drawing, int number);

/**
 * Returns the current line type number.
 * \param drawing the drawing
 * \return the number last set, at first 0
 * \sa CDXFDrawing::GetCurrentLineType
 */
DXFDRAWING_API int DXF_CALL dxf_get_current_line_type(dxf_drawing* drawing);

/**
 * Adds a text style with a font number of the built-in list; names may repeat.
 * \param drawing the drawing
 * \param name the style name
 * \param font the font number, 6 to 22
 * \sa CDXFDrawing::AddStyle
 */
DXFDRAWING_API void DXF_CALL dxf_add_style(dxf_drawing* drawing, const char* name, int font);

/**
 * Sets the text style of later texts; any name is accepted.
 * \param drawing the drawing
 * \param name the style name
 * \sa CDXFDrawing::SetCurrentStyle
 */
DXFDRAWING_API void DXF_CALL dxf_set_current_style(dxf_drawing* drawing, const char* name);

/**
 * Gives the current text style name by the getters' buffer rule.
 * \param drawing the drawing
 * \param buffer receives the name in UTF-8 and a zero; may be null when size is 0
 * \param size the size of the buffer in bytes
 * \return the length of the name in UTF-8, without the zero
 * \sa CDXFDrawing::GetCurrentStyle
 */
DXFDRAWING_API size_t DXF_CALL dxf_get_current_style(dxf_drawing* drawing, char* buffer, size_t size);

/* --- Colours, hatching, text height ------------------------------------------------------------ */

/**
 * Sets the colour index of later entities; an index outside 0 to 256 keeps the previous one.
 * \param drawing the drawing
 * \param colour the colour index (7 default, 256 by layer)
 * \sa CDXFDrawing::SetCurrentColor
 */
DXFDRAWING_API void DXF_CALL dxf_set_current_color(dxf_drawing* drawing, int colour);

/**
 * Returns the current colour index.
 * \param drawing the drawing
 * \return the index last set, at first 7
 * \sa CDXFDrawing::GetCurrentColor
 */
DXFDRAWING_API int DXF_CALL dxf_get_current_color(dxf_drawing* drawing);

/**
 * Sets the hatch pattern and its scale for later closed shapes.
 * \param drawing the drawing
 * \param number the pattern, 1 to 98, or 0 for none
 * \param scale the factor of the pattern's offsets and dashes
 * \sa CDXFDrawing::SetCurrentHatch
 */
DXFDRAWING_API void DXF_CALL dxf_set_current_hatch(dxf_drawing* drawing, int number, double scale);

/**
 * Returns the current hatch pattern number.
 * \param drawing the drawing
 * \return the number last set, at first 0 (none)
 * \sa CDXFDrawing::GetCurrentHatch
 */
DXFDRAWING_API int DXF_CALL dxf_get_current_hatch(dxf_drawing* drawing);

/**
 * Sets the colour of later hatches; an index outside 0 to 256 keeps the previous one.
 * \param drawing the drawing
 * \param colour the colour index
 * \sa CDXFDrawing::SetCurrentHatchColor
 */
DXFDRAWING_API void DXF_CALL dxf_set_current_hatch_color(dxf_drawing* drawing, int colour);

/**
 * Returns the hatch colour.
 * \param drawing the drawing
 * \return the index last set, at first 7
 * \sa CDXFDrawing::GetCurrentHatchColor
 */
DXFDRAWING_API int DXF_CALL dxf_get_current_hatch_color(dxf_drawing* drawing);

/**
 * Sets the default height of later texts.
 * \param drawing the drawing
 * \param height the text height in drawing units
 * \sa CDXFDrawing::SetTextHeight
 */
DXFDRAWING_API void DXF_CALL dxf_set_text_height(dxf_drawing* drawing, double height);

/**
 * Returns the default text height.
 * \param drawing the drawing
 * \return the height last set, 0.18 for a new drawing
 * \sa CDXFDrawing::GetTextHeight
 */
DXFDRAWING_API double DXF_CALL dxf_get_text_height(dxf_drawing* drawing);

/**
 * Names the unit of the drawing's lengths ($INSUNITS, written in release 2000 files alone); a code
 * outside 0 to 20 keeps the previous one.
 * \param drawing the drawing
 * \param units 0 unitless (a new drawing's), 1 inches, 4 millimetres, 5 centimetres, 6 metres, ...
 * \sa CDXFDrawing::SetUnits
 */
DXFDRAWING_API void DXF_CALL dxf_set_units(dxf_drawing* drawing, int units);

/**
 * Returns the unit of the drawing's lengths.
 * \param drawing the drawing
 * \return the code last set, at first 0 (unitless)
 * \sa CDXFDrawing::GetUnits
 */
DXFDRAWING_API int DXF_CALL dxf_get_units(dxf_drawing* drawing);

/* --- Entities ---------------------------------------------------------------------------------- */

/**
 * Draws a line.
 * \param drawing the drawing
 * \param x1, y1 the start
 * \param x2, y2 the end
 * \sa CDXFDrawing::Line
 */
DXFDRAWING_API void DXF_CALL dxf_line(dxf_drawing* drawing, double x1, double y1, double x2, double y2);

/**
 * Draws a point.
 * \param drawing the drawing
 * \param x, y the point
 * \sa CDXFDrawing::Point
 */
DXFDRAWING_API void DXF_CALL dxf_point(dxf_drawing* drawing, double x, double y);

/**
 * Draws a filled area with four corners, in the order given.
 * \param drawing the drawing
 * \param x1, y1 the first corner
 * \param x2, y2 the second corner
 * \param x3, y3 the third corner
 * \param x4, y4 the fourth corner
 * \sa CDXFDrawing::Solid
 */
DXFDRAWING_API void DXF_CALL dxf_solid(dxf_drawing* drawing, double x1, double y1, double x2, double y2, double x3,
                                       double y3, double x4, double y4);

/**
 * Draws a circle, hatched when a hatch pattern is set.
 * \param drawing the drawing
 * \param x, y the centre
 * \param r the radius
 * \sa CDXFDrawing::Circle
 */
DXFDRAWING_API void DXF_CALL dxf_circle(dxf_drawing* drawing, double x, double y, double r);

/**
 * Draws an arc inside a box, counter-clockwise from the start to the end angle.
 * \param drawing the drawing
 * \param x1, y1 the top-left corner of the box
 * \param x2, y2 the bottom-right corner of the box
 * \param start the start angle in degrees
 * \param end the end angle in degrees
 * \sa CDXFDrawing::Arc
 */
DXFDRAWING_API void DXF_CALL dxf_arc(dxf_drawing* drawing, double x1, double y1, double x2, double y2, double start,
                                     double end);

/**
 * Draws an ellipse inside a box, hatched when a hatch pattern is set.
 * \param drawing the drawing
 * \param x1, y1 the top-left corner of the box
 * \param x2, y2 the bottom-right corner of the box
 * \sa CDXFDrawing::Ellipse
 */
DXFDRAWING_API void DXF_CALL dxf_ellipse(dxf_drawing* drawing, double x1, double y1, double x2, double y2);

/**
 * Draws a polyline; a count of 0 draws nothing.
 * \param drawing the drawing
 * \param xy the x, y pairs of the vertices, 2 * count doubles
 * \param count the number of vertices
 * \param flag 1 closes the polyline, any other value leaves it open
 * \sa CDXFDrawing::Polyline
 */
DXFDRAWING_API void DXF_CALL dxf_polyline(dxf_drawing* drawing, const double* xy, size_t count, int flag);

/**
 * Draws a closed polyline, hatched when a hatch pattern is set.
 * \param drawing the drawing
 * \param xy the x, y pairs of the vertices, 2 * count doubles
 * \param count the number of vertices
 * \sa CDXFDrawing::Polygon
 */
DXFDRAWING_API void DXF_CALL dxf_polygon(dxf_drawing* drawing, const double* xy, size_t count);

/**
 * Draws a closed rectangle, hatched when a hatch pattern is set.
 * \param drawing the drawing
 * \param x1, y1 one corner
 * \param x2, y2 the opposite corner
 * \sa CDXFDrawing::Rectangle
 */
DXFDRAWING_API void DXF_CALL dxf_rectangle(dxf_drawing* drawing, double x1, double y1, double x2, double y2);

/**
 * Draws a text of the current height (dxf_set_text_height).
 * \param drawing the drawing
 * \param x, y the point the text is justified to
 * \param text the text
 * \param horizontal 0 left, 1 centre, 2 right
 * \param vertical 1 middle, 3 top, 4 baseline
 * \param rotation the direction of the baseline in degrees
 * \sa CDXFDrawing::Text
 */
DXFDRAWING_API void DXF_CALL dxf_text(dxf_drawing* drawing, double x, double y, const char* text, int horizontal,
                                      int vertical, double rotation);

/**
 * Draws a text of the given height.
 * \param drawing the drawing
 * \param x, y the point the text is justified to
 * \param height the text height
 * \param text the text
 * \param horizontal 0 left, 1 centre, 2 right
 * \param vertical 1 middle, 3 top, 4 baseline
 * \param rotation the direction of the baseline in degrees
 * \sa CDXFDrawing::Text
 */
DXFDRAWING_API void DXF_CALL dxf_text_sized(dxf_drawing* drawing, double x, double y, double height, const char* text,
                                            int horizontal, int vertical, double rotation);

/* --- Blocks, hatches, dimension lines ---------------------------------------------------------- */

/**
 * Opens a block definition: later drawing calls go into it until dxf_end_block.
 * \param drawing the drawing
 * \param name the block name
 * \sa CDXFDrawing::BeginBlock
 */
DXFDRAWING_API void DXF_CALL dxf_begin_block(dxf_drawing* drawing, const char* name);

/**
 * Closes the open block definition, its base point the lowest corner drawn into it.
 * \param drawing the drawing
 * \sa CDXFDrawing::EndBlock
 */
DXFDRAWING_API void DXF_CALL dxf_end_block(dxf_drawing* drawing);

/**
 * Inserts a block, always outside any open definition.
 * \param drawing the drawing
 * \param name the block name
 * \param x, y the insertion point
 * \sa CDXFDrawing::InsertBlock
 */
DXFDRAWING_API void DXF_CALL dxf_insert_block(dxf_drawing* drawing, const char* name, double x, double y);

/**
 * Reads a DXF file into the drawing: its model space becomes a block definition inserted at a point,
 * with a scale and a rotation, and the title block's fields are filled (see docs/import.md).
 * \param drawing the drawing
 * \param path the DXF file
 * \param block the name of the block definition of its model space
 * \param x, y the insertion point
 * \param scale the scale of the insertion, above 0
 * \param rotation the rotation of the insertion, in degrees
 * \param fields field_count pairs of a field's name and its value, one after the other, or null
 * \param field_count how many pairs fields holds
 * \return 1 when the file was read into the drawing; 0 when it was not (message 19, and the note says why)
 * \sa CDXFDrawing::InsertFile
 */
DXFDRAWING_API int DXF_CALL dxf_insert_file(dxf_drawing* drawing, const char* path, const char* block, double x, double y,
                                            double scale, double rotation, const char* const* fields, size_t field_count);

/**
 * Gives the note of the last dxf_insert_file by the getters' buffer rule: why the file was not read, or
 * what it held that the drawing cannot carry; empty when it had nothing to say.
 * \param drawing the drawing
 * \param buffer receives the note in UTF-8 and a zero; may be null when size is 0
 * \param size the size of the buffer in bytes
 * \return the length of the note in UTF-8, without the zero
 * \sa CDXFDrawing::GetImportNote
 */
DXFDRAWING_API size_t DXF_CALL dxf_get_import_note(dxf_drawing* drawing, char* buffer, size_t size);

/**
 * Finds the drawing area of a sheet template (see docs/import.md): the box of what it draws on a layer
 * named OBSZAR, else the largest rectangle inside its outer closed polyline that none of its entities
 * enters. Needs no drawing and raises no message.
 * \param path the DXF file, in UTF-8
 * \param values receives 12 numbers in the template's units when not null: the frame's box (min x, min y,
 *        max x, max y), the area's box (the same), the base point (x, y), the millimetres of a unit, and 1
 *        when the area is what OBSZAR marks, else 0
 * \param why receives why there is none, in UTF-8 and a zero; may be null when size is 0
 * \param size the size of why in bytes
 * \return 1 when an area was found; 0 when the file cannot be read or leaves none
 * \sa CDXFDrawing::FindTemplateArea
 */
DXFDRAWING_API int DXF_CALL dxf_find_template_area(const char* path, double* values, char* why, size_t size);

/**
 * Hatches the area inside a boundary with the current hatch pattern (nothing when none is set).
 * \param drawing the drawing
 * \param xy the x, y pairs of the boundary's vertices, 2 * count doubles
 * \param count the number of vertices
 * \sa CDXFDrawing::HatchPolyline
 */
DXFDRAWING_API void DXF_CALL dxf_hatch_polyline(dxf_drawing* drawing, const double* xy, size_t count);

/**
 * Draws a linear dimension from P1 to P2 with its measurement text.
 * \param drawing the drawing
 * \param text the measurement text, a number such as "250"
 * \param x1, y1 the first measured point P1
 * \param x2, y2 the second measured point P2
 * \param side 1 on the left looking from P1 towards P2, any other value on the right
 * \param offset the distance from the measured points to the dimension line
 * \param text_height the text height
 * \param extension how far the extension lines run past the dimension line
 * \param arrow_size the length of an arrowhead
 * \param text_colour the colour index of the text
 * \param placement where text and arrowheads go, 0 to 6 (see CDXFDrawing::DimensionLine)
 * \sa CDXFDrawing::DimensionLine
 */
DXFDRAWING_API void DXF_CALL dxf_dimension_line(dxf_drawing* drawing, const char* text, double x1, double y1, double x2,
                                                double y2, int side, double offset, double text_height,
                                                double extension, double arrow_size, int text_colour, int placement);

/* --- Sheet tables ------------------------------------------------------------------------------ */

/**
 * Draws the title block with the stored texts.
 * \param drawing the drawing
 * \param x, y the top-left corner
 * \param s the scale of every length and text height
 * \param width, height receive the table's size multiplied by s once more (each may be null)
 * \sa CDXFUtils::RysujTabeleGlowna
 */
DXFDRAWING_API void DXF_CALL dxf_rysuj_tabele_glowna(dxf_drawing* drawing, double x, double y, double s, double* width,
                                                     double* height);

/**
 * Replaces the eighteen texts of the title block.
 * \param drawing the drawing
 * \param t1, t2 the design unit, two lines
 * \param t3 the subject
 * \param t4 the object
 * \param t5 the address
 * \param t6 the drawing title
 * \param t7, t8, t9 the designer's title, first name and surname
 * \param t10, t11, t12 the checker's title, first name and surname
 * \param t13 the order number
 * \param t14 the phase
 * \param t15 the date
 * \param t16 the issue
 * \param t17 the drawing number
 * \param t18 the scale
 * \sa CDXFUtils::WprowadzDaneDoTabeliGlownej
 */
DXFDRAWING_API void DXF_CALL dxf_wprowadz_dane_do_tabeli_glownej(
    dxf_drawing* drawing, const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
    const char* t6, const char* t7, const char* t8, const char* t9, const char* t10, const char* t11, const char* t12,
    const char* t13, const char* t14, const char* t15, const char* t16, const char* t17, const char* t18);

/**
 * Adds a row to the steel-profile schedule.
 * \param drawing the drawing
 * \param count the number of pieces
 * \param profile the profile, such as "IPE 160"
 * \param length the length of a piece in mm
 * \param unit_weight the weight in kg/m
 * \param material the material, such as "S235JR"
 * \param remarks the remarks column
 * \sa CDXFUtils::DodajWierszDoTabeliStaliProfilowej
 */
DXFDRAWING_API void DXF_CALL dxf_dodaj_wiersz_do_tabeli_stali_profilowej(dxf_drawing* drawing, int count,
                                                                         const char* profile, double length,
                                                                         double unit_weight, const char* material,
                                                                         const char* remarks);

/**
 * Removes every row of the steel-profile schedule.
 * \param drawing the drawing
 * \sa CDXFUtils::UsunWierszeZTabeliStaliProfilowej
 */
DXFDRAWING_API void DXF_CALL dxf_usun_wiersze_z_tabeli_stali_profilowej(dxf_drawing* drawing);

/**
 * Draws the steel-profile schedule with its totals and the steel-structure class under it.
 * \param drawing the drawing
 * \param x, y the top-left corner
 * \param structure_class the steel-structure class written under the table
 * \param s the scale of every length and text height
 * \param width, height receive the table's size multiplied by s once more (each may be null)
 * \sa CDXFUtils::RysujWykazStaliProfilowej
 */
DXFDRAWING_API void DXF_CALL dxf_rysuj_wykaz_stali_profilowej(dxf_drawing* drawing, double x, double y,
                                                              const char* structure_class, double s, double* width,
                                                              double* height);

/**
 * Sets the number the steel-profile schedule's title ends with ("WYKAZ STALI PROFILOWEJ NR 3"); an empty
 * one, as at first, leaves the title as it stands.
 * \param drawing the drawing
 * \param number the schedule's number
 * \sa CDXFUtils::WprowadzNumerWykazuStaliProfilowej
 */
DXFDRAWING_API void DXF_CALL dxf_wprowadz_numer_wykazu_stali_profilowej(dxf_drawing* drawing, const char* number);

/**
 * Gives what the steel-profile schedule would print now as a JSON object, by the getters' buffer rule.
 * The object's members: "rows", an array with an object for each row in the order added, of "metres"
 * (count times length, m) and "weight" (kg); "total" (kg), "allowance" (the weld allowance, 1.8 % of
 * the total, kg), "with_allowance" (kg); "materials", the line of materials under the table, and
 * "title", the title over it, both texts. Numbers are unrounded, written as printf's "%.17g" writes them in
 * the "C" locale (17 significant digits, which read back as the same double; a '.' whatever the host's
 * locale); a null drawing gives an empty text.
 * \param drawing the drawing
 * \param buffer receives the JSON text in UTF-8 and a zero; may be null when size is 0
 * \param size the size of the buffer in bytes
 * \return the length of the text in UTF-8, without the zero
 * \sa CDXFUtils::PlanWykazuStaliProfilowej
 */
DXFDRAWING_API size_t DXF_CALL dxf_plan_wykazu_stali_profilowej(dxf_drawing* drawing, char* buffer, size_t size);

/**
 * Adds a bar row to the reinforcing-steel schedule.
 * \param drawing the drawing
 * \param diameter the bar diameter in mm
 * \param length the length of a bar in cm
 * \param count the number of bars
 * \param grade the steel grade, such as "RB500W"
 * \sa CDXFUtils::DodajWierszDoTabeliStaliZbrojeniowej
 */
DXFDRAWING_API void DXF_CALL dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(dxf_drawing* drawing, double diameter,
                                                                           double length, int count, const char* grade);

/**
 * Adds a bar row with its own mark; when every row has a mark and no two are alike, the schedule's NR column
 * prints them in the order of the rows, else it numbers the rows 1, 2, 3 ...
 * \param drawing the drawing
 * \param diameter the bar diameter in mm
 * \param length the length of a bar in cm
 * \param count the number of bars
 * \param grade the steel grade, such as "RB500W"
 * \param mark the bar's mark on the drawing, such as "12" or "12a"
 * \sa CDXFUtils::DodajWierszDoTabeliStaliZbrojeniowej
 */
DXFDRAWING_API void DXF_CALL dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej_z_numerem(dxf_drawing* drawing, double diameter,
                                                                            double length, int count,
                                                                            const char* grade, const char* mark);

/**
 * Removes every bar row and forgets the grades.
 * \param drawing the drawing
 * \sa CDXFUtils::UsunWierszeZTabeliStaliZbrojeniowej
 */
DXFDRAWING_API void DXF_CALL dxf_usun_wiersze_z_tabeli_stali_zbrojeniowej(dxf_drawing* drawing);

/**
 * Draws the reinforcing-steel schedule with the concrete class under it.
 * \param drawing the drawing
 * \param x, y the top-left corner
 * \param concrete the concrete class written under the table
 * \param s the scale of every length and text height
 * \param a non-zero adds a row of the masses for b identical elements (not when b is 1)
 * \param b the number of identical elements
 * \param width, height receive the table's size multiplied by s once more (each may be null)
 * \sa CDXFUtils::RysujWykazStaliZbrojeniowej
 */
DXFDRAWING_API void DXF_CALL dxf_rysuj_wykaz_stali_zbrojeniowej(dxf_drawing* drawing, double x, double y,
                                                                const char* concrete, double s, int a, int b,
                                                                double* width, double* height);

/** The reinforcing-steel schedule's flag of dxf_wprowadz_opcje_wykazu_stali_zbrojeniowej: a grade with more
 * distinct diameters than the standard columns (four, three with three grades) gets one column for each. */
#define DXF_REBAR_WIDE_GROUPS 0x1u
/** The flag of a row under the reinforcing-steel schedule with the mass of every grade together
 * ("MASA CAŁKOWITA [kg]"). */
#define DXF_REBAR_GRAND_TOTAL 0x2u
/** The flag of the two-decimal unit masses of the printed tables (1.58, 2.00, 2.47 ... kg/m) in the
 * reinforcing-steel schedule, with which its printed column masses add up to the printed grade mass. */
#define DXF_REBAR_TWO_DECIMAL_UNIT_MASSES 0x4u

/**
 * Sets what the reinforcing-steel schedule is drawn with beyond its standard layout, for every later drawing
 * and plan; 0, as at first, draws the standard layout. The element of
 * dxf_wprowadz_element_wykazu_stali_zbrojeniowej stays as it was set.
 * \param drawing the drawing
 * \param flags any of DXF_REBAR_WIDE_GROUPS, DXF_REBAR_GRAND_TOTAL and DXF_REBAR_TWO_DECIMAL_UNIT_MASSES, or 0;
 * other bits are ignored
 * \sa CDXFUtils::WprowadzOpcjeWykazuStaliZbrojeniowej
 */
DXFDRAWING_API void DXF_CALL dxf_wprowadz_opcje_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, unsigned int flags);

/**
 * Sets the element the reinforcing-steel schedule is of, after its title ("WYKAZ STALI ZBROJENIOWEJ – B-1"),
 * for every later drawing and plan; empty or null, as at first, leaves the title alone. The flags of
 * dxf_wprowadz_opcje_wykazu_stali_zbrojeniowej stay as they were set.
 * \param drawing the drawing
 * \param element the element's name, such as "B-1"
 * \sa CDXFUtils::WprowadzOpcjeWykazuStaliZbrojeniowej
 */
DXFDRAWING_API void DXF_CALL dxf_wprowadz_element_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, const char* element);

/**
 * Gives what the reinforcing-steel schedule would print if it were drawn now as a JSON object, by the
 * getters' buffer rule. The object's members:
 * - "grades": an array with an object for each grade group in drawing order (smooth grades first), of
 *   "name" (text), "smooth" (true or false), "position" ("centre", "left" for the smooth half of a split
 *   diameter column, "right" for the ribbed half), "columns" (an array with an object for each diameter
 *   column filled, ascending, of "diameter" in mm, "metres" in m, "unit_mass" in kg/m and "mass" in kg),
 *   "mass" (the group's mass for one element, kg), "elements_mass" (for all the elements, kg) and "width"
 *   (the diameter columns its group is drawn with: the standard number, or more in a wide group);
 * - "per_element" (true when the masses for several identical elements are printed), "elements" (b);
 * - "smooth_mass" and "ribbed_mass": the masses of the smooth and of the ribbed grades for one element, kg;
 *   "total_mass": the mass of every grade together, for all the elements when their masses are printed, kg;
 * - "split" (true when the diameter column is split), "steel_list" (the line of grades under the table),
 *   "title" (the title over it, with its element);
 * - "rows": an array with an object for each row listed, of "group" (1 to the number of grades),
 *   "column" (1 up, 0 when its diameter has no column and is left out of the totals), "metres", "mass" and
 *   "mark" (what the NR column prints: the row's own mark, or its number);
 * - "notes": an array with an object for each row the schedule cannot show whole, of "fault"
 *   ("no_unit_mass", "too_many_diameters", "grade_case_only" or "duplicate_mark"), "row" (its first row, 1 up)
 *   and "other" (the group for too_many_diameters, the first row of the other spelling for grade_case_only, the
 *   first row of the mark for duplicate_mark (0 for a row without one), else 0);
 * - "overflow": true when a row was left out of the totals for want of a column.
 *
 * Numbers are unrounded, written as printf's "%.17g" writes them in the "C" locale (17 significant digits,
 * which read back as the same double; a '.' whatever the host's locale); a null drawing gives an empty text.
 * \param drawing the drawing
 * \param a non-zero adds the masses for b identical elements (not when b is 1)
 * \param b the number of identical elements
 * \param buffer receives the JSON text in UTF-8 and a zero; may be null when size is 0
 * \param size the size of the buffer in bytes
 * \return the length of the text in UTF-8, without the zero
 * \sa CDXFUtils::PlanWykazuStaliZbrojeniowej
 */
DXFDRAWING_API size_t DXF_CALL dxf_plan_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, int a, int b, char* buffer,
                                                                  size_t size);

/**
 * Returns how many bar rows the reinforcing-steel schedule holds (the rows themselves are those the
 * host added, less those not added or dropped).
 * \param drawing the drawing
 * \return the number of rows, 0 for a null drawing
 * \sa CDXFUtils::WierszeStaliZbrojeniowej
 */
DXFDRAWING_API int DXF_CALL dxf_wiersze_stali_zbrojeniowej(dxf_drawing* drawing);

/**
 * Adds the reinforcing-steel schedule as it would be drawn now to the drawing's summary of steel over all
 * the elements' schedules: per grade and diameter its total length and mass, for all its identical elements
 * when their masses are printed.
 * \param drawing the drawing
 * \param a non-zero takes the masses for b identical elements (not when b is 1)
 * \param b the number of identical elements
 * \sa CDXFReinforcementSummary::Add
 */
DXFDRAWING_API void DXF_CALL dxf_dodaj_do_zestawienia_stali_zbrojeniowej(dxf_drawing* drawing, int a, int b);

/**
 * Draws the summary of steel over the schedules added ("ZESTAWIENIE STALI ZBROJENIOWEJ"): a line per grade
 * and diameter, each grade's mass, and the mass of all ("MASA CAŁKOWITA [kg]"); the summary is kept for the
 * drawing's later schedules.
 * \param drawing the drawing
 * \param x, y the top-left corner
 * \param s the scale of every length and text height
 * \param width, height receive the table's size multiplied by s once more (each may be null)
 * \sa CDXFReinforcementSummary::Draw
 */
DXFDRAWING_API void DXF_CALL dxf_rysuj_zestawienie_stali_zbrojeniowej(dxf_drawing* drawing, double x, double y,
                                                                    double s, double* width, double* height);

/**
 * Draws a part of the reinforcing-steel schedule continued over several tables: the bar rows from first on
 * that fit a room of the height given. They stand under the schedule's whole heading (its title followed by
 * " (cd.)" on every part after the first); the part that takes the last rows, when they fit with them, ends
 * with the totals and the concrete class under the table. A host draws the first part with first 1, then each next
 * part with the row this one returns, until it returns 0. The part's table has its top-left corner at (x, y)
 * and its title over it: it takes the room from s above y (kept for the title) to the height it gives divided
 * by s below y. Messages 9 and 10 come with the last part, as with dxf_rysuj_wykaz_stali_zbrojeniowej; the
 * schedule's rows stay as they are.
 * \param drawing the drawing
 * \param x, y the top-left corner of the part's table
 * \param concrete the concrete class written under the last part
 * \param s the scale of every length and text height, greater than 0
 * \param a non-zero adds a row of the masses for b identical elements (not when b is 1)
 * \param b the number of identical elements
 * \param first the part's first bar row, 1 to dxf_wiersze_stali_zbrojeniowej() + 1 (the last: the totals alone)
 * \param room the height of the room the part fits, in drawing units, from the top of its title
 * \param width, height receive the part's size multiplied by s once more, 0 by 0 when none was drawn (each
 * may be null)
 * \return the first row of the next part; 0 when this part ends the schedule; -1 when nothing was drawn: not
 * even the heading and one row fit the room, s is not greater than 0, first is not a row of the schedule, a
 * number is not finite (message 8), or the drawing is null
 * \sa CDXFReinforcementPlan::DrawPart
 */
DXFDRAWING_API int DXF_CALL dxf_rysuj_czesc_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, double x, double y,
                                                                      const char* concrete, double s, int a, int b,
                                                                      int first, double room, double* width,
                                                                      double* height);

/**
 * Gives the part of the reinforcing-steel schedule that dxf_rysuj_czesc_wykazu_stali_zbrojeniowej would draw
 * with the same arguments, without drawing it. It gives the part's size and the first row of the next part: a host that lays
 * the parts out itself asks this first.
 * \param drawing the drawing
 * \param s the scale of every length and text height, greater than 0
 * \param a non-zero adds a row of the masses for b identical elements (not when b is 1)
 * \param b the number of identical elements
 * \param first the part's first bar row, 1 to dxf_wiersze_stali_zbrojeniowej() + 1
 * \param room the height of the room the part fits, in drawing units, from the top of its title
 * \param width, height receive the part's size multiplied by s once more, 0 by 0 for none (each may be null)
 * \return the first row of the next part; 0 when the part ends the schedule; -1 for no part (as the drawing
 * gives it, without a message for a number that is not finite)
 * \sa CDXFReinforcementPlan::NextPart
 */
DXFDRAWING_API int DXF_CALL dxf_czesc_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, double s, int a, int b,
                                                                int first, double room, double* width,
                                                                double* height);

/**
 * Draws a part of the summary of steel over the schedules added, continued over several tables as the
 * schedule is. It holds the lines from first on that fit the room (a line for each grade and diameter, and one
 * of each grade's mass) under the whole heading, the title followed by " (cd.)" on every part after the first;
 * the last part ends with the mass of all. The part takes the room from s above y to its height divided by
 * s below y; the summary is kept for the drawing's later schedules.
 * \param drawing the drawing
 * \param x, y the top-left corner of the part's table
 * \param s the scale of every length and text height, greater than 0
 * \param first the part's first line, 1 up (one past the last: the mass of all alone)
 * \param room the height of the room the part fits, in drawing units, from the top of its title
 * \param width, height receive the part's size multiplied by s once more, 0 by 0 when none was drawn (each
 * may be null)
 * \return the first line of the next part; 0 when this part ends the summary; -1 when nothing was drawn, as
 * for dxf_rysuj_czesc_wykazu_stali_zbrojeniowej
 * \sa CDXFReinforcementSummary::DrawPart
 */
DXFDRAWING_API int DXF_CALL dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej(dxf_drawing* drawing, double x,
                                                                           double y, double s, int first,
                                                                           double room, double* width,
                                                                           double* height);

/**
 * Gives the part of the summary of steel that dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej would draw with
 * the same arguments, without drawing it. It gives the part's size and the first line of the next part.
 * \param drawing the drawing
 * \param s the scale of every length and text height, greater than 0
 * \param first the part's first line, 1 up
 * \param room the height of the room the part fits, in drawing units, from the top of its title
 * \param width, height receive the part's size multiplied by s once more, 0 by 0 for none (each may be null)
 * \return the first line of the next part; 0 when the part ends the summary; -1 for no part
 * \sa CDXFReinforcementSummary::NextPart
 */
DXFDRAWING_API int DXF_CALL dxf_czesc_zestawienia_stali_zbrojeniowej(dxf_drawing* drawing, double s, int first,
                                                                     double room, double* width, double* height);

/**
 * Returns how many lines the summary of steel has over the mass of all: a line for each grade and diameter,
 * and one of each grade's mass, as its parts count their rows.
 * \param drawing the drawing
 * \return the number of lines, 0 for a null drawing or a summary of nothing
 * \sa CDXFReinforcementSummary::Rows
 */
DXFDRAWING_API int DXF_CALL dxf_wiersze_zestawienia_stali_zbrojeniowej(dxf_drawing* drawing);

/**
 * Draws a part of the steel-profile schedule continued over several tables: the rows from first on that fit a
 * room of the height given, under the schedule's whole heading (its title followed by " (cd.)" on every part
 * after the first); the part that takes the last rows, when they fit with them, ends with the empty rows, the
 * totals, the signatures and the steel-structure class under the table. A host draws the first part with first
 * 1, then each next part with the row this one returns, until it returns 0. The part's table has its top-left
 * corner at (x, y) and takes the room from y to the height it gives divided by s below y; the schedule's rows
 * stay as they are.
 * \param drawing the drawing
 * \param x, y the top-left corner of the part's table
 * \param structure_class the steel-structure class written under the last part
 * \param s the scale of every length and text height, greater than 0
 * \param first the part's first row, 1 to the number of rows + 1 (the last: the totals alone)
 * \param room the height of the room the part fits, in drawing units, from the top of its table
 * \param width, height receive the part's size multiplied by s once more, 0 by 0 when none was drawn (each
 * may be null)
 * \return the first row of the next part; 0 when this part ends the schedule; -1 when nothing was drawn: not
 * even the heading and one row fit the room, s is not greater than 0, first is not a row of the schedule, a
 * number is not finite (message 8), or the drawing is null
 * \sa CDXFProfilePlan::DrawPart
 */
DXFDRAWING_API int DXF_CALL dxf_rysuj_czesc_wykazu_stali_profilowej(dxf_drawing* drawing, double x, double y,
                                                                    const char* structure_class, double s, int first,
                                                                    double room, double* width, double* height);

/**
 * Gives the part of the steel-profile schedule that dxf_rysuj_czesc_wykazu_stali_profilowej would draw with the
 * same arguments, without drawing it. It gives the part's size and the first row of the next part: a host that
 * lays the parts out itself asks this first.
 * \param drawing the drawing
 * \param s the scale of every length and text height, greater than 0
 * \param first the part's first row, 1 to the number of rows + 1
 * \param room the height of the room the part fits, in drawing units, from the top of its table
 * \param width, height receive the part's size multiplied by s once more, 0 by 0 for none (each may be null)
 * \return the first row of the next part; 0 when the part ends the schedule; -1 for no part (as the drawing
 * gives it, without a message for a number that is not finite)
 * \sa CDXFProfilePlan::NextPart
 */
DXFDRAWING_API int DXF_CALL dxf_czesc_wykazu_stali_profilowej(dxf_drawing* drawing, double s, int first, double room,
                                                              double* width, double* height);

#ifdef __cplusplus
}
#endif

#endif /* DXFDRAWING_C_H */
