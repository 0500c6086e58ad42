#include "writer/CDXFMessages.h"

#include "platform/DXFFile.h"

namespace dxf {

const char* const kFileMessages[7] = {
    "B\xB3""ad nr 1(Wektorys): Brak dost\xEA""pu do pliku! Plik jest u\xBF""ywany przez inn\xB9"" aplikacj\xEA"".",
    "B\xB3""ad nr 2(Wektorys): Plik nie zosta\xB3"" znaleziony!",
    "B\xB3""ad nr 3(Wektorys): Z\xB3""a \x9C""cie\xBF""ka pliku!",
    "B\xB3""ad nr 4(Wektorys): Za du\xBF""o otwartych plik\xF3""w!",
    "B\xB3""ad nr 5(Wektorys): Dost\xEA""p do pliku zabroniony!",
    "B\xB3""ad nr 6(Wektorys): B\xB3""ad sprz\xEA""towy wej\x9C""cia-wyj\x9C""cia!",
    "B\xB3""ad nr 7(Wektorys): Za ma\xB3""o miejsca na dysku!",
};

int FileMessageNumberForCause(int cause)
{
    switch (cause) {
    case CFileException::fileNotFound: return 2;
    case CFileException::badPath: return 3;
    case CFileException::tooManyOpenFiles: return 4;
    case CFileException::accessDenied: return 5;
    case CFileException::hardIO: return 6;
    case CFileException::diskFull: return 7;
    default: return 1;
    }
}

// "Błąd" keeps the spelling of the file messages.
const char* const kMessageNonFinite =
    "B\xB3""ad nr 8(Wektorys): Nieprawid\xB3""owa liczba! Obiekt nie zosta\xB3"" narysowany.";
const char* const kMessageTooManyDiameters =
    "B\xB3""ad nr 9(Wektorys): Za du\xBF""o \x9C""rednic jednego gatunku w wykazie stali! Cz\xEA\x9C\xE6"" pr\xEA""t\xF3""w "
    "pomini\xEA""to w sumach.";
const char* const kMessageFourthGrade =
    "B\xB3""ad nr 10(Wektorys): Za du\xBF""o gatunk\xF3""w stali w wykazie! Pomini\xEA""to pr\xEA""ty czwartego gatunku.";
const char* const kMessageNameChanged =
    "B\xB3""ad nr 11(Wektorys): Nieprawid\xB3""owa nazwa warstwy, stylu lub bloku! Zmieniono j\xB9"".";
const char* const kMessageNoBlock =
    "B\xB3""ad nr 12(Wektorys): Brak definicji bloku! Wstawienie pomini\xEA""to.";
const char* const kMessageNoStyle =
    "B\xB3""ad nr 13(Wektorys): Brak stylu tekstu! U\xBF""yto stylu STANDARD.";
const char* const kMessageBadColor =
    "B\xB3""ad nr 14(Wektorys): Nieprawid\xB3""owy kolor! Pozostawiono poprzedni.";
const char* const kMessageNotInCodePage =
    "B\xB3""ad nr 16(Wektorys): Znak spoza strony kodowej 1250! Zast\xB9""piono go znakiem '?'.";
const char* const kMessageBlockDefinedAgain =
    "B\xB3""ad nr 17(Wektorys): Blok o tej nazwie ju\xBF"" istnieje! Definicj\xEA"" pomini\xEA""to.";
const char* const kMessageImportFailed =
    "B\xB3""ad nr 18(Wektorys): Nie wczytano pliku DXF! Rysunek pozostawiono bez niego: ";
const char* const kMessageImportLeftOut =
    "B\xB3""ad nr 19(Wektorys): Wczytano plik DXF bez cz\xEA\x9C""ci obiekt\xF3""w: ";

}  // namespace dxf
