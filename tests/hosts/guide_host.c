/* The drawing of the guides' programs (docs/hosts.md) made by a C host: the C# and Free Pascal programs
   there must write this file byte for byte.
   Usage: guide_host OUTPUT.dxf */
#include <dxfdrawing_c.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void DXF_CALL on_message(int number, const char* utf8, void* user)
{
    ++*(int*)user;
    fprintf(stderr, "message %d: %s\n", number, utf8);
}

int main(int argc, char** argv)
{
    const double outline[] = {0, 0, 300, 0, 300, 500, 0, 500};
    int messages = 0, result;
    size_t length;
    char* layer;
    dxf_drawing* d;

    if (argc != 2) {
        fprintf(stderr, "usage: guide_host OUTPUT.dxf\n");
        return 2;
    }
    dxf_set_message_handler(on_message, &messages);
    d = dxf_drawing_new(argv[1], "KONTUR", 7, 1);
    dxf_add_layer(d, "OSIE", 1);
    dxf_add_layer(d, "Przekr\xC3\xB3j", 3);
    dxf_set_current_layer(d, "Przekr\xC3\xB3j");
    length = dxf_get_current_layer(d, NULL, 0);
    layer = (char*)malloc(length + 1);
    if (!layer || dxf_get_current_layer(d, layer, length + 1) != length || strcmp(layer, "Przekr\xC3\xB3j") != 0)
        return 3;
    free(layer);
    dxf_polyline(d, outline, 4, 1);
    dxf_circle(d, 150, 250, 50);
    dxf_set_current_layer(d, "OSIE");
    dxf_line(d, 150, -20, 150, 520);
    dxf_text_sized(d, 150, 560, 25,
                   "Przekr\xC3\xB3j \xC3\x98" "12 \xE2\x80\x93 \xC2\xB1" "2 mm, \xCF\x86, \xE2\x89\xA4", 1, 4, 0);
    dxf_line(d, 0, 0, NAN, 0); /* message 8: drawn nothing */
    dxf_will_be_drawn(d, 1);
    result = dxf_drawing_close(d);
    dxf_set_message_handler(NULL, NULL);
    printf("close %d, %d message(s)\n", result, messages);
    return result != 0 || messages != 1;
}
