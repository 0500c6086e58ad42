/* A C99 host of the C interface: it calls every function of dxfdrawing_c.h, checks the messages, the
   close result and the getters' buffer rule, and writes a drawing that must equal byte for byte the one
   capi_twin makes through the C++ interface, and schedules' plans that hold the members the twin wrote
   beside its file.
   Usage: capi_host FOLDER EXPECTED, writing FOLDER/<a Unicode name>.dxf and comparing it with EXPECTED,
   and the plans with EXPECTED.plan. */
#include <dxfdrawing_c.h>

#include <math.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#if defined(_WIN32)
#include <wchar.h>
#endif

/* Counts failed checks over the whole run. A failure does not stop the later checks; main turns
   the total into the exit status. */
static int failures = 0;

/* Unlike assert, it is compiled in every build, so calls with side effects, such as closing the
   drawing, may stand inside it. The condition is evaluated once, and the do-while makes the macro
   a single statement. */
#define CHECK(condition)                                                                                      \
    do {                                                                                                      \
        if (!(condition)) {                                                                                   \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition);                           \
            ++failures;                                                                                       \
        }                                                                                                     \
    } while (0)

/* What the message callback saw, reached through its user pointer. */
struct log {
    /* Counts every message since the last reset, even those past the 64 that numbers can hold. */
    int count;
    int numbers[64];
    char last[512];
};

static void DXF_CALL on_message(int number, const char* utf8, void* user)
{
    struct log* log = (struct log*)user;
    if (log->count < 64)
        log->numbers[log->count] = number;
    ++log->count;
    strncpy(log->last, utf8, sizeof log->last - 1);
    log->last[sizeof log->last - 1] = '\0';
}

/* The name of the drawing: letters of code page 1250 and letters outside it, which only a path opened
   through UTF-16 reaches on Windows. */
static const char file_name[] = "rysunek-\xC5\xBC\xC3\xB3\xC5\x82w-\xE6\x97\xA5\xE6\x9C\xAC.dxf";
#if defined(_WIN32)
/* Spells the same name as file_name in UTF-16: the bytes C5 BC there are U+017C here. Change both
   together, or the written file is not found on Windows. */
static const wchar_t file_name_wide[] = L"rysunek-\u017C\u00F3\u0142w-\u65E5\u672C.dxf";
#endif

/* The office's template the drawing imports, written beside it: a frame line and a title field. */
static const char template_dxf[] = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nRAMKA\n 62\n5\n 10\n0\n 20\n0\n 11\n100\n 21\n0\n  0\nATTDEF\n  8\n0\n 10\n5\n 20\n5\n 40\n2.5\n  1\n\n  2\nTYTUL_RYSUNKU\n 70\n0\n  0\nENDSEC\n  0\nEOF\n";
static char template_path[1024];

/* Reads a whole file; returns its size, or -1. The buffer is this program's, freed by it. */
static long read_file(FILE* f, char** bytes)
{
    long size = 0, got;
    char chunk[65536];
    *bytes = NULL;
    if (!f)
        return -1;
    /* Reads in chunks until fread gives 0, so the size need not be known beforehand. A file of
       100000 bytes comes as 65536 and then 34464; an empty one returns 0 and leaves the buffer
       null. */
    while ((got = (long)fread(chunk, 1, sizeof chunk, f)) > 0) {
        /* The result goes into its own pointer first: when realloc fails the old block is still
           valid, stays in *bytes and is freed by the caller. */
        char* grown = (char*)realloc(*bytes, (size_t)(size + got));
        if (!grown)
            break;
        *bytes = grown;
        memcpy(*bytes + size, chunk, (size_t)got);
        size += got;
    }
    fclose(f);
    return size;
}

/* Equal to a billionth. */
static int near(double a, double b) { return a - b < 1e-9 && b - a < 1e-9; }

/* Opens the drawing for reading by its Unicode name, in binary mode so that line ends are compared
   as they were written. Returns null when the path does not fit on Windows or the file cannot be
   opened. */
