// The group codes of the file, named by what they hold in the records the library writes. The records
// write them by these names and the renderer reads them by the same, so that writer and reader cannot
// part. A point is named by its x code; Y and Z give the codes of its y and z.
#pragma once

namespace dxf::group {

constexpr int Y(int x) { return x + 10; }
constexpr int Z(int x) { return x + 20; }

// Every record.
constexpr int kType = 0;        // the record's type: "LINE", "SECTION", ...
constexpr int kName = 2;        // of a section, a table record, a block, a hatch pattern; an INSERT's block
constexpr int kHandle = 5;
constexpr int kVariable = 9;    // a HEADER variable's name; its value follows in the same record
constexpr int kFlags = 70;      // a table record's (1 frozen), a polyline's (1 closed)
constexpr int kSubclass = 100;

// Every entity.
constexpr int kLineType = 6;
constexpr int kLayer = 8;
constexpr int kLineTypeScale = 48;
constexpr int kColor = 62;       // below 0 on a layer that is off
constexpr int kPaperSpace = 67;

// Points, by the x code: the first (start, centre, insertion or base point, first corner) and the later.
constexpr int kPoint = 10;
constexpr int kPoint2 = 11;  // end, end of the major axis, alignment point, an MTEXT's direction
constexpr int kPoint3 = 12;
constexpr int kPoint4 = 13;

// CIRCLE and ARC; ELLIPSE.
constexpr int kRadius = 40;
constexpr int kStartAngle = 50, kEndAngle = 51;  // degrees
constexpr int kAxisRatio = 40;
constexpr int kStartParameter = 41, kEndParameter = 42;  // radians

// LWPOLYLINE: its vertex count, and a vertex's bulge after its point.
constexpr int kVertexCount = 90;
constexpr int kBulge = 42;

// TEXT and MTEXT.
constexpr int kText = 1;
constexpr int kTextMore = 3;  // an MTEXT's text before its last 250 bytes
constexpr int kTextStyle = 7;
constexpr int kTextHeight = 40;
constexpr int kWidthFactor = 41;  // of a TEXT and a STYLE
constexpr int kRotation = 50;     // degrees; of an INSERT too
constexpr int kHorizontalJustification = 72;
constexpr int kVerticalJustification = 73;
constexpr int kReferenceWidth = 41;  // of an MTEXT
constexpr int kAttachment = 71;
constexpr int kDrawingDirection = 72;
constexpr int kLineSpacingStyle = 73, kLineSpacingFactor = 44;

// INSERT.
constexpr int kScaleX = 41, kScaleY = 42;

// LTYPE and STYLE.
constexpr int kDashLength = 49;  // of a line type's element, and of a hatch pattern line's dash
constexpr int kFontFile = 3;

// HATCH: the fill, its boundary paths and their edges, the pattern and its lines.
constexpr int kSolidFill = 70;
constexpr int kAssociative = 71;
constexpr int kPathCount = 91;
constexpr int kPathFlags = 92;           // 2 a polyline path
constexpr int kPathSize = 93;            // a polyline path's vertices, another path's edges
constexpr int kHasBulges = 72, kClosed = 73;  // of a polyline path
constexpr int kEdgeType = 72;            // 1 line, 2 arc, 3 elliptic arc, 4 spline
constexpr int kEdgeRadius = 40;          // of an arc edge; an elliptic one's axis ratio
constexpr int kCounterClockwise = 73;    // of an arc edge
constexpr int kSplineDegree = 94, kRational = 73, kPeriodic = 74, kKnotCount = 95, kControlCount = 96;
constexpr int kKnot = 40, kWeight = 42, kFitCount = 97;
constexpr int kSourceCount = 97, kSource = 330;
constexpr int kHatchStyle = 75, kPatternType = 76;
constexpr int kPatternAngle = 52, kPatternScale = 41, kPatternDouble = 77, kPatternLineCount = 78;
constexpr int kLineAngle = 53, kLineBase = 43, kLineBaseY = 44, kLineOffset = 45, kLineOffsetY = 46;
constexpr int kDashCount = 79;
constexpr int kPixelSize = 47, kSeedCount = 98;

// The value of a real HEADER variable, and of an integer one.
constexpr int kRealValue = 40;
constexpr int kIntValue = 70;

}  // namespace dxf::group
