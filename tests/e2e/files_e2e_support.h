#pragma once
// What the document-file tests share: the key paths to the save and open prompts, the
// files they leave and the message line as it should look.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backends/script/script_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/surface.h"

namespace filesE2e {

// The title screen's key, then Enter on "Novy": the document page.
inline const std::string documentPage = "x\r";
// From there, Enter on "Ulozit" (slot 1): the save prompt.
inline const std::string savePrompt = documentPage + scriptKey::right + "\r";
// The title screen's key, then Enter on "Otevrit" (slot 1): the open prompt.
inline const std::string openPrompt = "x" + scriptKey::right + "\r";

inline const std::filesystem::path examples =
    std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "examples";

inline std::string fileBytes(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

inline std::string defaultFile() { return fileBytes(examples / "default.tov"); }

// The message line alone: the text at (30, 70), left-justified, vertically centred.
inline Surface messageAlone(int colour, const std::string& text) {
    cleardevice();
    settextjustify(0, 1);
    setcolor(colour);
    outtextxy(30, 70, text);
    return screenSurface();
}

// Whether the rows around the message line show exactly the message.
inline bool showsMessage(const Surface& shown, int colour, const std::string& text) {
    const Surface alone = messageAlone(colour, text);
    for (int y = 58; y <= 82; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (shown.at(x, y) != alone.at(x, y)) return false;
    return true;
}

inline std::string message(const std::string& fileName, const std::string& ending) {
    return "Soubor " + std::filesystem::current_path().string() + "/" + fileName + ending;
}

}  // namespace filesE2e