static FILE* open_written(const char* folder)
{
#if defined(_WIN32)
    wchar_t path[1024];
    size_t i, n = strlen(folder);
    /* The array size of the name is 20 with its zero, so a folder of up to 1002 characters passes,
       and the slash still fits. */
    if (n + sizeof file_name_wide / sizeof file_name_wide[0] + 2 > sizeof path / sizeof path[0])
        return NULL;
    /* Widens byte by byte, which is right for an ASCII folder. The cast through unsigned char
       keeps a byte of 0x80 or more from turning negative first. */
    for (i = 0; i < n; ++i)
        path[i] = (wchar_t)(unsigned char)folder[i];
    path[n] = L'/';
    wcscpy(path + n + 1, file_name_wide);
    return _wfopen(path, L"rb");
#else
    char path[1024];
    snprintf(path, sizeof path, "%s/%s", folder, file_name);
    return fopen(path, "rb");
#endif
}

/* The getters' buffer rule on a name of 7 bytes in UTF-8 ("Ściany"). */
static void check_buffers(dxf_drawing* d)
{
    /* The sizes straddle the name's 7 bytes. tiny starts as "x", so finding it empty later proves
       that the getter wrote the zero. */
    char tiny[2] = "x", four[4], exact[7], whole[8], style[16];
    /* A null buffer of size 0 only asks for the length. The calls below return the same 7, however
       much fits. */
    CHECK(dxf_get_current_layer(d, NULL, 0) == 7);
    CHECK(dxf_get_current_layer(d, tiny, sizeof tiny) == 7);
    CHECK(strcmp(tiny, "") == 0); /* "Ś" takes two bytes: it does not fit in front of the zero */
    CHECK(dxf_get_current_layer(d, four, sizeof four) == 7);
    /* Three bytes are left beside the zero: two for the first letter and one for "c". The literal
       is split because a hex escape would otherwise take the "c" as another digit. */
    CHECK(strcmp(four, "\xC5\x9A" "c") == 0);
    /* A buffer as long as the text is one short, since the zero needs a place: six bytes remain,
       and the last letter is lost. */
    CHECK(dxf_get_current_layer(d, exact, sizeof exact) == 7);
    CHECK(strcmp(exact, "\xC5\x9A" "cian") == 0);
    CHECK(dxf_get_current_layer(d, whole, sizeof whole) == 7);
    CHECK(strcmp(whole, "\xC5\x9A" "ciany") == 0);
    CHECK(dxf_get_current_style(d, style, sizeof style) == 4);
    CHECK(strcmp(style, "OPIS") == 0);
}

/* A null drawing: every call does nothing, the getters give 0 and an empty text. */
static void check_null_drawing(void)
{
    char buffer[8] = "xyz";
    double w = 1, h = 1;
    dxf_line(NULL, 0, 0, 1, 1);
    dxf_add_layer(NULL, "A", 1);
    CHECK(dxf_get_current_layer(NULL, buffer, sizeof buffer) == 0);
    CHECK(buffer[0] == '\0');
    CHECK(dxf_get_current_color(NULL) == 0);
    CHECK(dxf_get_text_height(NULL) == 0.0);
    dxf_set_units(NULL, 5);
    CHECK(dxf_get_units(NULL) == 0);
    dxf_rysuj_tabele_glowna(NULL, 0, 0, 1, &w, &h);
    CHECK(w == 0 && h == 0);
    CHECK(dxf_plan_wykazu_stali_zbrojeniowej(NULL, 0, 1, buffer, sizeof buffer) == 0 && buffer[0] == '\0');
    CHECK(dxf_wiersze_stali_zbrojeniowej(NULL) == 0);
    dxf_dodaj_do_zestawienia_stali_zbrojeniowej(NULL, 1, 2);
    w = h = 1;
    dxf_rysuj_zestawienie_stali_zbrojeniowej(NULL, 0, 0, 1.0, &w, &h);
    CHECK(w == 0 && h == 0);
    w = h = 1;
    CHECK(dxf_rysuj_czesc_wykazu_stali_zbrojeniowej(NULL, 0, 0, "C30/37", 1.0, 0, 1, 1, 100.0, &w, &h) == -1);
    CHECK(w == 0 && h == 0);
    w = h = 1;
    CHECK(dxf_czesc_wykazu_stali_zbrojeniowej(NULL, 1.0, 0, 1, 1, 100.0, &w, &h) == -1 && w == 0 && h == 0);
    w = h = 1;
    CHECK(dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej(NULL, 0, 0, 1.0, 1, 100.0, &w, &h) == -1);
    CHECK(w == 0 && h == 0);
    w = h = 1;
    CHECK(dxf_czesc_zestawienia_stali_zbrojeniowej(NULL, 1.0, 1, 100.0, &w, &h) == -1 && w == 0 && h == 0);
    w = h = 1;
    CHECK(dxf_rysuj_czesc_wykazu_stali_profilowej(NULL, 0, 0, "EXC2", 1.0, 1, 100.0, &w, &h) == -1);
    CHECK(w == 0 && h == 0);
    w = h = 1;
    CHECK(dxf_czesc_wykazu_stali_profilowej(NULL, 1.0, 1, 100.0, &w, &h) == -1 && w == 0 && h == 0);
    CHECK(dxf_wiersze_zestawienia_stali_zbrojeniowej(NULL) == 0);
    CHECK(dxf_drawing_close(NULL) == 0);
    CHECK(dxf_last_message(NULL) == 0);
    dxf_set_drawing_message_handler(NULL, NULL, NULL);
}

