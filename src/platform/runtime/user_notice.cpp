/*
 * Keeps one process-wide function pointer, so a notice given before setNoticeShower runs reaches
 * standard error only.
 */
#include "platform/runtime/user_notice.h"

#include <cstdio>

namespace {
NoticeShower noticeShower = nullptr;
}  // namespace

void setNoticeShower(NoticeShower shower) { noticeShower = shower; }

void noticeUser(const std::string& errorLine, const std::string& shown) {
    std::fprintf(stderr, "%s\n", errorLine.c_str());
    // Flushed before the shower runs, which may block.
    std::fflush(stderr);
    if (noticeShower != nullptr) noticeShower(shown);
}
