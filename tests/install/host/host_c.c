/* A C host outside the library: links the shared library alone and writes one small drawing. */
#include <dxfdrawing_c.h>

#include <stdio.h>

int main(int argc, char** argv)
{
    dxf_drawing* d;
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT.dxf\n", argv[0]);
        return 2;
    }
    if (dxf_abi_version() != DXF_ABI_VERSION)
        return 1;
    d = dxf_drawing_new(argv[1], "KONTUR", 7, 1);
    dxf_line(d, 0, 0, 120, 80);
    dxf_text_sized(d, 10, 90, 5.0, "Belka B-1", 1, 4, 0);
    return dxf_drawing_close(d);
}
