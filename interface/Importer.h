// The import's reading of a file: Importer follows the sections, holds the file's tables and blocks
// (as records, through the reader) and adds to the drawing what the entities use; a Filler makes the
// entities of one container (the model space's block or a block of the file), kind by kind
// (ImportKinds.cpp).
#pragma once

#include "document/CDXFDocument.h"
#include "entities/CDXFBlock.h"
#include "interface/ImportFields.h"
#include "reader/CodePages.h"
#include "reader/RecordReader.h"
#include "reader/Tables.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dximport {

using dxfread::Record;

using dxfread::Trim;
/// The groups of an entity's common head, which this drawing writes its own way, and the references to
/// objects of the file read (owners, reactors, materials, plot styles) that this drawing does not hold.
bool HeadCode(int code);
/// The codes of the texts and names a record holds.
bool StringCode(int code);

class Importer;

// One container being filled (the model space's block or one of the file's blocks): takes the records
// in file order, the vertices of a POLYLINE and the attributes of an INSERT with it.
class Filler
{
public:
    Filler(Importer& importer, CDXFEntityStore& store, bool inBlock) : m_im(importer), m_store(store), m_inBlock(inBlock) {}
    void Take(const Record& r);
    void End();

private:
    void Polyline();
    void Text(const Record& r, bool attribute);

    Importer& m_im;
    CDXFEntityStore& m_store;
    bool m_inBlock;
    bool m_inPolyline = false;
    bool m_inAttributes = false;
    Record m_polyline;
    struct Vertex
    {
        double x, y, z, startWidth, endWidth, bulge;
    };
    std::vector<Vertex> m_vertices;
};

class Importer
{
public:
    Importer(CDXFDocument& document, const CString& blockName, CDXFImportFields& fields)
        : m_doc(document), m_blockName(blockName), m_fields(fields),
          m_reader([this](const Record& r) { OnRecord(r); })
    {
    }

    bool Feed(const char* bytes, std::size_t size) { return m_reader.Feed(bytes, size) && m_why.empty(); }
    /// Ends the file; false with *why when it cannot be imported. The blocks are added to the document.
    bool Finish(std::string* why, std::unique_ptr<CDXFBlock>* model);
    /// "3 IMAGE, 1 REGION", or empty.
    std::string LeftOut() const;

    // For the fillers.
    const CDXFEntityHead& HeadOf(const Record& r, const char* fallbackLineType = "BYLAYER");
    std::string Text(std::string_view bytes);
    /// A name of the file's tables as this drawing's table holds it.
    CString Name(std::string_view bytes);
    CString StyleOf(std::string_view name);
    /// The name this drawing gives a block of the file; empty when the file defines none such.
    CString BlockName(std::string_view name);
    void Skip(const std::string& kind) { ++m_left[kind]; }
    CDXFImportFields& Fields() { return m_fields; }

private:
    using Section = dxfread::Section;
    void OnRecord(const Record& r);
    void Fail(const Record& r, const std::string& why);
    void Header(const Record& r);
    CString LayerOf(std::string_view name);
    /// A name of the file in this drawing's code page, before it is made fit for a table.
    std::string Spelled(std::string_view bytes);
    CString LineTypeOf(std::string_view name);
    bool Define(const std::string& key, int depth);

    CDXFDocument& m_doc;
    CString m_blockName;
    CDXFImportFields& m_fields;
    dxfread::RecordReader m_reader;
    dxfread::Tables m_tables;  // the blocks, as records
    std::unordered_map<std::string, std::string> m_blockNames;  // key to the name as the file spells it
    std::unordered_map<std::string, Record> m_layers, m_lineTypes, m_styles;
    std::unordered_map<std::string, CString> m_layerNames, m_lineTypeNames, m_styleNames;
    std::unordered_map<std::string, int> m_defined;  // block keys: 1 on the way, 2 defined
    std::vector<std::string> m_used;                  // block keys the model space inserts
    std::unordered_set<std::string> m_usedSet;
    std::map<std::string, long> m_left;
    dxfread::CodePage m_page = dxfread::CodePage::Cp1250;
    Section m_section = Section::None;
    bool m_first = true;
    bool m_blocksChanged = false;
    dxfread::Block* m_current = nullptr;
    double m_baseX = 0, m_baseY = 0;
    double m_primitives = 0;
    std::string m_why;
    std::unique_ptr<CDXFBlock> m_model;
    std::unique_ptr<Filler> m_modelFiller;
    std::vector<std::unique_ptr<CDXFBlock>> m_blocks;  // in the order they are to be added
};

}  // namespace dximport