/* A path that cannot be written: the drawing is still made, and close gives the message's number. */
static void check_unwritable(const char* folder, struct log* log)
{
    char path[1024];
    dxf_drawing* d;
    snprintf(path, sizeof path, "%s/no-such-folder/drawing.dxf", folder);
    /* The log is shared by the whole run, so each part that counts messages starts from zero. */
    log->count = 0;
    d = dxf_drawing_new(path, "0", 7, 1);
    CHECK(d != NULL);
    /* The message arrives while the drawing is being created, before anything is drawn. */
    CHECK(log->count == 1 && log->numbers[0] == 3);
    CHECK(strcmp(log->last, "B\xC5\x82" "ad nr 3(Wektorys): Z\xC5\x82" "a \xC5\x9B" "cie\xC5\xBC" "ka pliku!") == 0);
    /* Drawing on after the failure must be harmless, and close must return number 3 without
       reporting it a second time. */
    dxf_line(d, 0, 0, 1, 1);
    CHECK(dxf_drawing_close(d) == 3);
    CHECK(log->count == 1);
}

/* A drawing's own handler, which does what its state asks at each message. */
struct host {
    dxf_drawing* drawing;
    int count;
    int numbers[64];
    int drawn_in_handler; /* lines a handler drew on 12 and 13 */
    int close_result;     /* what a handler's close of its own drawing gave, -1 before */
    int jump;             /* 1: leave every handler by longjmp */
    jmp_buf out;
};

static void on_drawing_message(dxf_drawing* drawing, int number, const char* utf8, void* user)
{
    struct host* host = (struct host*)user;
    int i;
    (void)utf8;
    if (host->count < 64)
        host->numbers[host->count] = number;
    ++host->count;
    if (host->jump)
        longjmp(host->out, number);
    if (number == DXF_MSG_NON_FINITE && host->close_result == -1)
        host->close_result = dxf_drawing_close(drawing); /* its own drawing, after the call */
    if ((number == DXF_MSG_NO_BLOCK || number == DXF_MSG_NO_STYLE) && drawing == host->drawing) {
        /* Read while it is closed: the last raised of the close (13), or the refusal (18). */
        CHECK(dxf_last_message(drawing) == DXF_MSG_NO_STYLE || dxf_last_message(drawing) == DXF_MSG_CALL_FROM_HANDLER);
        for (i = 0; i < 2000; ++i)
            dxf_line(drawing, i, 0, i, 1); /* refused: the drawing is being closed */
        host->drawn_in_handler += 2000;
    }
}

/* Counts the LINE records of a file. */
static int count_lines(const char* path)
{
    char* bytes = NULL;
    long size = read_file(fopen(path, "rb"), &bytes), i;
    int n = 0;
    for (i = 0; i + 8 <= size; ++i)
        if (memcmp(bytes + i, "\r\nLINE\r\n", 8) == 0)
            ++n;
    free(bytes);
    return size > 0 ? n : -1;
}

/* Whether a file ends in EOF, as one written whole does. */
static int whole(const char* path)
{
    char* bytes = NULL;
    long size = read_file(fopen(path, "rb"), &bytes);
    int ok = size > 5 && memcmp(bytes + size - 5, "EOF\r\n", 5) == 0;
    free(bytes);
    return ok;
}

