/* A host built twice: with the compiler's default convention, and with stdcall as the default (gcc's
   -mrtd, MSVC's /Gz) on 32-bit Windows. Both must link, call back and write the same file: the header
   states cdecl for every function and for the callback. It uses no C run-time function, whose MinGW
   inline wrappers do not compile as stdcall.
   Usage: capi_stdcall OUTPUT.dxf; the exit status counts the failed checks. */
#include <dxfdrawing_c.h>

static int eights = 0;

static void DXF_CALL on_message(int number, const char* utf8, void* user)
{
    (void)utf8;
    if (number == 8)
        ++eights;
    ++*(int*)user;
}

int main(int argc, char** argv)
{
    const double zigzag[] = {0, 100, 20, 120, 40, 100, 60, 120};
    char layer[16];
    double width = 0, height = 0, zero = 0;
    int messages = 0, failures = 0;
    dxf_drawing* d;

    if (argc != 2)
        return 100;
    failures += dxf_set_message_handler(on_message, &messages) != 0;
    d = dxf_drawing_new(argv[1], "KONTUR", 7, 1);
    dxf_add_layer(d, "OSIE", 1);
    dxf_set_current_layer(d, "OSIE");
    failures += dxf_get_current_layer(d, layer, sizeof layer) != 4 || layer[0] != 'O' || layer[4] != '\0';
    dxf_line(d, 0, 0, 100, 0);
    dxf_arc(d, 0, 20, 20, 0, 0, 90);
    dxf_polyline(d, zigzag, 4, 1);
    dxf_text_sized(d, 10, 90, 5.0, "Belka B-1", 1, 4, 15);
    dxf_line(d, 0, 0, 1 / zero, 0); /* message 8: the callback is called back as cdecl */
    dxf_set_text_height(d, 2.5);
    failures += dxf_get_text_height(d) != 2.5;
    dxf_rysuj_tabele_glowna(d, 1000, 0, 1.0, &width, &height);
    failures += width < 11.19 || width > 11.21 || height < 5.27 || height > 5.29;
    failures += dxf_drawing_close(d) != 0;
    failures += messages != 1 || eights != 1;
    failures += dxf_set_message_handler(0, 0) != 0;
    return failures;
}
