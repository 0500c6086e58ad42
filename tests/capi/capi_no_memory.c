/* Calls that cannot get their memory through the C interface say so: message 15, once per drawing, and
   the rest of the drawing is written.
   Usage: capi_no_memory FOLDER counts   polylines, polygons and hatches of more vertices than a drawing
                                         holds (past 2^30, so past INT_MAX/2 as well)
          capi_no_memory FOLDER text     a text of 150 MB, run under a limit of the address space that
                                         leaves no room for the library's copies (ulimit -v 300000) */
#include <dxfdrawing_c.h>

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int messages[32];

static void DXF_CALL on_message(int number, const char* utf8, void* user)
{
    (void)utf8;
    (void)user;
    if (number >= 0 && number < 32)
        ++messages[number];
}

static int only_fifteen(const char* what)
{
    int n, others = 0;
    for (n = 0; n < 32; ++n)
        others += n == 15 ? 0 : messages[n];
    if (messages[15] != 1 || others != 0) {
        fprintf(stderr, "%s: message 15 shown %d times, %d other messages\n", what, messages[15], others);
        return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    const double square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    char path[1024];
    int failures = 0;
    dxf_drawing* d;

    if (argc != 3) {
        fprintf(stderr, "usage: capi_no_memory FOLDER counts|text\n");
        return 2;
    }
    dxf_set_message_handler(on_message, NULL);
    snprintf(path, sizeof path, "%s/%s.dxf", argv[1], argv[2]);
    d = dxf_drawing_new(path, "0", 7, 1);
    if (!d)
        return 3;
    if (strcmp(argv[2], "counts") == 0) {
        /* Only the count is too large: the array is never read past what fits. */
        const size_t counts[] = {(size_t)INT_MAX / 2 + 1, (size_t)1 << 30 | 1, (size_t)-1 / 16};
        size_t i;
        dxf_set_current_hatch(d, 31, 1.0);
        for (i = 0; i < sizeof counts / sizeof counts[0]; ++i) {
            dxf_polyline(d, square, counts[i], 1);
            dxf_polygon(d, square, counts[i]);
            dxf_hatch_polyline(d, square, counts[i]);
        }
        failures += only_fifteen("counts");
        dxf_polygon(d, square, 4);
    } else {
        const size_t size = (size_t)150 * 1024 * 1024;
        char* text = (char*)malloc(size + 1);
        if (!text) {
            fprintf(stderr, "no room for the host's own text: the limit is too low for this test\n");
            return 4;
        }
        memset(text, 'a', size);
        text[size] = '\0';
        dxf_text(d, 0, 0, text, 0, 4, 0);
        dxf_text(d, 0, 10, text, 0, 4, 0);
        free(text);
        failures += only_fifteen("text");
        dxf_line(d, 0, 0, 10, 10);
    }
    if (dxf_drawing_close(d) != 0) {
        fprintf(stderr, "the rest of the drawing was not written\n");
        ++failures;
    }
    return failures;
}
