/*
 * Reads a file name of up to eight letters and digits, redrawing it after each key until Enter. An
 * empty name is returned as it is, and the open and save commands take it as giving up. The text
 * alignment is still left on return, so callers set it back.
 */
#include "files/document_commands.h"
#include "files/file_messages.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"

namespace {

constexpr std::size_t maxNameLength = 8;

void blotOutField() {
    setcolor(0);
    outtextxy(39, 50, fullBlocks(maxNameLength));
}

}  // namespace

// Dots, slashes and blanks are refused, so a typed name carries no extension or path.
bool isFileNameKey(unsigned char key) {
    return key == keyBackspace || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ||
           (key >= 'a' && key <= 'z');
}

std::string promptFileName() {
    settextjustify(LEFT_TEXT, CENTER_TEXT);
    std::string name;
    cleardevice();
    setcolor(10);
    outtextxy(30, 30, "Zadejte jmeno souboru");
    outtextxy(33, 50, "<        >");
    unsigned char key = 0;
    do {
        // A two-part key comes as two reads: its 0 is ignored, its second character
        // is taken like a typed one.
        key = ReadKey();
        // Without this, a character removed by backspace would stay on the screen after the
        // shorter name.
        blotOutField();
        setcolor(2);
        if (isFileNameKey(key)) {
            if (key == keyBackspace) {
                if (!name.empty()) name.pop_back();
            } else if (name.size() < maxNameLength) {
                name += static_cast<char>(key);
            }
        }
        outtextxy(40, 50, name);
    } while (key != keyEnter);
    blotOutField();
    setcolor(14);
    outtextxy(40, 50, name);
    return name;
}
