// A host whose own class library declares CString, CArray, CMapStringToString and AfxMessageBox in the
// global namespace includes the library after them, and its string and array pass to the drawing.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// --- What such a host's headers declare (a few lines standing in for them) -------------------------
class CString
{
public:
    CString(const char* text = "") : m_text(text ? text : "") {}
    operator const char*() const { return m_text.c_str(); }

private:
    std::string m_text;
};

template <class TYPE, class ARG_TYPE>
class CArray
{
public:
    std::ptrdiff_t GetSize() const { return static_cast<std::ptrdiff_t>(m_items.size()); }
    TYPE GetAt(std::ptrdiff_t i) const { return m_items[static_cast<std::size_t>(i)]; }
    TYPE operator[](std::ptrdiff_t i) const { return GetAt(i); }
    std::ptrdiff_t Add(ARG_TYPE value)
    {
        m_items.push_back(value);
        return GetSize() - 1;
    }

private:
    std::vector<TYPE> m_items;
};

class CMapStringToString
{
public:
    void SetAt(const char* key, const char* value) { m_last = std::string(key) + "=" + value; }

private:
    std::string m_last;
};

int g_hostBoxes = 0;
int AfxMessageBox(const char*, unsigned int = 0, unsigned int = 0) { return ++g_hostBoxes; }
// ----------------------------------------------------------------------------------------------------

#define DXFDRAWING_NO_GLOBAL_NAMES
#include "dxfdrawing.h"

#include <gtest/gtest.h>

namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const double kPoints[] = {0, 0, 10, 0, 10, 5, 0, 5};

// The same calls, once with the host's types and once with the library's.
template <class String, class Array>
std::string Draw(const std::string& name)
{
    std::filesystem::create_directories(DXF_TEST_OUT_DIR);
    std::string path = std::string(DXF_TEST_OUT_DIR) + "/host_types_" + name + ".dxf";
    String file(path.c_str());
    String layer("OSIE");
    String text("Przekr\xF3j A-A");
    String grade("B500SP");
    Array points;
    for (double v : kPoints)
        points.Add(v);
    {
        CDXFDrawing d(file, String("RYSUNEK"), 7, 1);
        d.AddLayer(layer, 1);
        d.SetCurrentLayer(layer);
        d.Text(1, 2, text, 0, 0, 0);
        d.Polyline(points, 1);
        d.SetCurrentHatch(1, 1.0);
        d.Polygon(points);
        d.HatchPolyline(points);
        d.DodajWierszDoTabeliStaliZbrojeniowej(12, 350, 4, grade);
        d.RysujWykazStaliZbrojeniowej(40, 0, String("C30/37"), 1.0, 1, 0);
        String current(d.GetCurrentLayer());  // and the library's string converts to the host's
        EXPECT_STREQ("OSIE", static_cast<const char*>(current));
    }
    return ReadBytes(path);
}

TEST(HostTypes, HostStringAndArrayWriteTheFileOfTheLibraryTypes)
{
    std::string host = Draw<::CString, ::CArray<double, double>>("host");
    std::string own = Draw<dxf::CString, dxf::CArray<double, double>>("own");
    ASSERT_GT(own.size(), 1000u);
    EXPECT_NE(std::string::npos, own.find("Przekr\xF3j A-A\r\n"));
    EXPECT_TRUE(host == own) << "the host's types gave another file";
    EXPECT_EQ(0, g_hostBoxes) << "the library shows its messages through its own box";
}

}  // namespace
