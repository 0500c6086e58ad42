// CDXFDrawing: builds one DXF drawing in memory and writes it when destroyed.
#pragma once

#include "DXFExport.h"

#include "CDXFDoublePoint.h"
#include "CDXFSchedulePlan.h"
#include "DXFArray.h"
#include "DXFMap.h"
#include "DXFMessage.h"
#include "DXFString.h"

#include <initializer_list>
#include <memory>
#include <utility>

class CDXFContext;
class CDXFDocument;
class CDXFWriter;
class CDXFBlock;
class CDXFEntityStore;
struct CDXFEntityHead;
class CDXFUtils;
class CDXFMessenger;
struct CDXFDrawingMark;
struct dxf_drawing;

/// The part of a drawing's state that a call may change on its way (the sheet tables set the colour and
/// the style): a call that fails gives it back whole. Not for hosts: only CDXFDrawing derives from it.
struct CDXFDrawingState
{
    // The block minimum before anything is drawn into a definition, and the base point of an empty one.
    static constexpr double kNoMinimum = 1.7e308;  ///< no block minimum yet
    double m_minX = kNoMinimum;        ///< smallest x drawn into the open block definition
    double m_minY = kNoMinimum;        ///< smallest y drawn into the open block definition
    double m_dimCenterX = 0;           ///< centre of the dimension lines' placement, x
    double m_dimCenterY = 0;           ///< centre of the dimension lines' placement, y
    double m_dimAngle = 0;             ///< angle of the dimension lines' placement, degrees
    long m_currentLineType = 0;        ///< current line type number
    long m_currentHatch = 0;           ///< current hatch pattern, 0 for none
    dxf::CString m_currentStyle;       ///< current text style
    double m_hatchScale = 1.0;         ///< current hatch pattern's scale
    long m_currentColor = 7;           ///< current colour
    long m_hatchColor = 7;             ///< current hatch colour
};

/// A file name in UTF-8, for the constructor that opens any name: on Windows through its UTF-16 form,
/// where a code page 1250 name reaches only the names that code page spells (the C interface's paths).
struct CDXFUtf8Path
{
    const char* path;  ///< the zero-terminated name in UTF-8
};

/// Where a sheet template leaves room for a drawing (CDXFDrawing::FindTemplateArea), in the template's
/// own units; InsertFile puts the template's base point at its insertion point.
struct CDXFTemplateArea
{
    double frameMinX = 0, frameMinY = 0, frameMaxX = 0, frameMaxY = 0;  ///< the box of its frame
    double minX = 0, minY = 0, maxX = 0, maxY = 0;                      ///< the drawing area
    double baseX = 0, baseY = 0;  ///< its base point ($INSBASE)
    double mmPerUnit = 1;         ///< millimetres of its unit ($INSUNITS; 1 when it names none)
    bool framed = false;          ///< the frame is its outer closed polyline, not the box of all it draws
    bool marked = false;          ///< the area is what its layer OBSZAR marks
};

