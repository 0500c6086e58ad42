/* The floating-point cases of fpu_host.pas made by a C host, whose environment masks every exception:
   the Pascal host, which runs with overflow, division by zero and invalid operations trapping, must get
   the same messages and write the same files.
   Usage: fpu_host_c FOLDER, writing FOLDER/circle.dxf, arc.dxf and line.dxf. */
#include <dxfdrawing_c.h>

#include <stdio.h>
#include <string.h>

static int messages[3], failures = 0;

static void DXF_CALL on_message(int number, const char* utf8, void* user)
{
    (void)utf8;
    (void)user;
    if (number == 8)
        ++messages[0];
    else
        ++messages[1];
}

static void check(const char* name, int want8, int close, int got_close)
{
    if (messages[0] != want8 || messages[1] != 0 || close != got_close) {
        fprintf(stderr, "%s: %d of message 8, %d others, close %d\n", name, messages[0], messages[1], got_close);
        ++failures;
    }
    memset(messages, 0, sizeof messages);
}

static dxf_drawing* new_drawing(const char* folder, const char* name)
{
    char path[1024];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    return dxf_drawing_new(path, "0", 7, 1);
}

int main(int argc, char** argv)
{
    dxf_drawing* d;
    if (argc != 2) {
        fprintf(stderr, "usage: fpu_host_c FOLDER\n");
        return 2;
    }
    dxf_set_message_handler(on_message, NULL);
    d = new_drawing(argv[1], "circle.dxf");
    dxf_circle(d, 1e308, 0, 1e308);
    dxf_line(d, 0, 0, 10, 10);
    check("circle", 1, 0, dxf_drawing_close(d));
    d = new_drawing(argv[1], "arc.dxf");
    dxf_arc(d, -1e308, 1e308, 1e308, -1e308, 0, 90);
    dxf_line(d, 0, 0, 10, 10);
    check("arc", 1, 0, dxf_drawing_close(d));
    d = new_drawing(argv[1], "line.dxf");
    dxf_line(d, -1.7e308, 0, 1.7e308, 0);
    check("line", 0, 0, dxf_drawing_close(d));
    return failures ? 1 : 0;
}