static void check_messages(const char* folder)
{
    char path[1024], text[512];
    static struct host host; /* kept in memory across the longjmps */
    dxf_drawing* d;
    volatile int jumps = 0;
    const size_t polish = strlen("B\xC5\x82" "ad nr 8(Wektorys): Nieprawid\xC5\x82" "owa liczba! Obiekt nie zosta\xC5\x82 narysowany.") + 1;

    /* Texts: the size with its zero; cut between characters only; nothing for an unknown number. */
    CHECK(dxf_message_text(DXF_MSG_NON_FINITE, DXF_LANG_POLISH, NULL, 0) == polish);
    CHECK(dxf_message_text(DXF_MSG_NON_FINITE, DXF_LANG_POLISH, text, sizeof text) == polish && strlen(text) + 1 == polish);
    CHECK(dxf_message_text(DXF_MSG_NON_FINITE, DXF_LANG_POLISH, text, 3) == polish && strcmp(text, "B") == 0);
    CHECK(dxf_message_text(DXF_MSG_NON_FINITE, DXF_LANG_ENGLISH, text, sizeof text) > 0 &&
          strcmp(text, "Error 8 (Wektorys): Invalid number! The object was not drawn.") == 0);
    CHECK(dxf_message_text(0, DXF_LANG_POLISH, text, sizeof text) == 0 && text[0] == '\0');
    CHECK(dxf_message_text(DXF_MSG_LAST + 1, DXF_LANG_ENGLISH, text, sizeof text) == 0 && text[0] == '\0');

    /* A handler that closes its own drawing at message 8: the call is over, the close is done. */
    memset(&host, 0, sizeof host);
    host.close_result = -1;
    snprintf(path, sizeof path, "%s/closed-by-its-handler.dxf", folder);
    d = dxf_drawing_new_with_handler(path, "0", 7, 1, on_drawing_message, &host);
    CHECK(d != NULL && dxf_last_message(d) == 0);
    dxf_line(d, 0, 0, 5, 5);
    dxf_line(d, NAN, 0, 1, 1);
    CHECK(host.count == 1 && host.numbers[0] == DXF_MSG_NON_FINITE && host.close_result == 0);
    CHECK(whole(path) && count_lines(path) == 1);

    /* A handler that draws 2,000 lines at 12 and at 13 during close: refused, so no LINE takes a handle
       past $HANDSEED; message 18 says so once. */
    memset(&host, 0, sizeof host);
    host.close_result = 0;
    snprintf(path, sizeof path, "%s/drawn-during-close.dxf", folder);
    d = dxf_drawing_new(path, "0", 7, 1);
    dxf_set_drawing_message_handler(d, on_drawing_message, &host);
    host.drawing = d;
    dxf_insert_block(d, "NEVER_DEFINED", 0, 0);
    dxf_set_current_style(d, "NEVER_ADDED");
    dxf_text(d, 0, 0, "tekst", 0, 4, 0);
    CHECK(dxf_drawing_close(d) == 0);
    CHECK(host.count == 3 && host.numbers[0] == DXF_MSG_NO_BLOCK && host.numbers[1] == DXF_MSG_NO_STYLE &&
          host.numbers[2] == DXF_MSG_CALL_FROM_HANDLER);
    CHECK(host.drawn_in_handler == 4000 && whole(path) && count_lines(path) == 0);

#if !defined(__EMSCRIPTEN__)
    /* A handler that leaves every message by longjmp, as a foreign language's exception would: each call
       has finished first, so the drawing goes on, and its close leaves the file whole and unlocked.
       (WebAssembly's longjmp travels as an exception, which the library drops, as it drops a handler's.) */
    memset(&host, 0, sizeof host);
    host.jump = 1;
    snprintf(path, sizeof path, "%s/left-by-longjmp.dxf", folder);
    d = dxf_drawing_new_with_handler(path, "0", 7, 1, on_drawing_message, &host);
    if (setjmp(host.out) == 0)
        dxf_line(d, NAN, 0, 1, 1);
    else
        ++jumps;
    dxf_line(d, 0, 0, 1, 1);
    dxf_set_current_style(d, "NEVER_ADDED");
    dxf_text(d, 0, 0, "tekst", 0, 4, 0);
    if (setjmp(host.out) == 0)
        dxf_drawing_close(d);
    else
        ++jumps;
    CHECK(jumps == 2 && host.count == 2 && whole(path) && count_lines(path) == 1);
    host.jump = 0;
    host.count = 0;
    d = dxf_drawing_new_with_handler(path, "0", 7, 1, on_drawing_message, &host); /* not held: no message 1 */
    CHECK(d != NULL && host.count == 0);
    CHECK(dxf_drawing_close(d) == 0 && whole(path));
#else
    (void)jumps;
#endif
}