/// One drawing. The file is created (or emptied) by the constructor and written whole by the destructor.
///
/// Angles are in degrees, coordinates in drawing units, text in code page 1250. The version argument
/// selects release 2000 ("AC1015") when it is 1 and release 14 ("AC1014") otherwise. Each drawing keeps
/// its own handle counter and version, so several drawings may live at once, also on different threads.
/// A CR, LF or NUL byte inside a text is written as a blank, so that it cannot break the file, and a byte
/// code page 1250 leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) as '?'. A layer, style or block name is
/// written with each byte that CAD programs refuse in a name (< > / \ " : ; ? * | , = `, control bytes and
/// the bytes code page 1250 leaves undefined) replaced by '_', and an empty name as "_"; every call that
/// takes a name changes it the same way, so the original name still finds its layer, style or block. No
/// table holds two names equal but for case: a name that meets one already there is that record, and a
/// block defined again under such a name is dropped. An insertion of a block that is not defined (in its
/// own spelling) when the file is written is left out, and a text whose style is not added by then is
/// written in "STANDARD". Each of these is reported once per drawing.
/// A drawing call given a number that is not finite, or whose geometry would overflow, draws nothing and
/// reports it once per drawing, so that no file ever holds "nan" or "inf".
/// Errors are never thrown: a file that cannot be opened or written is reported as a message, and a file
/// whose writing failed is left empty.
///
/// Messages (DXFMessage.h: one table gives each its number, texts and rule) go to the drawing's sink
/// (SetMessageSink, or the constructors that take one), or, for a drawing without one, to the process's
/// handler (DXFSetMessageBoxHandler), which gets the same texts in the same order. They arrive:
///   - from a drawing call, during that call, in the order raised (8, 9, 10, 11, 14, 15, 16, 17);
///   - from a constructor (1 to 7 for the file, 11, 15), when the drawing is complete, in the order raised;
///   - from the write pass of DXFClose and of the destructor (12, 13, 6 or 7, 15), after the file has been
///     written whole or left empty, closed and unlocked, and the drawing emptied, in the order raised.
/// A handler may read the drawing it is told about (its getters), and call any other drawing. A call
/// that would change that drawing, DXFClose included, is refused while its handler runs: it does nothing,
/// and message 18 says so once per drawing, after the handler returns. A handler must not destroy the
/// drawing.
///
/// Memory and exceptions. A call that cannot get the memory it needs leaves the drawing as it was
/// before the call (it draws nothing, adds nothing) and shows message 15 once per drawing; a
/// constructor that cannot gives an empty drawing, as the default constructor does. An exception that
/// the message handler throws passes out of the call that showed the message, after that call has
/// been undone in the same way, so nothing leaks and the drawing stays usable; the messages of that call
/// not yet delivered are dropped. One thrown at a message of the write pass passes out of DXFClose after
/// the file is whole and the drawing emptied; the destructor lets none out. A CDXFUtils built on a
/// drawing does nothing once that drawing is destroyed. Strings passed by value are made by the
/// caller, before the call: their memory is the caller's.
class DXFDRAWING_API CDXFDrawing : private CDXFDrawingState
{
public:
    /// Creates the drawing and its file, with a first layer (also the current layer) and the version.
    /// \param fileName the file to create, or to empty when it exists
    /// \param layerName the first layer, also the current one
    /// \param layerColor the colour index of the first layer
    /// \param version 1 for release 2000 ("AC1015"), any other value for release 14 ("AC1014")
    CDXFDrawing(dxf::CString fileName, dxf::CString layerName, long layerColor, int version);
    /// Creates the drawing as the constructor above does, its file named in UTF-8; a name that is not
    /// valid UTF-8 is a bad path (message 3).
    /// \param fileName the file to create, or to empty when it exists
    /// \param layerName the first layer, also the current one
    /// \param layerColor the colour index of the first layer
    /// \param version 1 for release 2000 ("AC1015"), any other value for release 14 ("AC1014")
    CDXFDrawing(CDXFUtf8Path fileName, dxf::CString layerName, long layerColor, int version);
    /// Creates the drawing as the constructors above do, its messages (the constructor's too) going to sink.
    /// \param fileName the file to create, or to empty when it exists
    /// \param layerName the first layer, also the current one
    /// \param layerColor the colour index of the first layer
    /// \param version 1 for release 2000 ("AC1015"), any other value for release 14 ("AC1014")
    /// \param sink receives the drawing's messages; an empty one sends them to the process's handler
    CDXFDrawing(dxf::CString fileName, dxf::CString layerName, long layerColor, int version, DXFMessageSink sink);
    /// The same, the file named in UTF-8.
    /// \param fileName the file to create, or to empty when it exists
    /// \param layerName the first layer, also the current one
    /// \param layerColor the colour index of the first layer
    /// \param version 1 for release 2000 ("AC1015"), any other value for release 14 ("AC1014")
    /// \param sink receives the drawing's messages; an empty one sends them to the process's handler
    CDXFDrawing(CDXFUtf8Path fileName, dxf::CString layerName, long layerColor, int version, DXFMessageSink sink);
    /// Creates an empty object that accepts no drawing operation and writes nothing.
    CDXFDrawing();
    /// Writes the file (unless switched off by DXFWillBeDrawn) and closes it.
    virtual ~CDXFDrawing();
    // A drawing owns its file and document: it is not copied.
    CDXFDrawing(const CDXFDrawing&) = delete;
    CDXFDrawing& operator=(const CDXFDrawing&) = delete;

