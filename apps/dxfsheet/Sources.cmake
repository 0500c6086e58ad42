# dxfsheet's reading, checks and drawing, one list for the command line (apps/dxfsheet) and the page's
# engine (web/), so that a file added to one is compiled into both.
set(DXFSHEET_CORE_SOURCES
  Options.cpp
  Continuation.cpp
  Csv.cpp
  Encoding.cpp
  Input.cpp
  Message.cpp
  MessageTable.cpp
  Json.cpp
  Output.cpp
  Preview.cpp
  Schedules.cpp
  SheetJson.cpp
  Table.cpp
  Template.cpp)
# The workbook readers: zip, then the XML of .xlsx and .ods.
set(DXFSHEET_WORKBOOK_SOURCES Spreadsheet.cpp SheetBuilder.cpp Zip.cpp)
