// CDXFDrawing: builds one DXF drawing in memory and writes it when destroyed.
#pragma once

#include "DXFExport.h"

#include "CDXFDoublePoint.h"
#include "DXFArray.h"
#include "DXFString.h"

#include <initializer_list>
#include <memory>
#include <utility>

class CDXFContext;
class CDXFDocument;
class CDXFWriter;
class CDXFBlock;
class CDXFEntity;
class CDXFHatch;
class CDXFUtils;
struct CDXFDrawingMark;

/// One drawing. The file is created (or emptied) by the constructor and written whole by the destructor.
///
/// Angles are in degrees, coordinates in drawing units, text in code page 1250. The version argument
/// selects release 2000 ("AC1015") when it is 1 and release 14 ("AC1014") otherwise. Each drawing keeps
/// its own handle counter and version, so several drawings may live at once, also on different threads.
/// A CR, LF or NUL byte inside a text is written as a blank, so that it cannot break the file. A layer,
/// style or block name is written with each byte that CAD programs refuse in a name (< > / \ " : ; ? * |
/// , = ` and control bytes) replaced by '_', and an empty name as "_"; every call that takes a name
/// changes it the same way, so the original name still finds its layer, style or block. An insertion of a
/// block that is not defined when the file is written is left out, and a text whose style is not added by
/// then is written in "STANDARD". Each of these is reported once per drawing.
/// A drawing call given a number that is not finite, or whose geometry would overflow, draws nothing and
/// reports it once per drawing, so that no file ever holds "nan" or "inf".
/// Errors are never thrown: a file that cannot be opened or written is reported through AfxMessageBox
/// (see DXFSetMessageBoxHandler), and a file whose writing failed is left empty.
///
/// Memory and exceptions. A call that cannot get the memory it needs leaves the drawing as it was
/// before the call (it draws nothing, adds nothing) and shows message 15 once per drawing; a
/// constructor that cannot gives an empty drawing, as the default constructor does. An exception that
/// the message handler throws passes out of the call that showed the message, after that call has
/// been undone in the same way, so nothing leaks and the drawing stays usable. No exception ever
/// leaves the destructor: when writing fails that way the file is left empty. A CDXFUtils built on a
/// drawing does nothing once that drawing is destroyed. Strings passed by value are made by the
/// caller, before the call: their memory is the caller's.
class DXFDRAWING_API CDXFDrawing
{
public:
    /// Creates the drawing and its file, with a first layer (also the current layer) and the version.
    CDXFDrawing(dxf::CString fileName, dxf::CString layerName, long layerColor, int version);
    /// Creates an empty object that accepts no drawing operation and writes nothing.
    CDXFDrawing();
    /// Writes the file (unless switched off by DXFWillBeDrawn) and closes it.
    virtual ~CDXFDrawing();
    // A drawing owns its file and document: it is not copied.
    CDXFDrawing(const CDXFDrawing&) = delete;
    CDXFDrawing& operator=(const CDXFDrawing&) = delete;

    // --- Layers, line types, styles -------------------------------------------------------------
    /// Adds a layer unless one of that name (compared byte for byte) exists.
    void AddLayer(dxf::CString name, long color);
    /// Sets the layer of entities drawn outside block definitions; any name is accepted.
    void SetCurrentLayer(dxf::CString name);
    /// Returns the current layer name.
    dxf::CString GetCurrentLayer();
    /// Adds a line type of the built-in library (0 to 31) with a scale, unless it was added before;
    /// a scale that is not finite, or that would overflow a dash of the pattern, adds nothing.
    void AddLineType(long number, double scale);
    /// Sets the line type of later entities, when that number was added.
    void SetCurrentLineType(long number);
    /// Returns the current line type number.
    long GetCurrentLineType();
    /// Adds a text style with a font number of the built-in list (6 to 22); names may repeat.
    void AddStyle(dxf::CString name, long font);
    /// Sets the text style of later texts; any name is accepted.
    void SetCurrentStyle(dxf::CString name);
    /// Returns the current text style name.
    dxf::CString GetCurrentStyle();

    // --- Colours, hatching, text height, writing ---------------------------------------------------
    /// Sets the colour index of later entities (7 default, 256 by layer); an index outside 0 to 256 keeps
    /// the previous one.
    void SetCurrentColor(long color);
    /// Returns the current colour index.
    long GetCurrentColor();
    /// Sets the hatch pattern (1 to 98, 0 none) and its scale for later closed shapes; a scale that is
    /// not finite, or that would overflow a length of the pattern, keeps the previous pattern and scale.
    void SetCurrentHatch(long number, double scale);
    /// Returns the current hatch pattern number.
    long GetCurrentHatch();
    /// Sets the colour of later hatches; an index outside 0 to 256 keeps the previous one.
    void SetCurrentHatchColor(long color);
    /// Returns the hatch colour.
    long GetCurrentHatchColor();
    /// Sets the default height of later texts; a height that is not finite keeps the previous one.
    void SetTextHeight(double height);
    /// Returns the default text height (0.18 for a new drawing).
    double GetTextHeight();
    /// Switches writing at destruction off (0) or on (non-zero).
    void DXFWillBeDrawn(int flag);