    // --- Layers, line types, styles -------------------------------------------------------------
    /// Adds a layer unless one of that name exists; names equal but for the case of their letters are one
    /// name, as CAD programs take them, so such a name is the layer already there (with its colour).
    /// \param name the layer name
    /// \param color the layer's colour index (a negative one switches the layer off)
    void AddLayer(dxf::CString name, long color);
    /// Sets the layer of entities drawn outside block definitions; any name is accepted.
    /// \param name the layer name, which need not have been added
    void SetCurrentLayer(dxf::CString name);
    /// Returns the current layer name.
    /// \return the name last set, at first the constructor's layer
    dxf::CString GetCurrentLayer();
    /// Adds a line type of the built-in library (0 to 31) with a scale, unless it was added before;
    /// a scale that is not finite, or that would overflow a dash of the pattern, adds nothing.
    /// \param number the line type of the library, 0 to 31
    /// \param scale the factor of every dash and gap of its pattern
    void AddLineType(long number, double scale);
    /// Sets the line type of later entities, when that number was added.
    /// \param number a line type added before (0, 1 and 2 are added with every drawing)
    void SetCurrentLineType(long number);
    /// Returns the current line type number.
    /// \return the number last set, at first 0
    long GetCurrentLineType();
    /// Adds a text style with a font number of the built-in list (6 to 22), unless one of that name, or of
    /// one equal to it but for case, exists: that style, with its font, then stands for this name too.
    /// \param name the style name
    /// \param font the font number of the built-in list
    void AddStyle(dxf::CString name, long font);
    /// Sets the text style of later texts; any name is accepted.
    /// \param name the style name
    void SetCurrentStyle(dxf::CString name);
    /// Returns the current text style name.
    /// \return the name last set, at first "STANDARD"
    dxf::CString GetCurrentStyle();

    // --- Colours, hatching, text height, writing ---------------------------------------------------
    /// Sets the colour index of later entities (7 default, 256 by layer); an index outside 0 to 256 keeps
    /// the previous one (message 14).
    /// \param color the colour index
    void SetCurrentColor(long color);
    /// Returns the current colour index.
    /// \return the index last set, at first 7
    long GetCurrentColor();
    /// Sets the hatch pattern and its scale for later closed shapes; a scale that is not finite, or that
    /// would overflow a length of the pattern, keeps the previous pattern and scale.
    /// \param number the pattern, 1 to 98, or 0 for no hatch
    /// \param scale the factor of the pattern's offsets and dashes
    void SetCurrentHatch(long number, double scale);
    /// Returns the current hatch pattern number.
    /// \return the number last set, at first 0 (none)
    long GetCurrentHatch();
    /// Sets the colour of later hatches; an index outside 0 to 256 keeps the previous one (message 14).
    /// \param color the colour index
    void SetCurrentHatchColor(long color);
    /// Returns the hatch colour.
    /// \return the index last set, at first 7
    long GetCurrentHatchColor();
    /// Sets the default height of later texts; a height that is not finite keeps the previous one.
    /// \param height the text height in drawing units
    void SetTextHeight(double height);
    /// Returns the default text height.
    /// \return the height last set, 0.18 for a new drawing
    double GetTextHeight();
    /// Names the unit of the drawing's lengths, which a reader scales the drawing by: the codes of
    /// \c $INSUNITS, written in release 2000 files alone (release 14 has no such variable). A code
    /// outside 0 to 20 keeps the previous one.
    /// \param units 0 unitless (a new drawing's), 1 inches, 2 feet, 4 millimetres, 5 centimetres,
    ///   6 metres, 14 decimetres, and the other codes of the format up to 20
    void SetUnits(long units);
    /// Returns the unit of the drawing's lengths.
    /// \return the code last set, at first 0 (unitless)
    long GetUnits();
    /// Sends the drawing's later messages to a sink of its own instead of the process's handler (see the
    /// class's comment for when they arrive and what the sink may call); refused while a handler of this
    /// drawing runs.
    /// \param sink the sink, or an empty one for the process's handler
    void SetMessageSink(DXFMessageSink sink);
    /// Returns the number of the drawing's last message (shown, or waiting for its safe point).
    /// \return the number, 0 for none
    int GetLastMessage() const;
    /// Switches writing at destruction off or on.
    /// \param flag 0 writes nothing when the drawing is destroyed, any other value writes the file
    void DXFWillBeDrawn(int flag);
    /// Writes the file now (unless switched off by DXFWillBeDrawn) and closes it, as the destructor would;
    /// the drawing is then empty, as one made by the default constructor, and its destruction writes
    /// nothing more. The messages of the write pass arrive after that; an exception that the message
    /// handler throws at one passes out then (the file stays as it was written).
    /// \return 0 when nothing stopped the file (it was written, writing was switched off, or the drawing
    ///   was empty from the start), else the number of the message that said why it was not written:
    ///   1 to 7 for the file, 15 when there was no memory for the drawing or its writing, 18 when a
    ///   handler of this drawing called it (nothing was done)
    int DXFClose();