static void draw(dxf_drawing* d, struct log* log)
{
    const double square[] = {0, 0, 40, 0, 40, 40, 0, 40};
    const double zigzag[] = {0, 100, 20, 120, 40, 100, 60, 120, 80, 100};
    double w = 0, h = 0;

    dxf_add_layer(d, "OSIE", 1);
    dxf_add_layer(d, "\xC5\x9A" "ciany", 2);
    dxf_set_current_layer(d, "\xC5\x9A" "ciany");
    dxf_add_line_type(d, 5, 2.0);
    dxf_set_current_line_type(d, 5);
    CHECK(dxf_get_current_line_type(d) == 5);
    dxf_add_style(d, "OPIS", 6);
    dxf_set_current_style(d, "OPIS");
    check_buffers(d);
    dxf_set_current_color(d, 1);
    CHECK(dxf_get_current_color(d) == 1);
    dxf_set_current_hatch_color(d, 5);
    CHECK(dxf_get_current_hatch_color(d) == 5);
    dxf_set_current_hatch(d, 31, 2.0);
    CHECK(dxf_get_current_hatch(d) == 31);
    dxf_set_text_height(d, 2.5);
    CHECK(dxf_get_text_height(d) == 2.5);
    dxf_set_units(d, 5);
    dxf_set_units(d, 21); /* no such unit: centimetres stay */
    CHECK(dxf_get_units(d) == 5);

    dxf_line(d, 0, 0, 100, 0);
    dxf_point(d, 5, 5);
    dxf_solid(d, 0, 0, 10, 0, 0, 10, 10, 10);
    dxf_circle(d, 50, 50, 10);
    dxf_arc(d, 0, 20, 20, 0, 0, 90);
    dxf_ellipse(d, 0, 30, 40, 10);
    dxf_polygon(d, square, 4);
    dxf_set_current_hatch(d, 0, 1.0);
    dxf_polyline(d, zigzag, 5, 0);
    dxf_polyline(d, square, 4, 1);
    dxf_rectangle(d, 0, 0, 300, 500);
    dxf_set_current_layer(d, "OSIE");
    dxf_set_current_line_type(d, 0);
    dxf_text(d, 150, 560, "Przekr\xC3\xB3j A-A", 1, 4, 0);
    dxf_text_sized(d, 150, 600, 5.0,
                   "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84", 0, 1, 15);
    CHECK(log->count == 0);
    /* Characters code page 1250 lacks are written as \U+XXXX, as CAD programs read them; a byte that is
       not UTF-8 becomes '?', and says so once per drawing. */
    dxf_text(d, 0, 700, "\xE6\x97\xA5\xE6\x9C\xAC ok", 0, 4, 0);
    CHECK(log->count == 0);
    dxf_text(d, 0, 720, "\xE2\x82\xAC \xC2\xB5 \xE2\x98\x83 \xFF", 0, 4, 0);
    CHECK(log->count == 1 && log->numbers[0] == 16);
    CHECK(strcmp(log->last, "B\xC5\x82" "ad nr 16(Wektorys): Znak spoza strony kodowej 1250! Zast\xC4\x85piono go "
                            "znakiem '?'.") == 0);
    dxf_text(d, 0, 740, "\xFF", 0, 4, 0);
    CHECK(log->count == 1);

    dxf_begin_block(d, "\xC5\x81" "AWA");
    dxf_line(d, 0, 0, 30, 0);
    dxf_circle(d, 15, 5, 5);
    dxf_end_block(d);
    dxf_insert_block(d, "\xC5\x81" "AWA", 200, 200);
    dxf_insert_block(d, "\xC5\x81" "AWA", 260, 200);
    {
        const char* const fields[] = {"drawing_title", "Strop nad \xC5\x82" "azienk\xC4\x85"};
        CHECK(dxf_insert_file(d, template_path, "SZABLON", 500, 0, 2.0, 90.0, fields, 1) == 1);
        char note[256];
        CHECK(dxf_get_import_note(d, note, sizeof note) == 0);
        CHECK(dxf_insert_file(d, template_path, "SZABLON", 500, 0, 2.0, 90.0, NULL, 0) == 0);
        CHECK(log->count == 2 && log->numbers[1] == 19);
        CHECK(dxf_get_import_note(d, note, sizeof note) > 0 && strstr(note, "a block named \"SZABLON\" already") != NULL);
        log->count = 1;
    }
    {
        /* The template's drawing area, needing no drawing: without a closed polyline its frame is the box
           of what it draws, the line and the text; a file that is not there says why. */
        double area[12];
        char why[128];
        CHECK(dxf_find_template_area(template_path, area, why, sizeof why) == 1);
        CHECK(area[0] == 0 && area[1] == 0 && area[2] == 100 && area[3] > 2.5 && area[10] == 1 && area[11] == 0);
        CHECK(area[4] >= 0 && area[6] <= 100 && area[6] > area[4] && why[0] == '\0');
        CHECK(dxf_find_template_area("/no/such/szablon.dxf", NULL, why, sizeof why) == 0);
        CHECK(strstr(why, "cannot be opened") != NULL);
        CHECK(log->count == 1);
    }
    dxf_set_current_hatch(d, 98, 1.0);
    dxf_hatch_polyline(d, square, 4);
    dxf_set_current_hatch(d, 0, 1.0);
    dxf_set_current_color(d, 256);
    dxf_dimension_line(d, "300", 0, 0, 300, 0, 1, 50, 25, 10, 15, 3, 0);
    dxf_dimension_line(d, "20", 0, 0, 20, 0, 0, 30, 25, 10, 15, 3, 5);

    dxf_wprowadz_dane_do_tabeli_glownej(d, "Biuro Projektowe", "Konstrukcje", "Projekt wykonawczy",
                                        "Hala magazynowa", "ul. D\xC5\x82uga 5, Krak\xC3\xB3w",
                                        "Belka B-1: zbrojenie", "mgr in\xC5\xBC.", "Jan", "Kowalski", "dr in\xC5\xBC.",
                                        "Anna", "Nowak", "12/2026", "PW", "2026-12-26", "1", "K-01", "1:20");
    dxf_rysuj_tabele_glowna(d, 1000, 0, 1.0, &w, &h);
    CHECK(near(w, 11.2) && near(h, 5.28));
    dxf_dodaj_wiersz_do_tabeli_stali_profilowej(d, 9, "HEB 300", 1000, 117, "S355", "usuni\xC4\x99ty");
    dxf_usun_wiersze_z_tabeli_stali_profilowej(d);
    dxf_dodaj_wiersz_do_tabeli_stali_profilowej(d, 2, "IPE 160", 3500, 15.8, "S235JR", "s\xC5\x82upy");
    dxf_dodaj_wiersz_do_tabeli_stali_profilowej(d, 4, "L 50x5", 1200, 3.77, "S235JR", "st\xC4\x99\xC5\xBC" "enia");
    dxf_wprowadz_numer_wykazu_stali_profilowej(d, "3/\xC5\x81");
    w = h = 0;
    dxf_rysuj_wykaz_stali_profilowej(d, 1000, -100, "EXC2", 1.0, &w, &h);
    CHECK(w > 0 && h > 0);
    dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej_z_numerem(d, 32, 100, 1, "B500SP", "12a");
    CHECK(dxf_wiersze_stali_zbrojeniowej(d) == 1);
    dxf_usun_wiersze_z_tabeli_stali_zbrojeniowej(d);
    CHECK(dxf_wiersze_stali_zbrojeniowej(d) == 0);
    dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(d, 12, 350, 8, "B500SP");
    dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(d, 8, 120.5, 20, "St0S");
    dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(d, 20, 600, 4, "B500SP");
    /* No grade has more diameters than its columns: wide groups draw the standard layout. */
    dxf_wprowadz_opcje_wykazu_stali_zbrojeniowej(d, DXF_REBAR_WIDE_GROUPS);
    dxf_wprowadz_element_wykazu_stali_zbrojeniowej(d, "B-1");
    w = h = 0;
    dxf_rysuj_wykaz_stali_zbrojeniowej(d, 1000, -300, "C30/37", 1.0, 1, 2, &w, &h);
    CHECK(w > 0 && h > 0);
    CHECK(dxf_wiersze_stali_zbrojeniowej(d) == 3);
    /* The summary of the one schedule, for its two identical elements. */
    dxf_dodaj_do_zestawienia_stali_zbrojeniowej(d, 1, 2);
    w = h = 0;
    dxf_rysuj_zestawienie_stali_zbrojeniowej(d, 1000, -600, 1.0, &w, &h);
    CHECK(w > 0 && h > 0);
    /* All three continued over rooms too low for them whole, as capi_twin draws them with the plans' parts: each part
       from the row the last one gave, and the query gives what the drawing then draws. Nothing is drawn for too
       low a room, a row outside the table or a scale of 0. */
    {
        int first = 1, next, parts = 0;
        double x = 1100, qw = 0, qh = 0;
        while (first > 0 && parts < 10) {
            next = dxf_czesc_wykazu_stali_zbrojeniowej(d, 1.0, 1, 2, first, 12.0, &qw, &qh);
            first = dxf_rysuj_czesc_wykazu_stali_zbrojeniowej(d, x, -300, "C30/37", 1.0, 1, 2, first, 12.0, &w, &h);
            CHECK(first == next && w == qw && h == qh && w > 0 && h > 0);
            x += w + 1;
            ++parts;
        }
        CHECK(first == 0 && parts == 2);
        for (first = 1, parts = 0, x = 1100; first > 0 && parts < 10; ++parts) {
            next = dxf_czesc_zestawienia_stali_zbrojeniowej(d, 1.0, first, 5.0, &qw, &qh);
            first = dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej(d, x, -600, 1.0, first, 5.0, &w, &h);
            CHECK(first == next && w == qw && h == qh && w > 0 && h > 0);
            x += w + 1;
        }
        CHECK(first == 0 && parts == 3);
        CHECK(dxf_wiersze_zestawienia_stali_zbrojeniowej(d) == 5);
        for (first = 1, parts = 0, x = 1100; first > 0 && parts < 10; ++parts) {
            next = dxf_czesc_wykazu_stali_profilowej(d, 1.0, first, 10.0, &qw, &qh);
            first = dxf_rysuj_czesc_wykazu_stali_profilowej(d, x, -100, "EXC2", 1.0, first, 10.0, &w, &h);
            CHECK(first == next && w == qw && h == qh && w > 0 && h > 0);
            x += w + 1;
        }
        CHECK(first == 0 && parts == 2);
        CHECK(dxf_rysuj_czesc_wykazu_stali_profilowej(d, 0, 0, "EXC2", 1.0, 1, 2.0, &w, &h) == -1);
        CHECK(w == 0 && h == 0);
        CHECK(dxf_rysuj_czesc_wykazu_stali_profilowej(d, 0, 0, "EXC2", 1.0, 4, 100.0, &w, &h) == -1);
        CHECK(dxf_rysuj_czesc_wykazu_stali_profilowej(d, 0, 0, "EXC2", 1.0, 0, 100.0, &w, &h) == -1);
        CHECK(dxf_rysuj_czesc_wykazu_stali_profilowej(d, 0, 0, "EXC2", 0.0, 1, 100.0, &w, &h) == -1);
        CHECK(dxf_czesc_wykazu_stali_profilowej(d, 1.0, 3, 100.0, NULL, NULL) == 0);
        CHECK(dxf_czesc_wykazu_stali_profilowej(d, -1.0, 1, 100.0, &w, &h) == -1 && w == 0 && h == 0);
        CHECK(dxf_rysuj_czesc_wykazu_stali_zbrojeniowej(d, 0, 0, "C30/37", 1.0, 1, 2, 1, 5.0, &w, &h) == -1);
        CHECK(w == 0 && h == 0);
        CHECK(dxf_rysuj_czesc_wykazu_stali_zbrojeniowej(d, 0, 0, "C30/37", 1.0, 1, 2, 5, 100.0, &w, &h) == -1);
        CHECK(dxf_rysuj_czesc_wykazu_stali_zbrojeniowej(d, 0, 0, "C30/37", 1.0, 1, 2, 0, 100.0, &w, &h) == -1);
        CHECK(dxf_rysuj_czesc_wykazu_stali_zbrojeniowej(d, 0, 0, "C30/37", 0.0, 1, 2, 1, 100.0, &w, &h) == -1);
        CHECK(dxf_czesc_wykazu_stali_zbrojeniowej(d, 1.0, 1, 2, 4, 100.0, NULL, NULL) == 0);
        CHECK(dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej(d, 0, 0, 1.0, 1, 3.0, &w, &h) == -1);
        CHECK(dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej(d, 0, 0, 1.0, 8, 100.0, NULL, NULL) == -1);
        CHECK(dxf_czesc_zestawienia_stali_zbrojeniowej(d, -1.0, 1, 100.0, &w, &h) == -1 && w == 0 && h == 0);
    }
    dxf_will_be_drawn(d, 0);
    dxf_will_be_drawn(d, 1);
    CHECK(log->count == 1);
}

