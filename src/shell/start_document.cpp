#include "core/menu_state.h"
#include "files/document_commands.h"
#include "platform/files/folders.h"
#include "shell/program.h"

void openStartDocument(const std::string& path) {
    if (path.empty()) return;
    // "Ulozit" then saves beside the document, as it would had tovra been started there.
    const std::optional<std::string> name = enterFolderOf(path);
    if (name && openNamedDocument(*name)) {
        // As after "Otevrit": the document page follows in the same pass.
        menu.selected = 0;
        menu.lastKey = keyEnter;
        return;
    }
    if (!name) openNamedDocument(path);  // the same "neexistuje!" for a folder that is not there
    menu.selected = 1;
    menu.lastKey = 0;
}