    // --- Drawing operations ------------------------------------------------------------------------
    /// Draws a line from (x1, y1) to (x2, y2).
    void Line(double x1, double y1, double x2, double y2);
    /// Draws a point at (x, y).
    void Point(double x, double y);
    /// Draws a filled area with four corners, in the order given.
    void Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
    /// Draws a circle with centre (x, y) and radius r, hatched when a hatch pattern is set.
    void Circle(double x, double y, double r);
    /// Draws an arc inside the box (x1, y1)-(x2, y2) from start to end angle (degrees, counter-clockwise):
    /// a circular arc when the box is exactly square, else an elliptic one (none for a box without width or
    /// height), its major axis along the longer side.
    void Arc(double x1, double y1, double x2, double y2, double start, double end);
    /// Draws an ellipse inside the box with top-left (x1, y1) and bottom-right (x2, y2), hatched when set;
    /// a box without width or height draws nothing.
    void Ellipse(double x1, double y1, double x2, double y2);
    /// Draws a polyline through the x, y pairs of the array; flag 1 closes it. Fewer than two elements
    /// draw nothing.
    void Polyline(dxf::CArray<double, double>& points, long flag);
    /// Draws a polyline through the x, y pairs of any array type with GetSize() and operator[] (a host's
    /// own growable array); otherwise as the other overload.
    template <class Points, class = decltype(std::declval<const Points&>().GetSize())>
    void Polyline(Points& points, long flag)
    {
        dxf::CArray<double, double> copy = dxf::CopyCoordinates(points);
        Polyline(copy, flag);
    }
    /// Draws a closed polyline through the x, y pairs, hatched when a hatch pattern is set. Fewer than two
    /// elements draw nothing.
    void Polygon(dxf::CArray<double, double>& points);
    /// Draws a closed polyline through the x, y pairs of a host's own array (see Polyline).
    template <class Points, class = decltype(std::declval<const Points&>().GetSize())>
    void Polygon(Points& points)
    {
        dxf::CArray<double, double> copy = dxf::CopyCoordinates(points);
        Polygon(copy);
    }
    /// Draws a closed rectangle with corners (x1, y1) and (x2, y2), hatched when set.
    void Rectangle(double x1, double y1, double x2, double y2);
    /// Draws a text of the default height; horizontal 0 left, 1 centre, 2 right; vertical 1 middle,
    /// 3 top, 4 baseline (other codes leave the text on its baseline at the point); rotation in degrees.
    void Text(double x, double y, dxf::CString text, long horizontal, long vertical, double rotation);
    /// Draws a text of the given height (otherwise as the other overload).
    void Text(double x, double y, double height, dxf::CString text, long horizontal, long vertical, double rotation);
    /// Opens a block definition; a definition still open is dropped.
    void BeginBlock(dxf::CString name);
    /// Closes the open block definition, its base point the lowest corner drawn into it.
    void EndBlock();
    /// Inserts a block by name at (x, y), always outside any open definition.
    void InsertBlock(dxf::CString name, double x, double y);
    /// Hatches the area inside the x, y pairs with the current hatch pattern (nothing when none is set).
    void HatchPolyline(dxf::CArray<double, double>& points);
    /// Hatches the area inside the x, y pairs of a host's own array (see Polyline).
    template <class Points, class = decltype(std::declval<const Points&>().GetSize())>
    void HatchPolyline(Points& points)
    {
        dxf::CArray<double, double> copy = dxf::CopyCoordinates(points);
        HatchPolyline(copy);
    }
    /// Draws a linear dimension from (x1, y1) to (x2, y2) with its measurement text.
    void DimensionLine(dxf::CString text, double x1, double y1, double x2, double y2, long side, double offset,
                       double textHeight, double extension, double arrowSize, long textColor, int placement);