/* The plans as JSON: the getters' buffer rule, and each member the C++ twin computed is in its plan. */
static void check_plans(dxf_drawing* d, const char* expected)
{
    /* Static, which keeps 32 KiB off the stack. The length checks below make sure that each plan
       fits with its zero. */
    static char profiles[16384], bars[16384];
    char path[1024], line[1024];
    size_t length;
    int members = 0;
    FILE* f;

    /* The first call asks for the length, the second fetches the text; both must report the same
       number. */
    length = dxf_plan_wykazu_stali_profilowej(d, NULL, 0);
    CHECK(length > 0 && length < sizeof profiles);
    CHECK(dxf_plan_wykazu_stali_profilowej(d, profiles, sizeof profiles) == length);
    CHECK(strlen(profiles) == length && profiles[0] == '{' && profiles[length - 1] == '}');
    length = dxf_plan_wykazu_stali_zbrojeniowej(d, 1, 2, NULL, 0);
    CHECK(length > 0 && length < sizeof bars);
    /* Passing the length itself as the size leaves no room for the last character, yet the full
       length is still returned. */
    CHECK(dxf_plan_wykazu_stali_zbrojeniowej(d, 1, 2, bars, length) == length);
    CHECK(strlen(bars) == length - 1); /* one byte short: the text is cut, and ends in a zero */
    CHECK(dxf_plan_wykazu_stali_zbrojeniowej(d, 1, 2, bars, sizeof bars) == length);
    CHECK(strlen(bars) == length && strstr(bars, "\"elements\":2,") != NULL);

    snprintf(path, sizeof path, "%s.plan", expected);
    f = fopen(path, "rb");
    CHECK(f != NULL);
    while (f && fgets(line, sizeof line, f)) {
        /* Cuts at the first CR or LF, so the member compares equal with either kind of line end. */
        line[strcspn(line, "\r\n")] = '\0';
        ++members;
        /* The first character picks the plan, "p" for profiles and any other for bars; the
           member's text starts at the third. A line with b, a space and "elements":2, is thus
           looked up in bars without its first two characters. */
        if (!strstr(line[0] == 'p' ? profiles : bars, line + 2)) {
            fprintf(stderr, "the plan lacks %s\n", line);
            ++failures;
        }
    }
    if (f)
        fclose(f);
    /* Keeps an empty or cut member file from passing, since the loop would then have little or
       nothing to compare. */
    CHECK(members >= 10);
}

