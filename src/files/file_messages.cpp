#include "files/file_messages.h"

#include "platform/graphics.h"
#include "platform/text_file.h"

std::string fileMessage(std::string_view fileName, std::string_view ending) {
    std::string message = "Soubor ";
    message += currentDirectory();
    message += '\\';
    message += fileName;
    message += ending;
    return message;
}

void showFileMessage(int colour, std::string_view message) {
    setcolor(colour);
    outtextxy(30, 70, message);
}

std::string fullBlocks(std::size_t count) { return std::string(count, '\xDB'); }
