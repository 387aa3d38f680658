#pragma once
// What the user must hear of that has no place on the 640 x 480 screen (a document kept
// aside by a save that was stopped): one line on standard error, where a terminal or a
// log shows it, and where the back end has a way out of the picture (the window's system
// dialog), there too, for a user who started the program from the desktop.

#include <string>

using NoticeShower = void (*)(const std::string& text);

// The back end's way to show a notice; nullptr, the default, means none.
void setNoticeShower(NoticeShower shower);
// Writes errorLine and a line end on standard error, then shows `shown` through the
// back end's way, if it has one.
void noticeUser(const std::string& errorLine, const std::string& shown);