int main(int argc, char** argv)
{
    struct log log;
    char path[1024];
    char *written = NULL, *expected = NULL;
    long written_size, expected_size;
    dxf_drawing* d;

    if (argc != 3) {
        fprintf(stderr, "usage: capi_host FOLDER EXPECTED\n");
        return 2;
    }
    memset(&log, 0, sizeof log);
    CHECK(dxf_abi_version() == DXF_ABI_VERSION);
    CHECK(dxf_set_message_handler(on_message, &log) == 0);
    check_null_drawing();
    check_unwritable(argv[1], &log);
    check_messages(argv[1]);

    snprintf(template_path, sizeof template_path, "%s/szablon.dxf", argv[1]);
    {
        FILE* f = fopen(template_path, "wb");
        CHECK(f != NULL);
        if (f) {
            fputs(template_dxf, f);
            fclose(f);
        }
    }
    log.count = 0;
    snprintf(path, sizeof path, "%s/%s", argv[1], file_name);
    d = dxf_drawing_new(path, "KONTUR", 7, 1);
    CHECK(d != NULL);
    draw(d, &log);
    check_plans(d, argv[2]);
    CHECK(dxf_drawing_close(d) == 0);
    CHECK(log.count == 1);
    CHECK(dxf_set_message_handler(NULL, NULL) == 0);

    written_size = read_file(open_written(argv[1]), &written);
    expected_size = read_file(fopen(argv[2], "rb"), &expected);
    CHECK(written_size > 1000);
    CHECK(expected_size == written_size);
    if (written && expected && expected_size == written_size && memcmp(written, expected, (size_t)written_size) != 0) {
        long i = 0;
        while (written[i] == expected[i])
            ++i;
        fprintf(stderr, "the file differs from %s at byte %ld\n", argv[2], i);
        ++failures;
    }
    free(written);
    free(expected);
    if (failures)
        fprintf(stderr, "%d checks failed\n", failures);
    return failures ? 1 : 0;
}