    // --- Drawing operations ------------------------------------------------------------------------
    /// Draws a line.
    /// \param x1, y1 the start
    /// \param x2, y2 the end
    void Line(double x1, double y1, double x2, double y2);
    /// Draws a point.
    /// \param x, y the point
    void Point(double x, double y);
    /// Draws a filled area with four corners, in the order given (a repeated last corner makes a triangle).
    /// \param x1, y1 the first corner
    /// \param x2, y2 the second corner
    /// \param x3, y3 the third corner
    /// \param x4, y4 the fourth corner
    void Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
    /// Draws a circle, hatched when a hatch pattern is set.
    /// \param x, y the centre
    /// \param r the radius
    void Circle(double x, double y, double r);
    /// Draws an arc inside a box, counter-clockwise from the start to the end angle: a circular arc when the
    /// box is exactly square, else an elliptic one, its major axis along the longer side (none for a box
    /// without width or height).
    /// \param x1, y1 the top-left corner of the box
    /// \param x2, y2 the bottom-right corner of the box
    /// \param start the start angle in degrees
    /// \param end the end angle in degrees
    void Arc(double x1, double y1, double x2, double y2, double start, double end);
    /// Draws an ellipse inside a box, hatched when a hatch pattern is set; a box without width or height
    /// draws nothing.
    /// \param x1, y1 the top-left corner of the box
    /// \param x2, y2 the bottom-right corner of the box
    void Ellipse(double x1, double y1, double x2, double y2);
    /// Draws a polyline; fewer than two elements draw nothing.
    /// \param points the x, y pairs of the vertices (an odd last element makes no vertex)
    /// \param flag 1 closes the polyline, any other value leaves it open
    void Polyline(dxf::CArray<double, double>& points, long flag);
    /// Draws a polyline through the x, y pairs of any array type with GetSize() and operator[] (a host's
    /// own growable array); otherwise as the other overload.
    /// \param points the x, y pairs of the vertices
    /// \param flag 1 closes the polyline, any other value leaves it open
    template <class Points, class = decltype(std::declval<const Points&>().GetSize())>
    void Polyline(Points& points, long flag)
    {
        dxf::CArray<double, double> copy = dxf::CopyCoordinates(points);
        Polyline(copy, flag);
    }
    /// Draws a closed polyline, hatched when a hatch pattern is set; fewer than two elements draw nothing.
    /// \param points the x, y pairs of the vertices
    void Polygon(dxf::CArray<double, double>& points);
    /// Draws a closed polyline through the x, y pairs of a host's own array (see Polyline).
    /// \param points the x, y pairs of the vertices
    template <class Points, class = decltype(std::declval<const Points&>().GetSize())>
    void Polygon(Points& points)
    {
        dxf::CArray<double, double> copy = dxf::CopyCoordinates(points);
        Polygon(copy);
    }
    /// Draws a closed rectangle, hatched when a hatch pattern is set.
    /// \param x1, y1 one corner
    /// \param x2, y2 the opposite corner
    void Rectangle(double x1, double y1, double x2, double y2);
    /// Draws a text of the default height (SetTextHeight).
    /// \param x, y the point the text is justified to
    /// \param text the text, in code page 1250
    /// \param horizontal 0 left, 1 centre, 2 right
    /// \param vertical 1 middle, 3 top, 4 baseline; other codes leave the text on its baseline at the point
    /// \param rotation the direction of the baseline in degrees
    void Text(double x, double y, dxf::CString text, long horizontal, long vertical, double rotation);
    /// Draws a text of the given height.
    /// \param x, y the point the text is justified to
    /// \param height the text height
    /// \param text the text, in code page 1250
    /// \param horizontal 0 left, 1 centre, 2 right
    /// \param vertical 1 middle, 3 top, 4 baseline; other codes leave the text on its baseline at the point
    /// \param rotation the direction of the baseline in degrees
    void Text(double x, double y, double height, dxf::CString text, long horizontal, long vertical, double rotation);
    /// Opens a block definition: later drawing calls go into it until EndBlock; a definition still open is
    /// dropped.
    /// \param name the block name
    void BeginBlock(dxf::CString name);
    /// Closes the open block definition, its base point the lowest corner drawn into it. A definition
    /// under a name already defined, or equal to one but for case, is dropped and reported once per
    /// drawing: insertions of its name then find the first definition when the names are the same, and are
    /// left out as undefined when they differ by case.
    void EndBlock();
    /// Inserts a block, always outside any open definition.
    /// \param name the block name
    /// \param x, y the insertion point
    void InsertBlock(dxf::CString name, double x, double y);
    /// Reads a DXF file (ASCII of releases 12 to 2018, or binary) and places its model space, as a
    /// block definition of this name, at a point with a scale and a rotation; its blocks become blocks
    /// named blockName + "_" + their own names (without a leading '*'). Layers, line types and text
    /// styles the drawing lacks are added from the file; one the drawing has keeps the drawing's
    /// definition. Paper space and layouts are not read. A file that cannot be read (none, not DXF,
    /// cut short, a block inserting itself, beyond the reader's limits) leaves the drawing as it was and
    /// raises message 19; a file read without some of its kinds raises message 20; GetImportNote says what
    /// and where (docs/import.md).
    /// \param path the file, in code page 1250
    /// \param blockName the name of the block definition of its model space
    /// \param x the insertion point's x
    /// \param y the insertion point's y
    /// \param scale the scale of the insertion (above 0)
    /// \param rotation the rotation of the insertion, in degrees
    /// \return true when the file was read into the drawing
    bool InsertFile(dxf::CString path, dxf::CString blockName, double x, double y, double scale, double rotation);
    /// The same, filling the template's title block: an ATTDEF or ATTRIB whose tag is a field's name
    /// (drawing_title, drawing_number, scale, date, ... or its Polish name, in any case) and a TEXT or
    /// MTEXT holding "{{name}}" take that field's value; a tag that matches no field is named in the
    /// import's note (message 20).
    /// \param path the file, in code page 1250
    /// \param blockName the name of the block definition of its model space
    /// \param x the insertion point's x
    /// \param y the insertion point's y
    /// \param scale the scale of the insertion (above 0)
    /// \param rotation the rotation of the insertion, in degrees
    /// \param fields field names to values, in code page 1250
    /// \return true when the file was read into the drawing
    bool InsertFile(dxf::CString path, dxf::CString blockName, double x, double y, double scale, double rotation,
                    const dxf::CMapStringToString& fields);
    /// The same for a path in UTF-8 (the C interface's), with the fields given or none (nullptr).
    /// \param path the file, in UTF-8
    /// \param blockName the name of the block definition of its model space
    /// \param x the insertion point's x
    /// \param y the insertion point's y
    /// \param scale the scale of the insertion (above 0)
    /// \param rotation the rotation of the insertion, in degrees
    /// \param fields field names to values, in code page 1250, or nullptr
    /// \return true when the file was read into the drawing
    bool InsertFile(CDXFUtf8Path path, dxf::CString blockName, double x, double y, double scale, double rotation,
                    const dxf::CMapStringToString* fields = nullptr);
    /// Finds the drawing area of a sheet template: the box of what it draws on a layer named OBSZAR, else
    /// the largest rectangle inside its outer closed polyline (the box of all it draws, without one) that
    /// none of its lines, curves, texts and fills enters: beside its title block (docs/import.md). The
    /// file is read as InsertFile reads it, within the same limits; nothing is raised.
    /// \param path the file, in UTF-8
    /// \param area receives the frame and the area
    /// \param why receives why there is none (code page 1250), when not nullptr
    /// \return false when the file cannot be read or leaves no free area
    static bool FindTemplateArea(CDXFUtf8Path path, CDXFTemplateArea* area, dxf::CString* why);
    /// What the last InsertFile said beside its message: the file and why it was not read (message 19), or
    /// the kinds it could not carry, counted, and the tags that named no field (message 20); empty when
    /// it had nothing to say.
    /// \return the note, in code page 1250: "office.dxf: 2 IMAGE, 1 XLINE; etykiety bez pola: PIECZATKA"
    dxf::CString GetImportNote() const;
    /// Hatches the area inside a boundary with the current hatch pattern (nothing when none is set).
    /// \param points the x, y pairs of the boundary's vertices (an odd last element is left out)
    void HatchPolyline(dxf::CArray<double, double>& points);
    /// Hatches the area inside the x, y pairs of a host's own array (see Polyline).
    /// \param points the x, y pairs of the boundary's vertices
    template <class Points, class = decltype(std::declval<const Points&>().GetSize())>
    void HatchPolyline(Points& points)
    {
        dxf::CArray<double, double> copy = dxf::CopyCoordinates(points);
        HatchPolyline(copy);
    }
    /// Draws a linear dimension from P1 to P2 with its measurement text: extension lines, two arrowheads,
    /// the dimension line and the text. Whether text and arrowheads fit between the extension lines is
    /// judged from the text's width (one height per byte): both fit, only the text fits, or neither; when
    /// the arrowheads do not fit they point inwards from outside. A text that starts with no number other
    /// than 0 draws nothing.
    /// \param text the measurement text, a number such as "250"
    /// \param x1, y1 the first measured point P1
    /// \param x2, y2 the second measured point P2
    /// \param side where the dimension line lies, looking from P1 towards P2:
    ///   - 1: on the left, offset units from P1P2 (above it when P2 lies to the right of P1);
    ///   - any other value: on the right (below it when P2 lies to the right of P1).
    /// \param offset the distance from the measured points to the dimension line
    /// \param textHeight the text height
    /// \param extension how far the extension lines run past the dimension line
    /// \param arrowSize the length of an arrowhead
    /// \param textColor the colour index of the text (the rest takes the current colour)
    /// \param placement where text and arrowheads go:
    ///   - 1: both between the extension lines, whether they fit or not;
    ///   - 2 or 4: as they fit; when neither fits, the text beyond P1;
    ///   - 3: as they fit; when neither fits, the text beyond P2;
    ///   - 5: the arrowheads outside and the text beyond P1, whatever fits;
    ///   - 6: the arrowheads outside and the text beyond P2, whatever fits;
    ///   - any other value (0): as they fit, the text always centred between the extension lines.
    void DimensionLine(dxf::CString text, double x1, double y1, double x2, double y2, long side, double offset,
                       double textHeight, double extension, double arrowSize, long textColor, int placement);