    // --- Sheet tables (forwarded to the drawing's CDXFUtils) ---------------------------------------
    /// Draws the title block at (x, y), the top-left corner, with scale s; returns its size.
    CDXFDoublePoint RysujTabeleGlowna(double x, double y, double s);
    /// Stores the eighteen texts of the title block.
    void WprowadzDaneDoTabeliGlownej(dxf::CString t1, dxf::CString t2, dxf::CString t3, dxf::CString t4,
                                     dxf::CString t5, dxf::CString t6, dxf::CString t7, dxf::CString t8,
                                     dxf::CString t9, dxf::CString t10, dxf::CString t11, dxf::CString t12,
                                     dxf::CString t13, dxf::CString t14, dxf::CString t15, dxf::CString t16,
                                     dxf::CString t17, dxf::CString t18);
    /// Adds a row to the steel-profile schedule: count, profile, length (mm), unit weight (kg/m), material, remarks.
    void DodajWierszDoTabeliStaliProfilowej(int count, dxf::CString profile, double length, double unitWeight,
                                            dxf::CString material, dxf::CString remarks);
    /// Removes every row of the steel-profile schedule.
    void UsunWierszeZTabeliStaliProfilowej();
    /// Draws the steel-profile schedule at (x, y) with scale s and the structure class; returns its size.
    CDXFDoublePoint RysujWykazStaliProfilowej(double x, double y, dxf::CString structureClass, double s);
    /// Adds a row to the reinforcement schedule: diameter (mm), length (cm), count, grade.
    void DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, dxf::CString grade);
    /// Removes every row of the reinforcement schedule.
    void UsunWierszeZTabeliStaliZbrojeniowej();
    /// Draws the reinforcement schedule at (x, y) with the concrete class, scale s, element count and
    /// mode; returns its size.
    CDXFDoublePoint RysujWykazStaliZbrojeniowej(double x, double y, dxf::CString concrete, double s, int a, int b);

protected:
    /// Returns the direction from (x1, y1) to (x2, y2) in degrees.
    double CalcRotAngle(double x1, double y1, double x2, double y2);
    /// Returns x of (x, y) turned about the dimension centre by the dimension angle.
    double RX(double x, double y);
    /// Returns y of (x, y) turned about the dimension centre by the dimension angle.
    double RY(double x, double y);

private:
    friend class CDXFDrawingInternals;
    friend class CDXFUtils;

    /// Every call that changes the drawing runs as one step, from a Step made first in its body to the
    /// handler of its function try block, which calls Recover. Steps nest: the outermost one undoes.
    class DXFDRAWING_API Step
    {
    public:
        /// Takes the mark of a drawing (none for nullptr) when no step of it is running yet.
        explicit Step(CDXFDrawing* drawing) noexcept;
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        CDXFDrawing* m_drawing;
    };
    /// Called in the handler of a step's exception: inside an enclosing step it rethrows; else it undoes
    /// the step, then reports a failed allocation (message 15, once) or rethrows any other exception.
    static void Recover(CDXFDrawing* drawing);
    /// Gives the drawing back the state of its mark.
    void RollBack();
    /// Lets go of everything the drawing owns, leaving an empty drawing.
    void Release() noexcept;
    /// Links or unlinks a CDXFUtils that is to be told when this drawing goes.
    void Attach(CDXFUtils* utils) noexcept;
    void Detach(CDXFUtils* utils) noexcept;

    // The placement path every drawing operation follows.
    bool Ready() const { return m_document != nullptr; }
    bool InBlock() const { return m_openBlock != nullptr; }
    /// Gives the entity its layer and puts it into the open block or the ENTITIES section.
    void Place(CDXFEntity* entity);
    /// Lowers the block minimum with one value of x and one of y (only while a block is open).
    void LowerMinX(double x);
    void LowerMinY(double y);
    /// Follows a closed shape with its automatic hatch when a hatch pattern is set.
    void HatchAfterCircle(double x, double y, double r);
    void HatchAfterEllipse(double x1, double y1, double x2, double y2);
    void HatchAfterPolygon(const dxf::CArray<double, double>& points);
    void HatchAfterRectangle(double x1, double y1, double x2, double y2);
    void PlaceHatch(CDXFHatch* hatch);
    /// Reports a number that is not finite, once per drawing; returns true when all are finite.
    bool Finite(std::initializer_list<double> values);
    bool Finite(const dxf::CArray<double, double>& values);
    /// Returns the name as the tables hold it; reports once per drawing that a name had to change.
    dxf::CString TableName(const dxf::CString& name);
    /// Returns true for a colour index of 0 to 256; reports any other once per drawing.
    bool ValidColor(long color);

    CDXFContext* m_context = nullptr;
    CDXFDocument* m_document = nullptr;
    CDXFWriter* m_writer = nullptr;
    CDXFBlock* m_openBlock = nullptr;
    dxf::CString m_memberLayer;
    double m_minX = 1.7e308;
    double m_minY = 1.7e308;
    double m_dimCenterX = 0;
    double m_dimCenterY = 0;
    double m_dimAngle = 0;
    long m_currentLineType = 0;
    long m_currentHatch = 0;
    dxf::CString m_currentStyle;
    double m_hatchScale = 1.0;
    long m_currentColor = 7;
    long m_hatchColor = 7;
    CDXFUtils* m_utils = nullptr;
    int m_writeFlag = 1;
    CDXFUtils* m_attached = nullptr;  // every CDXFUtils built on this drawing, linked through them
    int m_steps = 0;                  // steps running
    std::unique_ptr<CDXFDrawingMark> m_mark;
};
