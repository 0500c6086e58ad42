// A host outside the library: writes one small drawing and checks that a whole file came out.
#include <dxfdrawing.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.dxf\n", argv[0]);
        return 2;
    }
    // The handler holds a reference to this counter, so it is declared outside the block: the
    // drawing's destructor may still send messages.
    int messages = 0;
    DXFSetMessageBoxHandler([&messages](const char* text) {
        std::fprintf(stderr, "message: %s\n", text);
        ++messages;
    });
    {
        CDXFDrawing drawing(argv[1], "KONTUR", 7, 1);
        drawing.AddLayer("OSIE", 1);
        drawing.Line(0, 0, 120, 80);
        drawing.Circle(60, 40, 15);
        drawing.Text(10, 90, 5.0, "Belka B-1", 1, 4, 0);
    }  // written here

    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file) {
        std::fprintf(stderr, "%s was not written\n", argv[1]);
        return 1;
    }
    // Static, because a megabyte is a lot for a stack. One byte is kept back for the closing zero
    // that strstr needs.
    static char text[1 << 20];
    const size_t size = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[size] = '\0';
    // Steps back over the final line ends, so that EOF has to be the last text of the file.
    size_t end = size;
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r'))
        --end;
    const bool whole = std::strncmp(text, "  0", 3) == 0 && std::strstr(text, "ENTITIES") != nullptr;
    const bool ended = end >= 3 && std::strncmp(text + end - 3, "EOF", 3) == 0;
    // A message alone fails the check, even when the file is whole.
    if (messages != 0 || !whole || !ended) {
        std::fprintf(stderr, "%s is not the expected drawing (%zu bytes, %d messages)\n", argv[1], size, messages);
        return 1;
    }
    std::printf("%s: %zu bytes\n", argv[1], size);
    return 0;
}