    // --- Sheet tables: each forwards to the drawing's CDXFUtils ------------------------------------
    /// \copydoc CDXFUtils::RysujTabeleGlowna
    CDXFDoublePoint RysujTabeleGlowna(double x, double y, double s);
    /// \copydoc CDXFUtils::WprowadzDaneDoTabeliGlownej
    void WprowadzDaneDoTabeliGlownej(dxf::CString t1, dxf::CString t2, dxf::CString t3, dxf::CString t4,
                                     dxf::CString t5, dxf::CString t6, dxf::CString t7, dxf::CString t8,
                                     dxf::CString t9, dxf::CString t10, dxf::CString t11, dxf::CString t12,
                                     dxf::CString t13, dxf::CString t14, dxf::CString t15, dxf::CString t16,
                                     dxf::CString t17, dxf::CString t18);
    /// \copydoc CDXFUtils::DodajWierszDoTabeliStaliProfilowej
    void DodajWierszDoTabeliStaliProfilowej(int count, dxf::CString profile, double length, double unitWeight,
                                            dxf::CString material, dxf::CString remarks);
    /// \copydoc CDXFUtils::UsunWierszeZTabeliStaliProfilowej
    void UsunWierszeZTabeliStaliProfilowej();
    /// \copydoc CDXFUtils::RysujWykazStaliProfilowej
    CDXFDoublePoint RysujWykazStaliProfilowej(double x, double y, dxf::CString structureClass, double s);
    /// \copydoc CDXFUtils::WprowadzNumerWykazuStaliProfilowej
    void WprowadzNumerWykazuStaliProfilowej(dxf::CString number);
    /// \copydoc CDXFUtils::PlanWykazuStaliProfilowej
    CDXFProfilePlan PlanWykazuStaliProfilowej() const;
    /// \copydoc CDXFUtils::DodajWierszDoTabeliStaliZbrojeniowej
    void DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, dxf::CString grade);
    /// \copydoc CDXFUtils::DodajWierszDoTabeliStaliZbrojeniowej(double, double, int, dxf::CString, dxf::CString)
    void DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, dxf::CString grade,
                                              dxf::CString mark);
    /// \copydoc CDXFUtils::UsunWierszeZTabeliStaliZbrojeniowej
    void UsunWierszeZTabeliStaliZbrojeniowej();
    /// \copydoc CDXFUtils::RysujWykazStaliZbrojeniowej
    CDXFDoublePoint RysujWykazStaliZbrojeniowej(double x, double y, dxf::CString concrete, double s, int a, int b);
    /// \copydoc CDXFUtils::WprowadzOpcjeWykazuStaliZbrojeniowej
    void WprowadzOpcjeWykazuStaliZbrojeniowej(const CDXFReinforcementOptions& options);
    /// \copydoc CDXFUtils::PlanWykazuStaliZbrojeniowej
    CDXFReinforcementPlan PlanWykazuStaliZbrojeniowej(int a, int b) const;
    /// \copydoc CDXFUtils::WierszeStaliZbrojeniowej
    const CDXFReinforcementRows& WierszeStaliZbrojeniowej() const;

