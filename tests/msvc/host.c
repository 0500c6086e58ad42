/* A C host of the C interface, built twice: on Linux against the Linux library, and for the MSVC ABI
 * (clang --target=x86_64-pc-windows-msvc, Wine's C run-time, dxfdrawing.lib) against the MinGW DLL,
 * run under Wine. Both must write the same file, whose name is not ASCII. Usage: host FOLDER. */
#include <dxfdrawing_c.h>

#include <stdio.h>
#include <string.h>

/* Counts the calls of the handler; main expects exactly one by the time it checks. */
static int messages;

/* Called by the DLL into the host's code across the two C run-times. */
static void on_message(int number, const char* utf8, void* user)
{
    /* The pointer is the one main gave when it installed the handler, the address of its local
       last. */
    int* last = (int*)user;
    *last = number;
    ++messages;
    printf("message %d: %s\n", number, utf8);
}

/* Gives 1 for a failure, so main can add the results up and go on: one run reports every check
   that fails. */
static int check(int ok, const char* what)
{
    if (!ok)
        printf("FAIL: %s\n", what);
    return ok ? 0 : 1;
}

int main(int argc, char** argv)
{
    /* Flat x, y pairs. The calls below take the number of points, not of doubles: 10 values here
       are 5 points, and the 8 of ground are 4. */
    static const double plate[] = {0, 0, 200, 0, 200, 110, 190, 120, 0, 120};
    static const double ground[] = {-10, -20, 210, -20, 210, -12, -10, -12};
    /* "Przekrój żółć.dxf": opened through UTF-16 on Windows, its UTF-8 bytes on Linux. */
    static const char file[] = "/Przekr\xC3\xB3j \xC5\xBC\xC3\xB3\xC5\x82\xC4\x87.dxf";
    char name[64], path[1024];
    double width = 0, height = 0;
    int last = 0, failed = 0, result;
    dxf_drawing* d;

    /* sizeof file counts the closing zero, so the sum is all that strcpy and strcat will store:
       with 24 bytes for the name, a folder of up to 1000 bytes fits. */
    if (argc != 2 || strlen(argv[1]) + sizeof file > sizeof path) {
        printf("usage: host FOLDER\n");
        return 2;
    }
    strcpy(path, argv[1]);
    strcat(path, file);
    failed += check(dxf_abi_version() == DXF_ABI_VERSION, "ABI version");
    /* Installed before the drawing is made, so that messages from making it are counted as well. */
    failed += check(dxf_set_message_handler(on_message, &last) == 0, "handler installed");

    d = dxf_drawing_new(path, "KONTUR", 7, 1);
    failed += check(d != NULL, "drawing made");
    dxf_add_layer(d, "OSIE", 1);
    dxf_add_layer(d, "WYMIARY", 5);
    dxf_add_layer(d, "Opisy \xC5\x82uk\xC3\xB3w", 3); /* "Opisy łuków" */
    dxf_add_line_type(d, 6, 2.0);
    dxf_add_style(d, "OPISY", 21);

    dxf_polygon(d, plate, 5);
    /* The plate is already drawn and stays without a hatch; the rectangle, the circle and the
       ground strip each follow a setting of their own. */
    dxf_set_current_hatch(d, 19, 4.0);
    dxf_set_current_hatch_color(d, 8);
    dxf_rectangle(d, 20, 20, 60, 60);
    dxf_set_current_hatch(d, 98, 1.0);
    dxf_circle(d, 100, 60, 10);
    dxf_set_current_hatch(d, 32, 8.0);
    dxf_hatch_polyline(d, ground, 4);
    /* Ends hatching before the ellipse. The getters check below also expects this 0, as it does
       the line type 0 set after the axis. */
    dxf_set_current_hatch(d, 0, 1.0);
    dxf_ellipse(d, 130, 90, 170, 70);
    dxf_arc(d, 140, 50, 170, 20, 0, 90);
    dxf_solid(d, 0, 130, 10, 130, 0, 140, 10, 140);
    dxf_point(d, 5, 5);

    dxf_set_current_layer(d, "OSIE");
    dxf_set_current_line_type(d, 6);
    dxf_line(d, -10, 60, 210, 60);
    dxf_set_current_line_type(d, 0);

    dxf_begin_block(d, "S\xC5\x81UP"); /* "SŁUP" */
    dxf_rectangle(d, 0, 0, 40, 40);
    dxf_line(d, 0, 0, 40, 40);
    dxf_end_block(d);
    dxf_insert_block(d, "S\xC5\x81UP", 250, 0);

    dxf_set_current_layer(d, "WYMIARY");
    dxf_set_current_color(d, 256);
    dxf_dimension_line(d, "200", 0, 0, 200, 0, 0, 15, 2.5, 1.5, 2.5, 256, 0);
    dxf_dimension_line(d, "120", 0, 0, 0, 120, 1, 15, 2.5, 1.5, 2.5, 256, 0);

    dxf_set_current_layer(d, "Opisy \xC5\x82uk\xC3\xB3w");
    dxf_set_current_style(d, "OPISY");
    dxf_set_text_height(d, 3.5);
    /* "Przekrój A-A: żółć, gęś, źdźbło" */
    dxf_text(d, 0, 150, "Przekr\xC3\xB3j A-A: \xC5\xBC\xC3\xB3\xC5\x82\xC4\x87, g\xC4\x99\xC5\x9B, "
                        "\xC5\xBA\x64\xC5\xBA\x62\xC5\x82o", 0, 4, 0);
    dxf_text_sized(d, 200, 150, 2.5, "o\xC5\x9B pionowa", 2, 3, 90); /* "oś pionowa" */

    /* The call without a buffer gives the length alone, in UTF-8 bytes without the closing zero:
       13 here for 11 letters and spaces. */
    failed += check(dxf_get_current_layer(d, NULL, 0) == strlen("Opisy \xC5\x82uk\xC3\xB3w"), "layer length");
    dxf_get_current_layer(d, name, sizeof name);
    failed += check(strcmp(name, "Opisy \xC5\x82uk\xC3\xB3w") == 0, "layer name");
    dxf_get_current_style(d, name, sizeof name);
    failed += check(strcmp(name, "OPISY") == 0, "style name");
    /* The height can be compared with == because 3.5 is exact in binary. */
    failed += check(dxf_get_current_color(d) == 256 && dxf_get_current_line_type(d) == 0 &&
                        dxf_get_current_hatch(d) == 0 && dxf_get_current_hatch_color(d) == 8 &&
                        dxf_get_text_height(d) == 3.5,
                    "getters");

    /* The euro sign is in code page 1250, the one-half sign is not: message 16 and a '?'. */
    dxf_text(d, 0, 160, "100 \xE2\x82\xAC \xC2\xBD", 0, 4, 0);
    /* A count of one also proves that none of the calls before this point sent a message. */
    failed += check(messages == 1 && last == 16, "message 16 through the host's callback");

    dxf_set_current_layer(d, "KONTUR");
    dxf_wprowadz_dane_do_tabeli_glownej(d, "Biuro Projektowe", "ul. Polna 3", "Projekt budowlany", "Hala",
                                        "ul. Przemys\xC5\x82owa 10, Pozna\xC5\x84", "S\xC5\x82up S-1", "mgr in\xC5\xBC.",
                                        "Piotr", "Zieli\xC5\x84ski", "in\xC5\xBC.", "Maria", "Lewandowska", "7/2024",
                                        "PB", "02.04.2024", "A", "K-01", "1:10");
    /* The texts must be given before the table is drawn. The sizes come back through the two
       pointers. */
    dxf_rysuj_tabele_glowna(d, 300, 0, 1.0, &width, &height);
    failed += check(width > 0 && height > 0, "title block size");
    dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(d, 16, 395, 4, "B500SP");
    dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(d, 8, 140, 24, "St0S");
    /* Puts the width of this schedule in place of the title block's; the steel schedule below uses
       it to start one unit to the right. The height is not wanted, hence NULL. */
    dxf_rysuj_wykaz_stali_zbrojeniowej(d, 300, 30, "C25/30", 1.0, 1, 6, &width, NULL);
    dxf_usun_wiersze_z_tabeli_stali_zbrojeniowej(d);
    /* The literal is split because the e of "ebro" is a hex digit and would join the escape before
       it. The d and b written as \x64 and \x62 in the long text above avoid the same thing. */
    dxf_dodaj_wiersz_do_tabeli_stali_profilowej(d, 8, "Bl. 10x90", 180, 7.07, "S235JR", "\xC5\xBC" "ebro");
    dxf_rysuj_wykaz_stali_profilowej(d, 300 + width + 1, 30, "EXC2", 1.0, NULL, NULL);
    dxf_usun_wiersze_z_tabeli_stali_profilowej(d);
    dxf_will_be_drawn(d, 1);

    /* The file is judged by this result, so d must not be used afterwards. The handler is taken
       away only after closing, which may still send messages to it. */
    result = dxf_drawing_close(d);
    failed += check(result == 0, "file written");
    dxf_set_message_handler(NULL, NULL);
    return failed ? 1 : 0;
}
