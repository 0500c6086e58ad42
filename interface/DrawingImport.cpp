// The import of a DXF file into the drawing: its model space becomes a block definition inserted at a
// point, its blocks blocks of their own, each entity a record of this drawing's kinds. The file is read
// record by record through the reader (reader/), which the renderer reads with too; only the blocks are
// held whole, as their records, until the model space has been read.
#include "CDXFDrawing.h"

#include "document/CDXFDocument.h"
#include "entities/CDXFBlock.h"
#include "entities/CDXFCarriedEntity.h"
#include "interface/ImportFields.h"
#include "interface/Importer.h"
#include "platform/DXFInputFile.h"
#include "reader/Limits.h"
#include "DXFCodePage.h"
#include "DXFMessageBox.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The import's note on what a file held that the drawing cannot carry: the kinds counted, the tags
// that named no field.
std::string LeftOutNote(const std::string& leftOut, const std::vector<std::string>& tags)
{
    std::string text = leftOut;
    if (!tags.empty()) {
        text += (text.empty() ? "" : "; ") + std::string("etykiety bez pola: ");
        for (std::size_t i = 0; i < tags.size(); ++i)
            text += (i ? ", " : "") + tags[i];
    }
    return text;
}

}  // namespace

bool CDXFDrawing::InsertFile(CString path, CString blockName, double x, double y, double scale, double rotation)
{
    return Import(path, false, blockName, x, y, scale, rotation, nullptr);
}

bool CDXFDrawing::InsertFile(CString path, CString blockName, double x, double y, double scale, double rotation,
                             const dxf::CMapStringToString& fields)
{
    return Import(path, false, blockName, x, y, scale, rotation, &fields);
}

bool CDXFDrawing::InsertFile(CDXFUtf8Path path, CString blockName, double x, double y, double scale, double rotation,
                             const dxf::CMapStringToString* fields)
{
    return Import(CString(path.path ? path.path : ""), true, blockName, x, y, scale, rotation, fields);
}

CString CDXFDrawing::GetImportNote() const { return m_importNote; }

bool CDXFDrawing::Import(const CString& path, bool utf8Path, const CString& blockName, double x, double y,
                         double scale, double rotation, const dxf::CMapStringToString* fields)
try {
    Step step(this);
    if (!Ready() || !Finite({x, y, scale, rotation}))
        return false;
    // A message is in code page 1250: a path in UTF-8 is shown in it, '?' for what it cannot spell.
    const CString shownPath = utf8Path ? DXFUtf8ToCp1250(path.GetString()) : path;
    m_importNote = CString();
    auto fail = [&](const std::string& why) {
        RollBack();
        std::string note = std::string(shownPath.GetString()) + ": " + why;
        m_importNote = CString(note.c_str());
        Raise(DXFMessageId::ImportFailed);
        return false;
    };
    if (!(scale >= dxfread::kMinScale && scale <= dxfread::kMaxScale))
        return fail("the scale of its insertion is not above 0");
    CString name = TableName(blockName);
    if (name.IsEmpty())
        return fail("its block has no name");
    if (m_document->HasBlockMeeting(name))
        return fail("the drawing has a block named \"" + std::string(name.GetString()) + "\" already");
    dxf::CInputFile in;
    std::string why;
    if (!in.Open(path.GetString(), utf8Path, &why))
        return fail(why);
    CDXFImportFields filled(fields);
    dximport::Importer importer(*m_document, name, filled);
    std::vector<char> buffer(1 << 16);
    long got;
    while ((got = in.Read(buffer.data(), static_cast<unsigned long>(buffer.size()))) > 0)
        if (!importer.Feed(buffer.data(), static_cast<std::size_t>(got)))
            break;
    if (got < 0)
        return fail("it cannot be read");
    std::unique_ptr<CDXFBlock> model;
    if (!importer.Finish(&why, &model))
        return fail(why);
    model->SetHead(Head("0", 7));
    m_document->AddBlockRecord(model->GetName());
    m_document->AddBlock(std::move(model));
    auto& insert = m_document->EntityStore().Add<CDXFCarriedEntity>("INSERT");
    insert.SetHead(Head(m_document->CurrentLayer(), m_currentColor));
    insert.Add(100, std::string_view("AcDbBlockReference"));
    insert.Add(2, std::string_view(name.GetString(), static_cast<std::size_t>(name.GetLength())));
    insert.Add(10, x);
    insert.Add(20, y);
    insert.Add(30, 0.0);
    if (scale != 1) {
        insert.Add(41, scale);
        insert.Add(42, scale);
        insert.Add(43, scale);
    }
    if (rotation != 0)
        insert.Add(50, rotation);
    insert.SetPoint(x, y);
    std::string note = LeftOutNote(importer.LeftOut(), filled.Unmatched());
    if (!note.empty()) {
        m_importNote = CString((std::string(shownPath.GetString()) + ": " + note).c_str());
        Raise(DXFMessageId::ImportIncomplete);
    }
    return true;
} catch (...) {
    Recover(this);
    return false;
}
