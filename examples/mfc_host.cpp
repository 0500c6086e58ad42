// Tutorial 7: a host written for the Windows class library, kept as it was. Writes out/mfc_host.dxf.
//
// The library brings its own CString, CArray, CMapStringToString and AfxMessageBox (platform/), with the
// members hosts use, so export code written against the Windows class library compiles unchanged. The
// class below is such code: nothing in it was changed for this platform. The only new lines are in main:
// a message handler, which a host installs to show the library's messages its own way.
#include "dxfdrawing.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <filesystem>

// Windows types the host uses come from the Windows headers, not from the class library; a ported host
// defines the few it needs itself (here, or in a small header of its own).
typedef int BOOL;
typedef const char* LPCTSTR;
#define TRUE 1
#define FALSE 0

// --- The host's document, as it was --------------------------------------------------------------------
class CFrameDoc
{
public:
    CFrameDoc()
    {
        m_strTitle = "Rama R-1";
        // Node coordinates of a portal frame, x, y pairs in cm.
        double nodes[] = {0, 0, 0, 400, 300, 450, 600, 400, 600, 0};
        m_arrNodes.SetSize(10);
        for (int i = 0; i < 10; i++)
            m_arrNodes.SetAt(i, nodes[i]);
        // Layer name -> colour index, kept as text in the host's settings.
        m_mapLayers.SetAt("PRETY", "3");
        m_mapLayers.SetAt("WEZLY", "1");
        m_mapLayers.SetAt("OPISY", "7");
    }

    BOOL ExportDxf(const CString& strPath);

protected:
    CString m_strTitle;
    CArray<double, double> m_arrNodes;
    CMapStringToString m_mapLayers;
};

BOOL CFrameDoc::ExportDxf(const CString& strPath)
{
    if (strPath.IsEmpty() || strPath.Right(4).CompareNoCase(".dxf") != 0) {
        AfxMessageBox("Nieprawid\xB3owa nazwa pliku.");
        return FALSE;
    }
    CDXFDrawing dxf(strPath, "0", 7, 1);

    POSITION pos = m_mapLayers.GetStartPosition();
    while (pos != NULL) {
        CString strLayer, strColor;
        m_mapLayers.GetNextAssoc(pos, strLayer, strColor);
        dxf.AddLayer(strLayer, atol(strColor));
    }

    // The members of the frame, then a circle on every node with its number.
    dxf.SetCurrentLayer("PRETY");
    dxf.SetCurrentColor(256);
    dxf.Polyline(m_arrNodes, 0);
    for (int i = 0; i + 1 < m_arrNodes.GetSize(); i += 2) {
        double x = m_arrNodes[i], y = m_arrNodes.ElementAt(i + 1);
        dxf.SetCurrentLayer("WEZLY");
        dxf.Circle(x, y, 8);
        CString strNode;
        strNode.Format("W%d", i / 2 + 1);
        dxf.SetCurrentLayer("OPISY");
        dxf.Text(x + 12, y + 12, 10.0, strNode, 0, 4, 0);
    }
    CString strLabel;
    strLabel.Format("%s (%d w\xEAz\xB3\xF3w)", (LPCTSTR)m_strTitle, m_arrNodes.GetSize() / 2);
    dxf.Text(300, -40, 14.0, strLabel, 1, 3, 0);
    return TRUE;   // the file is written when dxf goes out of scope
}

// --- The new lines --------------------------------------------------------------------------------------
int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/mfc_host.dxf";
    if (argc <= 1)
        std::filesystem::create_directory("out");

    // Messages are code page 1250 bytes; this handler shows them on standard output in UTF-8. Without a
    // handler the library prints them on standard error, converted the same way.
    DXFSetMessageBoxHandler([](const char* text) { std::printf("[komunikat] %s\n", DXFCp1250ToUtf8(text).c_str()); });

    CFrameDoc doc;
    doc.ExportDxf(path);
    // A folder that does not exist: the library shows its message 3 ("bad path") and writes nothing; the
    // host's code goes on as before.
    doc.ExportDxf(CString(path) + ".missing/rama.dxf");

    DXFSetMessageBoxHandler(nullptr);  // back to the default handler
    std::printf("%s\n", path);
    return 0;
}