protected:
    /// Returns the direction from one point to another.
    /// \param x1, y1 the first point
    /// \param x2, y2 the second point
    /// \return the angle in degrees, from -180 to 180
    double CalcRotAngle(double x1, double y1, double x2, double y2);
    /// Returns x of a point turned about the dimension centre by the dimension angle.
    /// \param x, y the point
    /// \return x of the turned point
    double RX(double x, double y);
    /// Returns y of a point turned about the dimension centre by the dimension angle.
    /// \param x, y the point
    /// \return y of the turned point
    double RY(double x, double y);

private:
    // Both constructors with a file: its name in code page 1250 or in UTF-8.
    CDXFDrawing(const dxf::CString& fileName, bool utf8Name, const dxf::CString& layerName, long layerColor,
                int version, DXFMessageSink sink);

    friend class CDXFDrawingInternals;
    friend class CDXFUtils;
    friend struct dxf_drawing;

    /// Runs a call that changes the drawing (none for nullptr) as one step: when it fails, the outermost
    /// step undoes it (see Recover). A call that failed for want of memory, or that a handler of the drawing
    /// made (refused), returns a value-made result.
    template <class Call>
    static auto Transaction(CDXFDrawing* drawing, Call&& call) -> decltype(call())
    {
        try {
            Step step(drawing);
            if (step.Refused())
                return decltype(call())();
            return call();
        } catch (...) {
            Recover(drawing);
            return decltype(call())();
        }
    }
    /// The step a Transaction runs its call in, ended by Recover when the call fails. Steps nest: the
    /// outermost one undoes.
    class DXFDRAWING_API Step
    {
    public:
        /// Takes the mark of a drawing (none for nullptr) when no step of it is running yet.
        explicit Step(CDXFDrawing* drawing) noexcept;
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        /// Returns true for a call a handler of the drawing made: it is to do nothing (message 18 is raised).
        bool Refused() const { return m_refused; }

    private:
        CDXFDrawing* m_drawing;
        bool m_refused = false;
    };
    /// Called in the handler of a step's exception: inside an enclosing step it rethrows; else it undoes
    /// the step, then reports a failed allocation (message 15, once) or rethrows any other exception.
    static void Recover(CDXFDrawing* drawing);
    /// Gives the drawing back the state of its mark.
    void RollBack();
    /// Writes and closes the file; returns what DXFClose returns. No exception gets out.
    int WriteFile() noexcept;
    /// Raises a message of this drawing (through the messenger, or straight to the sink without one).
    void Raise(DXFMessageId id);
    /// Returns true, raising message 18, when a handler of this drawing is running: a changing call is refused.
    bool RefusedInHandler();
    /// Lets go of everything the drawing owns, leaving an empty drawing.
    void Release() noexcept;
    /// Links or unlinks a CDXFUtils that is to be told when this drawing goes.
    void Attach(CDXFUtils* utils) noexcept;
    void Detach(CDXFUtils* utils) noexcept;

    // The placement path every drawing operation follows.
    bool Ready() const { return m_document != nullptr; }
    bool Import(const dxf::CString& path, bool utf8Path, const dxf::CString& blockName, double x, double y,
                double scale, double rotation, const dxf::CMapStringToString* fields);
    /// Returns the store a drawn entity goes into: the open block definition's, else the ENTITIES section's.
    CDXFEntityStore& Target();
    /// Returns the layer a drawn entity takes: the one current when the open definition began, else the current one.
    const dxf::CString& TargetLayer() const;
    /// Returns the document's one head of a layer, a colour and a line type number (none by default).
    const CDXFEntityHead& Head(const dxf::CString& layer, long color, long lineType = -1);
    /// Lowers the block minimum with one value of x and one of y (only while a block is open).
    void LowerMinX(double x);
    void LowerMinY(double y);
    /// Follows a closed shape with its automatic hatch when a hatch pattern is set.
    void HatchAfterCircle(double x, double y, double r);
    void HatchAfterEllipse(double x1, double y1, double x2, double y2);
    void HatchAfterPolygon(const dxf::CArray<double, double>& points);
    void HatchAfterRectangle(double x1, double y1, double x2, double y2);
    /// Places a hatch of the current pattern and scale over a boundary of the given kind.
    void PlaceHatch(const double* boundary, int count, long kind);
    /// Reports a number that is not finite, once per drawing; returns true when all are finite.
    bool Finite(std::initializer_list<double> values);
    bool Finite(const dxf::CArray<double, double>& values);
    /// Returns the name as the tables hold it; reports once per drawing that a name had to change.
    dxf::CString TableName(const dxf::CString& name);
    /// Returns the text with each byte code page 1250 leaves undefined as '?'; reports that once per drawing.
    dxf::CString CodePageText(const dxf::CString& text);
    /// Returns true for a colour index of 0 to 256; reports any other once per drawing.
    bool ValidColor(long color);

    // Let go in Release, in the order there: an open definition before the document it points into.
    std::unique_ptr<CDXFContext> m_context;
    std::unique_ptr<CDXFDocument> m_document;
    std::unique_ptr<CDXFWriter> m_writer;
    std::unique_ptr<CDXFBlock> m_openBlock;
    dxf::CString m_memberLayer;
    std::unique_ptr<CDXFUtils> m_utils;
    int m_writeFlag = 1;
    int m_failedMessage = 0;          // 15 when the constructor had no memory for the drawing
    CDXFUtils* m_attached = nullptr;  // every CDXFUtils built on this drawing, linked through them
    int m_steps = 0;                  // steps running
    std::unique_ptr<CDXFDrawingMark> m_mark;
    dxf::CString m_importNote;  // what the last import said beside its message
    // The messages outlive Release, so that those of the write pass arrive at an emptied drawing.
    DXFMessageSink m_sink;
    std::unique_ptr<CDXFMessenger> m_messenger;
};
