/* The drawing the browser test makes through the C interface inside the page, made natively. */
#include "dxfdrawing_c.h"

int main(int argc, char** argv)
{
    dxf_drawing* d;
    if (argc < 2)
        return 2;
    d = dxf_drawing_new(argv[1], "KONTUR", 7, 1);
    dxf_line(d, 0, 0, 100, 50);
    dxf_circle(d, 50, 25, 10);
    dxf_text_sized(d, 10, 60, 2.5, "Przekr\xC3\xB3j A-A", 0, 4, 0);
    return dxf_drawing_close(d);
}
